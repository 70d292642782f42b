import QtQuick
import Morvek.Core

// The top bar's further options: the about dialog. Made when the button first opens it, below that
// button (its parent).
MorvekMenu {
    id: menu

    // The about entry was chosen.
    signal aboutChosen

    objectName: "overflowMenu"

    MorvekMenuItem {
        objectName: "aboutEntry"
        text: Frame.texts.about
        onTriggered: menu.aboutChosen()
    }
}
