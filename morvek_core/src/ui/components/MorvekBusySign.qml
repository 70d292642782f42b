import QtQuick
import Morvek.Core

// The spinning sign of work under way, in the primary colour. The spinner is made the first time
// it runs: a window that never waits loads nothing for it.
Item {
    id: sign

    property bool running: false
    // Whether the spinner has been made: once made, it stays.
    property bool _made: false

    onRunningChanged: _made = _made || running
    Component.onCompleted: _made = running

    Loader {
        anchors.fill: parent
        active: sign._made
        source: "MorvekSpinner.qml"
        onLoaded: item.running = Qt.binding(() => sign.running)
    }
}
