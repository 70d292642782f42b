pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Morvek.Core
import Tessary

// The content of the home screen: the view of the load's phase. It starts the first load, offers
// a retry after a failure and shows the inventory as cards under a button that copies it all.
Item {
    id: area

    // Space between the list's column and the edges of a narrow window.
    readonly property int padding: 24
    // The shell around the area, which shows transient messages; null where there is none.
    required property MorvekShell shell

    // Puts the report on the clipboard in the language of this moment and confirms it in that same
    // language, even if the language changes while the message is on screen.
    function _copyAll() {
        const confirmation = Results.copyReport();
        if (confirmation.length > 0 && area.shell)
            area.shell.showMessage(confirmation, 4000);
    }

    // One look at the phase, no watching: a load still to come is queued to run after this
    // build, never inside it; an area set up again over a finished load starts nothing.
    Component.onCompleted: {
        if (Results.phase === Results.Loading)
            firstLoad.start();
    }
    // Fires once the event loop is back, after the build that started it.
    Timer {
        id: firstLoad
        interval: 0
        onTriggered: Results.load()
    }

    // The three views exist side by side and the phase picks the one on show (a Loader of Qt 6.4
    // cannot create the bound components of this file).
    Item {
        objectName: "loadingView"
        anchors.fill: parent
        visible: Results.phase === Results.Loading

        Column {
            anchors.centerIn: parent
            width: Math.min(460, parent.width - 2 * area.padding)
            spacing: 16

            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: 48
                implicitHeight: 48
                running: parent.visible
                palette.dark: Frame.theme.primary
            }
            Text {
                objectName: "loadingText"
                width: parent.width
                text: Results.strings.loading
                color: Frame.theme.onSurfaceVariant
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }

    Item {
        id: failedView
        objectName: "failedView"
        anchors.fill: parent
        visible: Results.phase === Results.Failed

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(460, parent.width - 2 * area.padding)
            spacing: 12

            MorvekIcon {
                name: "error_outline"
                size: 48
                color: Frame.theme.outline
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                objectName: "failedTitle"
                text: Results.strings.failedTitle
                color: Frame.theme.onSurface
                font.pixelSize: 16
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                objectName: "errorText"
                visible: text.length > 0
                text: Results.error
                color: Frame.theme.outline
                font.pixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            MorvekButton {
                objectName: "retryButton"
                iconName: "refresh"
                text: Results.strings.retry
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 4
                onClicked: Results.load()
            }
        }
    }

    Flickable {
        id: list
        objectName: "resultsList"
        anchors.fill: parent
        visible: Results.phase === Results.Ready
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * area.padding
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // The shell's top bar casts its faint shadow while the cards pass under it.
        Binding {
            target: area.shell
            property: "scrolledUnder"
            value: list.visible && list.contentY > 0
            when: area.shell !== null
        }

        ColumnLayout {
            id: column
            objectName: "resultsColumn"
            x: Math.round((list.width - width) / 2)
            y: area.padding
            width: Math.min(720, list.width - 2 * area.padding)
            spacing: 12

            MorvekButton {
                objectName: "copyAllButton"
                tonal: true
                iconName: "content_copy"
                text: Results.strings.copyAll
                Layout.alignment: Qt.AlignRight
                onClicked: area._copyAll()
            }
            Repeater {
                model: Results.sections
                delegate: SectionCard {
                    Layout.fillWidth: true
                }
            }
        }
    }
}
