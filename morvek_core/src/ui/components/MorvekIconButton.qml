import QtQuick
import Morvek.Core

// A round button showing one icon, with a tooltip naming what a press does, shown on hover and on
// keyboard focus. Its text also names the button for screen readers. The tooltip stays hidden
// while the button's menu is open, which it would otherwise cover.
MorvekButtonBase {
    id: button

    required property string iconName
    property string toolTip
    property color iconColor: Frame.theme.onSurfaceVariant
    // The menu the button opens, once it has been made (menus are made when first opened).
    property var menu: null
    readonly property alias icon: glyph

    implicitWidth: 40
    implicitHeight: 40
    shapeRadius: width / 2
    Accessible.name: toolTip

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: button.iconColor
        opacity: button.pressed ? 0.16 : button.hovered ? 0.08 : 0
    }
    MorvekIcon {
        id: glyph
        anchors.centerIn: parent
        name: button.iconName
        size: 22
        color: button.iconColor
    }

    MorvekToolTip {
        visible: (button.hovered || button.visualFocus) && button.toolTip.length > 0
                 && !(button.menu && button.menu.visible)
        text: button.toolTip
    }
}
