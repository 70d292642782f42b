pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core

// A transient message at the bottom of its parent, shown for a while and then gone.
Rectangle {
    id: snackbar

    property alias text: label.text

    // Shows `message` for `milliseconds`, replacing any message on screen.
    function show(message: string, milliseconds: int) {
        label.text = message;
        timer.interval = milliseconds;
        timer.restart();
        opacity = 1;
    }

    implicitWidth: Math.min(label.implicitWidth + 32, 560)
    implicitHeight: label.implicitHeight + 28
    radius: 4
    color: Frame.theme.inverseSurface
    opacity: 0
    visible: opacity > 0
    Behavior on opacity { NumberAnimation { duration: 150 } }

    Text {
        id: label
        anchors.fill: parent
        anchors.margins: 14
        anchors.leftMargin: 16
        color: Frame.theme.inverseOnSurface
        font.pixelSize: 14
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }
    Timer {
        id: timer
        onTriggered: snackbar.opacity = 0
    }
}
