pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Morvek.Core

// Every third-party component the program ships, with its licence; choosing one shows the full
// text. Both the list and the text scroll, with the wheel and with the keyboard.
FocusScope {
    id: page

    // Leaving the page for the about page; `byKeyboard` when a key did it.
    signal back(bool byKeyboard)

    // The entry whose text is on show, or -1 for the list.
    property int shown: -1

    // Shows entry `index`'s text, or, from a text, the list again for -1. A shown text starts at
    // its top and takes the keyboard, so that the arrows scroll it at once; back on the list, the
    // keyboard returns to the entry that opened the text. Either shows the ring when a key made
    // the move.
    function show(index: int, byKeyboard: bool) {
        const opener = shown;
        const reason = byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason;
        shown = index;
        textArea.flickable.contentY = 0;
        if (index >= 0)
            textArea.forceActiveFocus(reason);
        else
            entryButtons.itemAt(opener).forceActiveFocus(reason);
    }

    // One level back: from a text to the list, from the list to the about page.
    function stepBack(byKeyboard: bool) {
        if (shown >= 0)
            show(-1, byKeyboard);
        else
            back(byKeyboard);
    }

    Keys.onEscapePressed: stepBack(true)

    implicitWidth: 372
    implicitHeight: 420

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        RowLayout {
            spacing: 4
            Layout.fillWidth: true
            MorvekIconButton {
                objectName: "licencesBack"
                iconName: "arrow_back"
                toolTip: Frame.texts.back
                onClicked: page.stepBack(pressedByKeyboard)
            }
            Text {
                objectName: "licencesHeading"
                text: page.shown >= 0 ? Licences.entries[page.shown].name : Frame.texts.licenses
                color: Frame.theme.onSurface
                font.pixelSize: 18
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Layout.fillWidth: true
            }
        }
        MorvekScrollArea {
            id: list
            objectName: "licenceList"
            focus: true
            visible: page.shown < 0
            contentHeight: entries.implicitHeight
            Accessible.role: Accessible.List
            Accessible.name: Frame.texts.licenses
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                id: entries
                width: parent.width
                Repeater {
                    id: entryButtons
                    model: Licences.entries
                    delegate: MorvekButtonBase {
                        id: entry
                        required property var modelData
                        required property int index
                        objectName: "licenceEntry"
                        width: entries.width
                        text: modelData.name
                        shapeRadius: 8
                        focusRingOutset: -2
                        padding: 10
                        Accessible.role: Accessible.ListItem
                        Accessible.name: modelData.name + ", " + modelData.licence
                        contentItem: Column {
                            spacing: 2
                            Text {
                                width: parent.width
                                text: entry.modelData.name
                                color: Frame.theme.onSurface
                                font.pixelSize: 14
                                wrapMode: Text.Wrap
                            }
                            Text {
                                text: entry.modelData.licence
                                color: Frame.theme.onSurfaceVariant
                                font.pixelSize: 12
                            }
                        }
                        background: Rectangle {
                            color: entry.hovered ? Frame.theme.surfaceContainer : "transparent"
                            radius: entry.shapeRadius
                        }
                        onClicked: page.show(entry.index, entry.pressedByKeyboard)
                    }
                }
            }
        }
        MorvekScrollArea {
            id: textArea
            objectName: "licenceTextArea"
            visible: page.shown >= 0
            contentHeight: licenceText.implicitHeight
            Accessible.role: Accessible.StaticText
            Accessible.name: licenceText.text
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                id: licenceText
                objectName: "licenceText"
                width: parent.width - 12
                text: page.shown >= 0 ? Licences.text(page.shown) : ""
                wrapMode: Text.Wrap
                font.family: "monospace"
                font.pixelSize: 11
                color: Frame.theme.onSurfaceVariant
                Accessible.ignored: true
            }
        }
    }
}
