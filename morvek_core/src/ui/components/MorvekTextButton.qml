import QtQuick
import Morvek.Core

// A flat button whose label is in the primary colour: the actions of dialogs.
MorvekButtonBase {
    id: button

    implicitHeight: 40
    // Whole pixels, so that buttons side by side stay on the pixel grid.
    implicitWidth: Math.ceil(label.implicitWidth + 24)

    Rectangle {
        anchors.fill: parent
        radius: Frame.theme.buttonRadius
        color: Frame.theme.primary
        opacity: button.pressed ? 0.12 : button.hovered ? 0.08 : 0
    }
    Text {
        id: label
        anchors.fill: parent
        text: button.text
        font.pixelSize: 14
        font.weight: Font.Medium
        color: Frame.theme.primary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
