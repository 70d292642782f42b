import QtQuick
import Morvek.Core
import Tessary

// The menu of a card's rows, opened on the row it is for (its parent): copy the value whole, or
// the row as "label: value".
MorvekMenu {
    id: rowMenu

    // The row the menu was opened on, and its { wholeValue, line }.
    property Item row: null
    property var texts: ({})

    // An entry was chosen: `text` is to be copied.
    signal copyChosen(string text)

    objectName: "rowMenu"

    MorvekMenuItem {
        objectName: "copyValueEntry"
        text: Results.texts.copyValue
        onTriggered: rowMenu.copyChosen(rowMenu.texts.wholeValue)
    }
    MorvekMenuItem {
        objectName: "copyRowEntry"
        text: Results.texts.copyRow
        onTriggered: rowMenu.copyChosen(rowMenu.texts.line)
    }
}
