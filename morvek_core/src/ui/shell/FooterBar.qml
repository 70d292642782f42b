pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvek.Core

// The slim bar under the content: the maker, its tagline and the feedback link. The whole bar is
// the link, in the Tab order like any button; its tooltip shows the full address.
MorvekButtonBase {
    id: footer

    required property string makerName
    required property string tagline
    required property string feedbackLabel
    required property string url

    signal activated

    implicitHeight: 32
    shapeRadius: 0
    // The bar lies on the window's edge: its ring is drawn inside it.
    focusRingOutset: -2
    text: makerName + " — " + tagline + " · " + feedbackLabel
    Accessible.role: Accessible.Link
    Accessible.description: url
    onClicked: footer.activated()

    background: Rectangle {
        color: Frame.theme.pageBackground
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    contentItem: RowLayout {
        spacing: 6
        MorvekIcon {
            name: "mail_outline"
            size: 14
            color: Frame.theme.outline
        }
        Text {
            objectName: "footerLabel"
            Layout.fillWidth: true
            text: footer.text
            color: Frame.theme.outline
            font.pixelSize: 12
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
    }
    leftPadding: 16
    rightPadding: 16

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    MorvekToolTip {
        objectName: "footerToolTip"
        visible: footer.hovered || footer.visualFocus
        text: footer.url
    }
}
