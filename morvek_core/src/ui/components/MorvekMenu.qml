pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Morvek.Core

// A drop-down menu in the surface-container colour with rounded corners.
Menu {
    id: menu

    padding: 6
    background: Rectangle {
        implicitWidth: 200
        radius: 10
        color: Frame.theme.surfaceContainer
        border.width: 1
        border.color: Frame.theme.cardBorder
    }
}
