pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core

// The slim bar under the content: the maker, its tagline and the feedback link. The icon and text
// are the link, in the Tab order like any button, and only they answer the pointer; its tooltip
// shows the full address.
Rectangle {
    id: footer

    required property string makerName
    required property string tagline
    required property string feedbackLabel
    required property string url

    signal activated

    implicitHeight: 32
    color: Frame.theme.pageBackground
    Behavior on color { ColorAnimation { duration: 200 } }

    MorvekButtonBase {
        id: link
        objectName: "footerLink"
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, footer.width - 32)
        implicitWidth: label.x + label.implicitWidth + 2
        implicitHeight: Math.max(mail.height, label.implicitHeight) + 4
        shapeRadius: 4
        text: footer.makerName + " — " + footer.tagline + " · " + footer.feedbackLabel
        // Read by its text, as it shows; the address is for the eye, in the tooltip.
        Accessible.role: Accessible.Link
        onClicked: footer.activated()

        MorvekIcon {
            id: mail
            x: 2
            anchors.verticalCenter: parent.verticalCenter
            name: "mail_outline"
            size: 14
            color: Frame.theme.subduedText
        }
        Text {
            id: label
            objectName: "footerLabel"
            x: mail.x + mail.width + 6
            width: Math.max(0, link.width - x - 2)
            anchors.verticalCenter: parent.verticalCenter
            text: link.text
            color: Frame.theme.subduedText
            font.pixelSize: 12
            font.weight: Font.Medium
            font.underline: link.hovered
            elide: Text.ElideRight
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        MorvekToolTip {
            objectName: "footerToolTip"
            visible: link.hovered || link.visualFocus
            text: footer.url
        }
    }
}
