pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core

// The interface languages, each by its own name, the one in force checked. Made when the language
// button first opens it, below that button (its parent).
MorvekMenu {
    id: menu

    objectName: "languageMenu"
    // It opens on the language in force, in view and, for the keyboard, current.
    openingIndex: Frame.localeIndex

    Repeater {
        model: Frame.localeCodes
        delegate: MorvekMenuItem {
            required property string modelData
            text: Frame.nativeName(modelData)
            checkable: true
            checked: Frame.locale.code === modelData
            // Choosing always sets, also the language already in force.
            onTriggered: Frame.chooseLocale(modelData)
        }
    }
}
