import QtQuick

Window {
    width: 1100
    height: 760
    visible: true
    title: "minimal"

    Text {
        anchors.centerIn: parent
        text: "Hello"
        font.pixelSize: 20
    }
}
