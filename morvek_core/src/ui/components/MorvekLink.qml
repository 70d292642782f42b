import QtQuick
import Morvek.Core

// An underlined address in the primary colour that opens when clicked or pressed.
MorvekButtonBase {
    id: link

    shapeRadius: 2
    padding: 0
    Accessible.role: Accessible.Link

    contentItem: Text {
        text: link.text
        color: Frame.theme.primary
        font.pixelSize: 14
        font.underline: true
        elide: Text.ElideRight
    }
    background: null

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
