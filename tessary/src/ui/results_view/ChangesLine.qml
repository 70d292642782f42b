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
// list. (What screen readers hear of a load's changes, the area tells them.)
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

    function toggle() {
        if (hasChanges)
            expanded = !expanded;
    }

    visible: Results.changes.line.length > 0
    implicitHeight: visible ? column.implicitHeight : 0

    Connections {
        target: Results.changes
        // Read from the summary itself: the line's own bindings may follow only after this.
        function onChanged() {
            if (toggleLine.activeFocus && Results.changes.count === 0)
                changes.keyboardReleased(toggleLine.focusedByPointer ? Qt.OtherFocusReason
                                                                     : Qt.TabFocusReason);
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
            Accessible.name: Results.changes.line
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
                        }
                        Repeater {
                            model: section.modelData.lines
                            delegate: Text {
                                required property string modelData

                                objectName: "changeText"
                                width: section.width
                                text: modelData
                                color: Frame.theme.onSurface
                                font.pixelSize: 14
                                wrapMode: Text.Wrap
                                Accessible.role: Accessible.ListItem
                                Accessible.name: text
                            }
                        }
                    }
                }
            }
        }
    }
}
