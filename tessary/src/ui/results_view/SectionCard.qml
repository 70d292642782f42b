pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core
import Tessary

// One section of the inventory as a framed card: its title, then a line per row with the label in
// the left half and the value in the right half. The value wraps rather than being cut, and a
// tooltip repeats it. Screen readers meet the card as a group named by its title, the title as a
// heading to navigate by (the group says how many rows it holds), and each row as one text,
// "label: value".
//
// The card is one stop of Tab: the keyboard lands on its current row, and Up and Down move between
// the rows (past the first or last they do nothing: the scroll keys are the card area's own). On
// a row, Ctrl+C copies "label: value"; the Menu key, Shift+F10 or a right click open the row's
// menu: copy the value, copy the row.
Rectangle {
    id: card

    required property string kind
    required property string title
    // The title and how many rows follow, as screen readers meet the card on the way in.
    required property string spokenTitle
    // { label, value, wholeValue, line, earlier, added, spoken } per row, already in the language
    // in force.
    required property var rows

    // After a copy, with the confirmation to show in the language of the moment it was made.
    signal copied(string confirmation)

    readonly property int padding: 20
    // Between the label's half and the value's half.
    readonly property int gap: 16
    // The row that Tab lands on; the one the keyboard was on last.
    property int currentRow: 0
    // The menu of the card's rows, once made.
    property var rowMenu: null

    function _copy(text: string) {
        card.copied(Results.copyText(text));
    }

    // Moves the keyboard to row `index` if there is one; false past either end.
    function _focusRow(index: int): bool {
        const row = rowRepeater.itemAt(index);
        if (!row)
            return false;
        row.forceActiveFocus(Qt.TabFocusReason);
        return true;
    }

    // Opens the menu of `row` (showing `texts`, its { wholeValue, line }) below it, at `x` within it;
    // the keyboard lands on the first entry when the keyboard opened it. The menu is made the first
    // time a row of the card asks for it.
    function _openMenu(row: Item, texts: var, x: real) {
        if (!rowMenu) {
            rowMenu = Qt.createComponent("RowMenu.qml").createObject(card);
            rowMenu.copyChosen.connect(text => card._copy(text));
        }
        rowMenu.parent = row;
        rowMenu.x = x;
        rowMenu.row = row;
        rowMenu.texts = texts;
        rowMenu.open();
        if (rowMenu.openedByKeyboard)
            rowMenu.currentIndex = 0;
    }

    // The words under a changed row, `note` (or null), made in `column` the first time there is
    // `text` to show: most rows have none, and even an empty text is laid out at start. Returns
    // the note there is now.
    function _note(note, kind, column, text) {
        if (note)
            note.text = text;
        else if (text.length > 0)
            note = kind.createObject(column, { text: text });
        return note;
    }

    // Gives `row` its highlight and focus ring. They are made the first time the row takes the
    // keyboard (its menu takes it first), so that rows nobody goes to pay for neither.
    function _mark(row: MorvekControl) {
        rowHighlightKind.createObject(row);
        rowFocusRingKind.createObject(row, { control: row });
    }

    objectName: "sectionCard"
    implicitHeight: content.implicitHeight + 2 * padding
    radius: 16
    color: Frame.theme.cardFill
    Behavior on color { ColorAnimation { duration: 200 } }
    border.width: 1
    border.color: Frame.theme.outlineVariant
    Accessible.role: Accessible.Grouping
    Accessible.name: spokenTitle
    // New rows (another language, a refresh with fewer rows) keep a current row that exists.
    onRowsChanged: currentRow = Math.min(currentRow, Math.max(0, rows.length - 1))

    // A row new since the last look says so under its label.
    Component {
        id: addedNoteKind

        Text {
            objectName: "rowAdded"
            visible: text.length > 0
            width: parent.width
            color: Frame.theme.primary
            font.pixelSize: 12
            font.weight: 600
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
    // A changed row's earlier value goes under its value, subdued.
    Component {
        id: earlierNoteKind

        Text {
            objectName: "rowEarlier"
            visible: text.length > 0
            width: parent.width
            color: Frame.theme.subduedText
            font: noteMetrics.font
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }

    // The fonts of a row's value and of its earlier value, which measure what the value's column
    // needs.
    FontMetrics {
        id: valueMetrics
        font.pixelSize: 14
        font.weight: 600
    }
    FontMetrics {
        id: noteMetrics
        font.pixelSize: 12
    }

    // Under a row while it has the keyboard or its menu is open.
    Component {
        id: rowHighlightKind

        Rectangle {
            objectName: "rowHighlight"
            anchors.fill: parent
            anchors.margins: -4
            // Beneath the row's texts, though made after them.
            z: -1
            radius: 6
            color: Frame.theme.onSurface
            opacity: parent.activeFocus
                     || card.rowMenu && card.rowMenu.row === parent && card.rowMenu.visible
                     ? 0.06 : 0
        }
    }
    Component {
        id: rowFocusRingKind

        MorvekFocusRing {
            objectName: "rowFocusRing"
            controlRadius: 6
            outset: 6
        }
    }

    Column {
        id: content
        // Placed by values, not anchors: the rows are made while the card is, before anchors
        // would give the column its width, and every row's texts would be laid out once more.
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        spacing: 10

        Text {
            objectName: "sectionTitle"
            text: card.title
            color: Frame.theme.subduedText
            font.pixelSize: 14
            font.weight: 700
            width: content.width
            bottomPadding: 2
            wrapMode: Text.Wrap
            property int headingLevel: 2
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            id: rowRepeater
            model: card.rows
            delegate: MorvekControl {
                id: line

                required property var modelData
                required property int index
                readonly property real half: (width - card.gap) / 2
                // Whether the menu was opened from the keyboard, for its entries' focus ring.
                property bool pressedByKeyboard: false
                // Whether the row has its highlight and focus ring yet.
                property bool marked: false
                // The words under the label and the value, once the row has any.
                property Text addedNote: null
                property Text earlierNote: null

                function showNotes() {
                    addedNote = card._note(addedNote, addedNoteKind, labelColumn, modelData.added);
                    earlierNote = card._note(earlierNote, earlierNoteKind, valueColumn,
                                             modelData.earlier);
                }

                objectName: "sectionRow"
                // Only the current row is a stop of Tab; a click makes a row current too.
                focusPolicy: index === card.currentRow ? Qt.StrongFocus : Qt.ClickFocus
                width: content.width
                implicitHeight: Math.max(labelColumn.implicitHeight, valueColumn.implicitHeight)
                // An item, not a label: a screen reader entering the card would read every label
                // in it of three words and more before the row.
                Accessible.role: Accessible.ListItem
                // With what changed since the last look, which the eye sees in words below.
                Accessible.name: line.modelData.spoken
                onActiveFocusChanged: {
                    if (!activeFocus)
                        return;
                    card.currentRow = index;
                    if (!marked) {
                        marked = true;
                        card._mark(line);
                    }
                }
                // Told as the row is made, too.
                onModelDataChanged: showNotes()

                Keys.onPressed: event => {
                    const plain = (event.modifiers & ~Qt.KeypadModifier) === Qt.NoModifier;
                    if (event.matches(StandardKey.Copy)) {
                        card._copy(line.modelData.line);
                    } else if (event.key === Qt.Key_Menu
                               || (event.key === Qt.Key_F10 && event.modifiers === Qt.ShiftModifier)) {
                        line.pressedByKeyboard = true;
                        card._openMenu(line, line.modelData, line.width / 2);
                    } else if (plain && event.key === Qt.Key_Up) {
                        // Past either end the key is left unhandled, and goes nowhere.
                        event.accepted = card._focusRow(index - 1);
                        return;
                    } else if (plain && event.key === Qt.Key_Down) {
                        event.accepted = card._focusRow(index + 1);
                        return;
                    } else {
                        event.accepted = false;
                        return;
                    }
                    event.accepted = true;
                }

                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: (eventPoint, button) => {
                        line.forceActiveFocus(Qt.MouseFocusReason);
                        line.pressedByKeyboard = false;
                        card._openMenu(line, line.modelData, eventPoint.position.x);
                    }
                }

                // The label, and under it a row's addedNote.
                Column {
                    id: labelColumn
                    anchors.verticalCenter: parent.verticalCenter
                    width: line.half

                    Text {
                        id: label
                        objectName: "rowLabel"
                        width: parent.width
                        text: line.modelData.label
                        color: Frame.theme.subduedText
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                    }
                }
                // The value, and under it a row's earlierNote.
                Column {
                    id: valueColumn
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    // As wide as it needs, up to the right half; beyond that it wraps. What it
                    // needs is measured apart from the texts it holds, whose implicit widths may
                    // follow the width they are given (a right-to-left run's does in Qt 6.8):
                    // taken from them, the width would depend on itself.
                    width: Math.min(Math.ceil(Math.max(valueMetrics.advanceWidth(value.text),
                                                       noteMetrics.advanceWidth(line.modelData.earlier))),
                                    line.half)

                    Text {
                        id: value
                        objectName: "rowValue"
                        width: parent.width
                        text: line.modelData.value
                        color: Frame.theme.onSurface
                        font: valueMetrics.font
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.Wrap
                        Accessible.ignored: true

                        HoverHandler {
                            id: hover
                        }
                        MorvekToolTip {
                            objectName: "rowToolTip"
                            visible: hover.hovered
                            text: value.text
                        }
                    }
                }
            }
        }
    }
}
