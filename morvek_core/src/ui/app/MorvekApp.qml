pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core

// The top of the views: the page colour of the theme in force, changing with a short animation,
// and the application's home view.
Item {
    id: app

    required property Component home

    Rectangle {
        anchors.fill: parent
        color: Frame.theme.pageBackground
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    Loader {
        objectName: "home"
        anchors.fill: parent
        sourceComponent: app.home
    }
}
