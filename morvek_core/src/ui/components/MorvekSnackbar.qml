pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core

// A transient message at the bottom of its parent, shown for a while and then gone. It is as wide
// as its text, up to `maximumWidth`, and wraps only beyond that. Screen readers hear each message
// it shows once: as an announcement where Qt makes them, else as a notification, which is in the
// accessibility tree only while it shows.
Rectangle {
    id: snackbar

    property alias text: label.text
    property real maximumWidth: 560
    // True for the moment in which a message replaces the one on screen, so that the alert is
    // shown anew and read again.
    property bool _replacing: false

    readonly property real horizontalPadding: 16

    // Shows `message` for `milliseconds`, replacing any message on screen.
    function show(message: string, milliseconds: int) {
        label.text = message;
        // Announced where Qt can; otherwise into the tree before it shows: screen readers are
        // told of the showing only for an item that is in the tree.
        if (!ScreenReader.announce(snackbar, message, false))
            Accessible.ignored = false;
        timer.interval = milliseconds;
        timer.restart();
        if (visible) {
            _replacing = true;
            _replacing = false;
        }
        opacity = 1;
    }

    implicitWidth: label.width + 2 * horizontalPadding
    implicitHeight: label.implicitHeight + 28
    radius: 4
    color: Frame.theme.inverseSurface
    opacity: 0
    visible: opacity > 0 && !_replacing
    Behavior on opacity { NumberAnimation { duration: 150 } }

    Accessible.role: Accessible.Notification
    Accessible.name: label.text
    Accessible.ignored: true
    onVisibleChanged: {
        if (!visible && !_replacing)
            Accessible.ignored = true;
    }

    // The width of the text on one line, whatever width the label had for the previous message.
    TextMetrics {
        id: metrics
        font: label.font
        text: label.text
    }
    Text {
        id: label
        anchors.left: parent.left
        anchors.leftMargin: snackbar.horizontalPadding
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.ceil(metrics.advanceWidth),
                        snackbar.maximumWidth - 2 * snackbar.horizontalPadding)
        color: Frame.theme.inverseOnSurface
        font.pixelSize: 14
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    Timer {
        id: timer
        onTriggered: snackbar.opacity = 0
    }
}
