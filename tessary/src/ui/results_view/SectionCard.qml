pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvek.Core

// One section of the inventory as a framed card: its title, then a line per row with the label in
// the left half and the value in the right half. The value wraps rather than being cut, and a
// tooltip repeats it. Screen readers meet the card as a group named by its title, the title as a
// heading to navigate by, and each row as one text, "label: value".
Rectangle {
    id: card

    required property string kind
    required property string title
    // { label, value, line } per row, already in the language in force.
    required property var rows

    readonly property int padding: 20
    // Between the label's half and the value's half.
    readonly property int gap: 16

    objectName: "sectionCard"
    implicitHeight: content.implicitHeight + 2 * padding
    radius: 16
    color: Frame.theme.cardFill
    Behavior on color { ColorAnimation { duration: 200 } }
    border.width: 1
    border.color: Frame.theme.outlineVariant
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    ColumnLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: card.padding }
        spacing: 10

        Text {
            objectName: "sectionTitle"
            text: card.title
            color: Frame.theme.subduedText
            font.pixelSize: 14
            font.weight: 700
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 2
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: card.rows
            delegate: Item {
                id: line

                required property var modelData
                readonly property real half: (width - card.gap) / 2

                objectName: "sectionRow"
                implicitHeight: Math.max(label.implicitHeight, value.implicitHeight)
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: line.modelData.line

                Text {
                    id: label
                    objectName: "rowLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: line.half
                    text: line.modelData.label
                    color: Frame.theme.subduedText
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
                Text {
                    id: value
                    objectName: "rowValue"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    // As wide as it needs, up to the right half; beyond that it wraps.
                    width: Math.min(implicitWidth, line.half)
                    text: line.modelData.value
                    color: Frame.theme.onSurface
                    font.pixelSize: 14
                    font.weight: 600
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
