pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Morvek.Core

// A button in sentence case: filled in the primary colour, or tonal in the secondary container
// colour; with an optional leading icon.
AbstractButton {
    id: button

    property bool tonal: false
    property string iconName

    readonly property color fill: tonal ? Frame.theme.secondaryContainer : Frame.theme.primary
    readonly property color ink: tonal ? Frame.theme.onSecondaryContainer : Frame.theme.onPrimary

    implicitHeight: 40
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    leftPadding: iconName.length > 0 ? 16 : 24
    rightPadding: 24
    hoverEnabled: true
    font.pixelSize: 14
    font.weight: Font.Medium

    contentItem: RowLayout {
        spacing: 8
        MorvekIcon {
            visible: button.iconName.length > 0
            name: button.iconName
            size: 18
            color: button.ink
        }
        Text {
            text: button.text
            font: button.font
            color: button.ink
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
    background: Rectangle {
        radius: Frame.theme.buttonRadius
        color: button.fill
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: button.ink
            opacity: button.pressed ? 0.12 : button.hovered ? 0.08 : 0
        }
    }
}
