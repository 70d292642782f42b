pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core
import Tessary

// The view of a failed load: what went wrong, in words and as the technical text, with a retry
// and a way to copy that text.
Item {
    id: view

    // The area the view fills; it tells the failure and confirms a copy.
    required property ResultsArea area
    // Takes the keyboard after a failure, so that Enter tries again.
    property alias retryButton: retry

    objectName: "failedView"
    anchors.fill: parent
    visible: Results.phase === SpecsPhase.Failed
    Accessible.role: Accessible.Grouping
    Accessible.ignored: !visible
    Accessible.name: view.area._failureText()

    Column {
        id: failure
        anchors.centerIn: parent
        width: Math.min(460, parent.width - 2 * view.area.padding)
        spacing: 12

        MorvekIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "error_outline"
            size: 48
            color: Frame.theme.outline
        }
        Text {
            objectName: "failedTitle"
            Accessible.ignored: true
            text: Results.texts.failedTitle
            color: Frame.theme.onSurface
            font.pixelSize: 16
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            width: failure.width
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "failureSummary"
            Accessible.ignored: true
            visible: text.length > 0
            text: Results.failureSummary
            color: Frame.theme.onSurface
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            width: failure.width
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "errorText"
            Accessible.ignored: true
            visible: text.length > 0
            text: Results.error
            color: Frame.theme.subduedText
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            width: failure.width
            wrapMode: Text.Wrap
        }
        Row {
            // Centred on whole pixels, where its texts are drawn crisp.
            x: Math.round((failure.width - width) / 2)
            topPadding: 4
            spacing: 8

            MorvekButton {
                id: retry
                objectName: "retryButton"
                iconName: "refresh"
                text: Results.texts.retry
                Accessible.description: Results.error
                onClicked: {
                    view.area._retriedByKeyboard = retry.pressedByKeyboard;
                    Results.load();
                }
            }
            // The technical text goes to the clipboard for a report or a search.
            MorvekTextButton {
                objectName: "copyErrorButton"
                visible: Results.error.length > 0
                text: Results.texts.copyDetails
                onClicked: view.area._confirm(Results.copyError())
            }
        }
    }
}
