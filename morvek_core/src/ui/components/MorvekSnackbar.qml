pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core

// A transient message at the bottom of its parent, shown for a while and then gone. It is as wide
// as its text, up to `maximumWidth`, and wraps only beyond that. Screen readers hear it as a
// notification each time it shows a message; while it is gone, it is not in the accessibility tree.
// A message may come with an action, a button after the text that Tab reaches; the message stays
// while the pointer or the keyboard is on it.
Rectangle {
    id: snackbar

    property alias text: label.text
    property real maximumWidth: 560
    // True for the moment in which a message replaces the one on screen, so that the alert is
    // shown anew and read again.
    property bool _replacing: false

    readonly property real horizontalPadding: 16

    // The action's text; empty for a message without one.
    readonly property alias actionText: actionButton.text
    // What the action does.
    property var _run: null

    // Shows `message` for `milliseconds`, replacing any message on screen.
    function show(message: string, milliseconds: int) {
        showWithAction(message, milliseconds, "", null);
    }

    // Shows `message` as show() does, with a button named `action` that calls `run`.
    function showWithAction(message: string, milliseconds: int, action: string, run) {
        actionButton.text = action;
        _run = run;
        label.text = message;
        // Into the tree before it shows: screen readers are told of the showing only for an item
        // that is in the tree.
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
                   + (actionButton.visible ? actionButton.width + horizontalPadding / 2 : 0)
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
                        snackbar.maximumWidth - 2 * snackbar.horizontalPadding
                        - (actionButton.visible ? actionButton.width + snackbar.horizontalPadding / 2
                                                : 0))
        color: Frame.theme.inverseOnSurface
        font.pixelSize: 14
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    MorvekButtonBase {
        id: actionButton
        objectName: "snackbarAction"
        anchors.right: parent.right
        anchors.rightMargin: snackbar.horizontalPadding / 2
        anchors.verticalCenter: parent.verticalCenter
        visible: text.length > 0
        implicitWidth: Math.ceil(actionLabel.implicitWidth + 16)
        implicitHeight: 36
        focusPolicy: Qt.StrongFocus
        onClicked: {
            if (snackbar._run)
                snackbar._run.call(snackbar);
        }

        Rectangle {
            anchors.fill: parent
            radius: actionButton.shapeRadius
            color: Frame.theme.inverseOnSurface
            opacity: actionButton.pressed ? 0.16 : actionButton.hovered ? 0.08 : 0
        }
        Text {
            id: actionLabel
            anchors.centerIn: parent
            text: actionButton.text
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Frame.theme.inverseOnSurface
            Accessible.ignored: true
        }
    }
    Timer {
        id: timer
        // Never gone from under the pointer or the keyboard.
        onTriggered: {
            if (actionButton.activeFocus || actionButton.hovered)
                restart();
            else
                snackbar.opacity = 0;
        }
    }
}
