pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Morvek.Core

// A menu entry; a checkable one shows a check mark while it is checked.
MenuItem {
    id: item

    implicitHeight: 40
    font.pixelSize: 14
    // Enter and Return choose the entry, as Space does.
    Keys.onReturnPressed: item.clicked()
    Keys.onEnterPressed: item.clicked()
    Accessible.name: text
    Accessible.ignored: !visible
    indicator: null
    contentItem: RowLayout {
        spacing: 12
        MorvekIcon {
            visible: item.checkable
            opacity: item.checked ? 1 : 0
            name: "check"
            size: 18
            color: Frame.theme.primary
        }
        Text {
            text: item.text
            font: item.font
            color: Frame.theme.onSurface
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
    background: Rectangle {
        radius: 6
        color: Frame.theme.onSurface
        opacity: item.highlighted ? 0.08 : 0
    }
}
