import QtQuick
import Morvek.Core

// An underlined address in the primary colour that opens when clicked or pressed. Screen readers
// meet it as a link, read by its text.
MorvekButtonBase {
    id: link

    shapeRadius: 2
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.Link

    Text {
        id: label
        width: link.width
        anchors.verticalCenter: parent.verticalCenter
        text: link.text
        color: Frame.theme.primary
        font.pixelSize: 14
        font.underline: true
        elide: Text.ElideRight
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
