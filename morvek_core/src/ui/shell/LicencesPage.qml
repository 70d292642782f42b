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
        textArea.flickable.contentX = 0;
        if (index >= 0)
            textArea.takeKeyboard(reason);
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

    // A licence text takes 80 columns where the window has room.
    implicitWidth: shown >= 0 ? Math.max(372, Math.ceil(eightyColumns.advanceWidth) + 16) : 372
    implicitHeight: 420

    TextMetrics {
        id: eightyColumns
        font: licenceText.font
        text: "M".repeat(80)
    }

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
                id: licencesHeading
                objectName: "licencesHeading"
                text: page.shown >= 0 ? Licences.entries[page.shown].name : Frame.texts.licenses
                color: Frame.theme.onSurface
                font.pixelSize: 18
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
            }
        }
        MorvekScrollArea {
            id: list
            objectName: "licenceList"
            focus: true
            visible: page.shown < 0
            name: Frame.texts.licenses
            focusRingOutset: 3
            contentHeight: entries.implicitHeight
            Accessible.role: Accessible.List
            Accessible.name: Frame.texts.licenses
            Accessible.ignored: !visible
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
                        implicitHeight: names.implicitHeight + 20
                        Accessible.role: Accessible.ListItem
                        Accessible.name: modelData.name + ", " + modelData.licence
                        Rectangle {
                            anchors.fill: parent
                            color: entry.hovered ? Frame.theme.surfaceContainer : "transparent"
                            radius: entry.shapeRadius
                        }
                        Column {
                            id: names
                            x: 10
                            y: 10
                            width: entry.width - 20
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
                        onClicked: page.show(entry.index, entry.pressedByKeyboard)
                    }
                }
            }
        }
        // Shown as written, already wrapped at about 80 columns: never wrapped again, scrolled
        // sideways where a line is longer than the room. Screen readers get it as read-only text
        // to read line by line.
        MorvekScrollArea {
            id: textArea
            objectName: "licenceTextArea"
            visible: page.shown >= 0
            name: licencesHeading.text
            focusRingOutset: 3
            contentHeight: licenceText.implicitHeight
            contentWidth: Math.max(width, licenceText.implicitWidth)
            Layout.fillWidth: true
            Layout.fillHeight: true

            TextEdit {
                id: licenceText
                objectName: "licenceText"
                text: page.shown >= 0 ? Licences.text(page.shown) : ""
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.NoWrap
                readOnly: true
                activeFocusOnPress: false
                font.family: "monospace"
                font.pixelSize: 11
                color: Frame.theme.onSurfaceVariant
                Accessible.role: Accessible.EditableText
                Accessible.name: licencesHeading.text
                Accessible.readOnly: true
                Accessible.multiLine: true
                Accessible.ignored: !visible
            }
        }
    }
}
