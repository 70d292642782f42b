pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvek.Core

// The slim bar under the content: the maker, its tagline and the feedback link. The whole bar is
// the link; its tooltip shows the full address.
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

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: footer.activated()
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 6
        MorvekIcon {
            name: "mail_outline"
            size: 14
            color: Frame.theme.outline
        }
        Text {
            objectName: "footerLabel"
            Layout.fillWidth: true
            text: footer.makerName + " — " + footer.tagline + " · " + footer.feedbackLabel
            color: Frame.theme.outline
            font.pixelSize: 12
            font.weight: Font.Medium
            elide: Text.ElideRight
        }
    }
    MorvekToolTip {
        objectName: "footerToolTip"
        visible: area.containsMouse
        text: footer.url
    }
}
