pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core
import Tessary

// The application's home screen: the frame's shell with the results area as its content. The
// outer item marks the whole screen, shell included, as the one region to capture.
Item {
    objectName: "screenshot-root"

    MorvekShell {
        id: homeShell
        anchors.fill: parent

        ResultsArea {
            anchors.fill: parent
            shell: homeShell
        }
    }
}
