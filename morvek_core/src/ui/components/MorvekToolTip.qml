pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Morvek.Core

// The frame's tooltip: a small dark label that appears while the pointer rests on its item.
ToolTip {
    id: tip

    delay: 500
    padding: 8
    font.pixelSize: 12
    contentItem: Text {
        text: tip.text
        font: tip.font
        color: Frame.theme.inverseOnSurface
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        radius: 4
        color: Frame.theme.inverseSurface
    }
}
