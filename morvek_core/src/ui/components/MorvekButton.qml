import QtQuick
import Morvek.Core

// A button in sentence case: filled in the primary colour, or tonal in the secondary container
// colour; with an optional leading icon.
MorvekButtonBase {
    id: button

    property bool tonal: false
    property string iconName

    readonly property color fill: tonal ? Frame.theme.secondaryContainer : Frame.theme.primary
    readonly property color ink: tonal ? Frame.theme.onSecondaryContainer : Frame.theme.onPrimary
    readonly property bool _hasIcon: iconName.length > 0
    readonly property int _leftPadding: _hasIcon ? 16 : 24
    readonly property int _rightPadding: 24
    // Where the label starts: after the icon and the space beside it, when there is one.
    readonly property real _labelX: _leftPadding + (_hasIcon ? icon.width + 8 : 0)

    implicitHeight: 40
    // Whole pixels, so that buttons side by side stay on the pixel grid.
    implicitWidth: Math.ceil(_labelX + label.implicitWidth + _rightPadding)

    Rectangle {
        anchors.fill: parent
        radius: Frame.theme.buttonRadius
        color: button.fill
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.ink
            opacity: button.pressed ? 0.12 : button.hovered ? 0.08 : 0
        }
    }
    MorvekIcon {
        id: icon
        x: button._leftPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: button._hasIcon
        name: button.iconName
        size: 18
        color: button.ink
    }
    Text {
        id: label
        x: button._labelX
        width: Math.max(0, button.width - x - button._rightPadding)
        // Centred on whole pixels, where text is drawn crisp.
        y: Math.round((button.height - height) / 2)
        text: button.text
        font.pixelSize: 14
        font.weight: Font.Medium
        color: button.ink
        elide: Text.ElideRight
    }
}
