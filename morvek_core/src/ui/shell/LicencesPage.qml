pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Morvek.Core

// Every third-party component the program ships, with its licence text.
ColumnLayout {
    id: page

    signal back

    // Name, licence and the resource holding the full text.
    readonly property var components: [
        { name: "Qt 6", licence: "LGPL-3.0", file: "qt.txt" },
        { name: "JSON for Modern C++ (nlohmann-json)", licence: "MIT", file: "nlohmann-json.txt" },
        { name: "Material Icons font", licence: "Apache-2.0", file: "material-icons.txt" }
    ]
    property int shown: -1

    spacing: 8
    implicitHeight: 420

    RowLayout {
        spacing: 4
        MorvekIconButton {
            objectName: "licencesBack"
            iconName: "arrow_back"
            toolTip: Frame.back
            onClicked: page.shown >= 0 ? page.shown = -1 : page.back()
        }
        Text {
            text: page.shown >= 0 ? page.components[page.shown].name : Frame.licenses
            color: Frame.theme.onSurface
            font.pixelSize: 18
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
    ListView {
        objectName: "licenceList"
        visible: page.shown < 0
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        model: page.components
        delegate: ItemDelegate {
            id: entry
            required property var modelData
            required property int index
            width: ListView.view.width
            contentItem: ColumnLayout {
                spacing: 2
                Text {
                    text: entry.modelData.name
                    color: Frame.theme.onSurface
                    font.pixelSize: 14
                }
                Text {
                    text: entry.modelData.licence
                    color: Frame.theme.onSurfaceVariant
                    font.pixelSize: 12
                }
            }
            background: Rectangle {
                color: entry.hovered ? Frame.theme.surfaceContainer : "transparent"
                radius: 8
            }
            onClicked: page.shown = entry.index
        }
    }
    ScrollView {
        visible: page.shown >= 0
        Layout.fillWidth: true
        Layout.fillHeight: true
        TextArea {
            objectName: "licenceText"
            readOnly: true
            wrapMode: Text.Wrap
            font.family: "monospace"
            font.pixelSize: 11
            color: Frame.theme.onSurfaceVariant
            background: null
            text: page.shown >= 0 ? Frame.licenceText(page.components[page.shown].file) : ""
        }
    }
}
