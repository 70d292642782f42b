import QtQuick
import Morvek.Core

// The ring around a control that has the keyboard's focus: drawn only when focus came from the
// keyboard (Tab, Backtab, a shortcut), never after a click, in the primary colour of either theme.
Rectangle {
    // The control whose focus the ring shows; the ring follows its outline `outset` pixels outside
    // it (inside for a negative outset, for controls on the window's edge).
    required property MorvekControl control
    property real controlRadius: 0
    property real outset: 3

    anchors.fill: parent
    anchors.margins: -outset
    // Above the control's own drawing, declared after it.
    z: 1
    radius: Math.max(0, controlRadius + outset)
    color: "transparent"
    border.width: 2
    border.color: Frame.theme.primary
    visible: control.visualFocus
}
