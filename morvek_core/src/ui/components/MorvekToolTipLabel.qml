import QtQuick
import QtQuick.Controls.Basic
import Morvek.Core

// The label of a `MorvekToolTip`, shown over the item the tip belongs to after a short rest.
ToolTip {
    id: label

    required property MorvekToolTip tip

    parent: tip.parent
    visible: tip.visible
    text: tip.text
    delay: 500
    padding: 8
    font.pixelSize: 12
    contentItem: Text {
        text: label.text
        font: label.font
        color: Frame.theme.inverseOnSurface
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        radius: 4
        color: Frame.theme.inverseSurface
    }
}
