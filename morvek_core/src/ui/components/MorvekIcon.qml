pragma ComponentBehavior: Bound
import QtQuick

// A symbol of the Material icon font, by name.
Text {
    id: icon

    required property string name
    property real size: 20

    // The font's code points of the symbols the frame and its applications use.
    readonly property var codePoints: ({
        "light_mode": 0xe518,
        "dark_mode": 0xe51c,
        "brightness_auto": 0xe1ab,
        "language": 0xe894,
        "more_vert": 0xe5d4,
        "mail_outline": 0xe0e1,
        "content_copy": 0xe14d,
        "refresh": 0xe5d5,
        "error_outline": 0xe001,
        "arrow_back": 0xe5c4,
        "check": 0xe5ca
    })

    text: String.fromCodePoint(codePoints[name] ?? 0x3f)
    font.family: MorvekIconFont.family
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    renderType: Text.QtRendering
}
