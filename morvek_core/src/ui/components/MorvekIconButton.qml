pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Morvek.Core

// A round button showing one icon, with a tooltip naming what a press does.
AbstractButton {
    id: button

    required property string iconName
    property string toolTip
    property color iconColor: Frame.theme.onSurfaceVariant

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    Accessible.name: toolTip

    contentItem: MorvekIcon {
        name: button.iconName
        size: 22
        color: button.iconColor
    }
    background: Rectangle {
        radius: width / 2
        color: button.iconColor
        opacity: button.pressed ? 0.16 : button.hovered ? 0.08 : 0
    }

    MorvekToolTip {
        visible: button.hovered && button.toolTip.length > 0
        text: button.toolTip
    }
}
