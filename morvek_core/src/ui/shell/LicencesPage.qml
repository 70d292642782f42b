pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Morvek.Core

// Every third-party component the program ships, with its licence; choosing one shows the full
// text. Both the list and the text scroll, with the wheel and with the keyboard: in the list, Up
// and Down, Home and End move between the entries. Screen readers meet the heading and one list
// named as it is.
FocusScope {
    id: page

    // Leaving the page for the about page; `byKeyboard` when a key did it.
    signal back(bool byKeyboard)

    // The entry whose text is on show, or -1 for the list.
    property int shown: -1

    // Shows entry `index`'s text, or, from a text, the list again for -1. A shown text starts at
    // its top and takes the keyboard, so that the arrows move through it at once; back on the
    // list, the keyboard returns to the entry that opened the text. Either shows the ring when a
    // key made the move.
    function show(index: int, byKeyboard: bool) {
        const opener = shown;
        const reason = byKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason;
        shown = index;
        if (index >= 0) {
            licenceText.forceActiveFocus(reason);
            _textRing = byKeyboard;
            licenceText.cursorPosition = 0;
        } else {
            entryButtons.itemAt(opener).forceActiveFocus(reason);
        }
        textArea.flickable.contentY = 0;
        textArea.flickable.contentX = 0;
    }

    // Moves the keyboard to entry `index` if there is one; false past either end.
    function _focusEntry(index: int): bool {
        const entry = entryButtons.itemAt(index);
        if (!entry)
            return false;
        entry.forceActiveFocus(Qt.TabFocusReason);
        return true;
    }

    // The list starts on its first entry.
    Component.onCompleted: entryButtons.itemAt(0).focus = true

    // Whether the text shows the focus ring: it took the keyboard from a key. A text keeps no
    // reason of its own; other than by opening it, only Tab reaches it.
    property bool _textRing: false

    // Keeps the caret in view, sideways too: where a line is wider than the room, moving along it
    // is how the keyboard scrolls sideways.
    function _revealCaret() {
        const caret = licenceText.cursorRectangle;
        const view = textArea.flickable;
        if (!licenceText.activeFocus || view.height <= 0)
            return;
        textArea.reveal(caret.y, caret.y + caret.height);
        if (caret.x < view.contentX)
            view.contentX = Math.max(0, caret.x - 8);
        else if (caret.x + caret.width > view.contentX + view.width)
            view.contentX = Math.min(caret.x + caret.width - view.width + 8,
                                     view.contentWidth - view.width);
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
                property int headingLevel: 2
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
            // The entries take the keyboard, and the list scrolls to the one that has it.
            keyboardStop: false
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
                        // Past either end the key is left unhandled, and goes nowhere.
                        Keys.onUpPressed: event => event.accepted = page._focusEntry(index - 1)
                        Keys.onDownPressed: event => event.accepted = page._focusEntry(index + 1)
                        Keys.onPressed: event => {
                            if (event.key === Qt.Key_Home)
                                event.accepted = page._focusEntry(0);
                            else if (event.key === Qt.Key_End)
                                event.accepted = page._focusEntry(entryButtons.count - 1);
                        }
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
        // sideways where a line is longer than the room. The text itself takes the keyboard: a
        // caret moves through it (arrows, Page Up/Down, Ctrl+Home/End) and the area follows, so
        // that screen readers, told where the caret went, read the text line by line.
        MorvekScrollArea {
            id: textArea
            objectName: "licenceTextArea"
            visible: page.shown >= 0
            keyboardStop: false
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
                selectByKeyboard: true
                cursorVisible: activeFocus
                activeFocusOnPress: false
                activeFocusOnTab: true
                padding: 4
                font.family: "monospace"
                font.pixelSize: 11
                color: Frame.theme.onSurfaceVariant
                Accessible.role: Accessible.EditableText
                Accessible.name: licencesHeading.text
                Accessible.readOnly: true
                Accessible.multiLine: true
                Accessible.ignored: !visible
                onCursorRectangleChanged: page._revealCaret()
                // The area brings a control that takes the keyboard into view, which for a text
                // taller than the area is its end: the caret's line is shown instead, after that.
                onActiveFocusChanged: {
                    if (!activeFocus)
                        return;
                    page._textRing = true;
                    caretReveal.restart();
                }
                // Page Up and Down scroll a page and take the caret along, where it was on screen;
                // the text control itself moves no caret by pages.
                Keys.onPressed: event => {
                    const pageKeys = [Qt.Key_PageUp, Qt.Key_PageDown];
                    if (!pageKeys.includes(event.key)
                            || (event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier) {
                        event.accepted = false;
                        return;
                    }
                    const view = textArea.flickable;
                    const step = (event.key === Qt.Key_PageDown ? 1 : -1)
                            * (view.height - textArea.lineStep);
                    const caret = cursorRectangle;
                    view.contentY = Math.max(0, Math.min(view.contentY + step,
                                                         view.contentHeight - view.height));
                    cursorPosition = positionAt(caret.x, caret.y + caret.height / 2 + step);
                    event.accepted = true;
                }
            }
        }
    }

    // Fires once the event loop is back, after the area's own move on a change of focus.
    Timer {
        id: caretReveal
        interval: 0
        onTriggered: page._revealCaret()
    }

    // The text's focus ring, around the area and outside the text.
    Rectangle {
        objectName: "licenceTextRing"
        parent: textArea
        anchors.fill: parent
        anchors.margins: -3
        radius: 7
        color: "transparent"
        border.width: 2
        border.color: Frame.theme.primary
        visible: licenceText.activeFocus && page._textRing
    }
}
