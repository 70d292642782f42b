pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick

// The Material icon font, loaded once for every icon.
QtObject {
    readonly property FontLoader loader: FontLoader {
        source: "qrc:/morvek/fonts/MaterialIcons-Regular.ttf"
    }
    readonly property string family: loader.font.family
}
