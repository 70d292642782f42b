pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core
import Tessary

// The view of a load that takes a moment: a busy sign and what is going on; a slow one offers to
// stop it.
Item {
    id: view

    // The area the view fills and follows.
    required property ResultsArea area
    // Takes the keyboard while a slow load can be stopped.
    property alias cancelButton: cancel

    objectName: "loadingView"
    anchors.fill: parent
    visible: Results.phase === SpecsPhase.Loading && view.area._loadIsSlow
    Accessible.role: Accessible.StatusBar
    Accessible.name: Results.slow ? Results.texts.loading + " " + Results.texts.slowNotice
                                  : Results.texts.loading
    Accessible.ignored: !visible

    Column {
        anchors.centerIn: parent
        width: Math.min(460, parent.width - 2 * view.area.padding)
        spacing: 16

        MorvekBusySign {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            running: parent.visible
        }
        Text {
            objectName: "loadingText"
            Accessible.ignored: true
            width: parent.width
            text: Results.texts.loading
            color: Frame.theme.onSurfaceVariant
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        // A load that takes long can be stopped; it never times out by itself.
        Text {
            objectName: "slowNotice"
            Accessible.ignored: true
            visible: Results.slow
            width: parent.width
            text: Results.texts.slowNotice
            color: Frame.theme.onSurfaceVariant
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        MorvekTextButton {
            id: cancel
            objectName: "cancelButton"
            visible: Results.slow
            anchors.horizontalCenter: parent.horizontalCenter
            text: Results.texts.cancel
            onClicked: Results.cancel()
        }
    }
}
