pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Morvek.Core

// A flat button whose label is in the primary colour: the actions of dialogs.
AbstractButton {
    id: button

    implicitHeight: 40
    implicitWidth: button.implicitContentWidth + 24
    hoverEnabled: true
    font.pixelSize: 14
    font.weight: Font.Medium

    contentItem: Text {
        text: button.text
        font: button.font
        color: Frame.theme.primary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: Frame.theme.buttonRadius
        color: Frame.theme.primary
        opacity: button.pressed ? 0.12 : button.hovered ? 0.08 : 0
    }
}
