pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core
import Tessary

// The line above the cards that tells what changed since the last look: "2 changes since
// 3 December 2026", which opens the changes in words under their sections' titles (a removed disk
// is only listed here: its card has no row for it). When nothing changed the line says so quietly,
// with nothing to open; on the first load ever there is no line.
//
// The line is one stop of Tab, a toggle for screen readers; Enter or Space opens and closes the
// list, and screen readers hear it open or closed. The open list is the next stop: the keyboard
// lands on the entry it was last on, and Up and Down, Home and End move between the entries, each
// read as it stands ("Operating system: 11 Pro (was: 10 Pro)"). (What screen readers hear of a
// load's changes, the area tells them.)
Item {
    id: changes

    property bool expanded: false
    readonly property bool hasChanges: Results.changes.count > 0
    // The chevron and its space before the text.
    readonly property int _iconSpace: hasChanges ? 24 : 0

    objectName: "changesView"

    // The line went quiet, or away, under the keyboard: it is no stop any more, and the keyboard
    // is to go on to a neighbour, with its ring where the keyboard had brought it here.
    signal keyboardReleased(int reason)
    // `message` is for screen readers, once.
    signal toAnnounce(string message)

    // The entry of the list that Tab lands on; the one the keyboard was on last.
    property int currentEntry: 0

    // The line as screen readers hear it: with its state where Qt has no state for it.
    readonly property string spokenLine: !hasChanges || Frame.expandedState
                                         ? Results.changes.line
                                         : Results.changes.line + ", " + (expanded
                                                ? Frame.texts.stateOpen : Frame.texts.stateClosed)

    function toggle() {
        if (!hasChanges)
            return;
        // The keyboard inside a list that closes goes back to the line.
        if (expanded && _listHasKeyboard())
            toggleLine.forceActiveFocus(Qt.TabFocusReason);
        expanded = !expanded;
        // A name that changes under the keyboard is not read again by every screen reader.
        toAnnounce(spokenLine);
    }

    // The entries of the open list, in reading order.
    function _entries() {
        const found = [];
        const sections = listColumn.children;
        for (let i = 0; i < sections.length; ++i) {
            const children = sections[i].children;
            for (let j = 0; j < children.length; ++j) {
                if (children[j].objectName === "changeEntry")
                    found.push(children[j]);
            }
        }
        return found;
    }

    function _listHasKeyboard(): bool {
        return _entries().some(entry => entry.activeFocus);
    }

    // Moves the keyboard to entry `index` if there is one; false past either end.
    function _focusEntry(index: int): bool {
        const entry = _entries()[index];
        if (!entry)
            return false;
        entry.forceActiveFocus(Qt.TabFocusReason);
        return true;
    }

    visible: Results.changes.line.length > 0
    implicitHeight: visible ? column.implicitHeight : 0

    Connections {
        target: Results.changes
        // Read from the summary itself: the line's own bindings may follow only after this.
        function onChanged() {
            changes.currentEntry = 0;
            if (Results.changes.count === 0) {
                if (toggleLine.activeFocus || changes._listHasKeyboard())
                    changes.keyboardReleased(toggleLine.focusedByPointer ? Qt.OtherFocusReason
                                                                         : Qt.TabFocusReason);
            } else if (changes._listHasKeyboard()) {
                // The entries are made anew: the keyboard waits on the line.
                toggleLine.forceActiveFocus(Qt.TabFocusReason);
            }
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: 8

        Item {
            id: toggleLine
            objectName: "changesLine"

            // Whether the pointer gave the line the keyboard: the ring shows only for the keyboard.
            property bool focusedByPointer: false

            // Only as wide as its text: a click beside it opens nothing.
            width: Math.min(column.width, lineText.implicitWidth + changes._iconSpace + 8)
            implicitHeight: lineRow.implicitHeight + 8
            activeFocusOnTab: changes.hasChanges
            onActiveFocusChanged: {
                if (!activeFocus)
                    focusedByPointer = false;
            }
            Accessible.role: changes.hasChanges ? Accessible.Button : Accessible.StaticText
            Accessible.name: changes.spokenLine
            Accessible.ignored: !changes.visible
            Accessible.focusable: changes.hasChanges
            Accessible.checkable: changes.hasChanges
            Accessible.checked: changes.expanded
            Accessible.onPressAction: changes.toggle()
            Accessible.onToggleAction: changes.toggle()

            Keys.onPressed: event => {
                if (event.modifiers === Qt.NoModifier && (event.key === Qt.Key_Space
                        || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
                    changes.toggle();
                    event.accepted = true;
                }
            }
            TapHandler {
                enabled: changes.hasChanges
                onTapped: {
                    toggleLine.focusedByPointer = true;
                    toggleLine.forceActiveFocus(Qt.MouseFocusReason);
                    changes.toggle();
                }
            }
            HoverHandler {
                enabled: changes.hasChanges
                cursorShape: Qt.PointingHandCursor
            }

            Row {
                id: lineRow
                x: 4
                y: 4
                spacing: 4

                MorvekIcon {
                    objectName: "changesChevron"
                    visible: changes.hasChanges
                    name: "expand_more"
                    size: 20
                    color: Frame.theme.primary
                    rotation: changes.expanded ? 180 : 0
                    anchors.verticalCenter: lineText.verticalCenter
                }
                Text {
                    id: lineText
                    objectName: "changesLineText"
                    width: Math.min(implicitWidth, column.width - changes._iconSpace - 8)
                    text: Results.changes.line
                    color: changes.hasChanges ? Frame.theme.primary : Frame.theme.subduedText
                    font.pixelSize: 14
                    font.weight: changes.hasChanges ? 600 : 400
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
            }
            // As the frame's controls draw it, for a keyboard's focus only.
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: "transparent"
                border.width: 2
                border.color: Frame.theme.primary
                visible: toggleLine.activeFocus && !toggleLine.focusedByPointer
            }
        }

        Rectangle {
            objectName: "changesList"
            visible: changes.expanded && changes.hasChanges
            width: parent.width
            implicitHeight: listColumn.implicitHeight + 32
            radius: 16
            color: Frame.theme.cardFill
            border.width: 1
            border.color: Frame.theme.outlineVariant
            Accessible.role: Accessible.List
            Accessible.name: Results.changes.line
            Accessible.ignored: !visible

            Column {
                id: listColumn
                x: 20
                y: 16
                width: parent.width - 40
                spacing: 12

                Repeater {
                    model: Results.changes.sections
                    delegate: Column {
                        id: section

                        required property var modelData
                        required property int index
                        // The place of the section's first entry in the whole list.
                        readonly property int firstEntry: {
                            let count = 0;
                            for (let i = 0; i < index; ++i)
                                count += Results.changes.sections[i].lines.length;
                            return count;
                        }

                        width: listColumn.width
                        spacing: 4

                        Text {
                            objectName: "changesSectionTitle"
                            width: parent.width
                            text: section.modelData.title
                            color: Frame.theme.subduedText
                            font.pixelSize: 14
                            font.weight: 700
                            wrapMode: Text.Wrap
                            property int headingLevel: 3
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                            Accessible.ignored: !visible
                        }
                        Repeater {
                            model: section.modelData.lines
                            delegate: MorvekControl {
                                id: entry

                                required property string modelData
                                required property int index
                                readonly property int place: section.firstEntry + index

                                objectName: "changeEntry"
                                width: section.width
                                implicitHeight: entryText.implicitHeight
                                // Only the current entry is a stop of Tab; a click makes an entry
                                // current too.
                                focusPolicy: place === changes.currentEntry ? Qt.StrongFocus
                                                                            : Qt.ClickFocus
                                Accessible.role: Accessible.ListItem
                                Accessible.name: modelData
                                Accessible.focusable: true
                                Accessible.ignored: !visible
                                onActiveFocusChanged: {
                                    if (activeFocus)
                                        changes.currentEntry = place;
                                }
                                Keys.onPressed: event => {
                                    if ((event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier) {
                                        event.accepted = false;
                                        return;
                                    }
                                    // Past either end the key is left unhandled, and goes nowhere.
                                    if (event.key === Qt.Key_Up)
                                        event.accepted = changes._focusEntry(place - 1);
                                    else if (event.key === Qt.Key_Down)
                                        event.accepted = changes._focusEntry(place + 1);
                                    else if (event.key === Qt.Key_Home)
                                        event.accepted = changes._focusEntry(0);
                                    else if (event.key === Qt.Key_End)
                                        event.accepted = changes._focusEntry(changes._entries().length - 1);
                                    else
                                        event.accepted = false;
                                }

                                Text {
                                    id: entryText
                                    objectName: "changeText"
                                    width: parent.width
                                    text: entry.modelData
                                    color: Frame.theme.onSurface
                                    font.pixelSize: 14
                                    wrapMode: Text.Wrap
                                    Accessible.ignored: true
                                }
                                MorvekFocusRing {
                                    control: entry
                                    controlRadius: 4
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
