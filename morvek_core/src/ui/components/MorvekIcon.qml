pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core

// A symbol by name: drawn from the outlined set when it has the symbol, else a glyph of the
// Material icon font.
Item {
    id: icon

    required property string name
    property real size: 20
    property color color: "black"

    // The outlined symbol's path on its 24 × 24 grid; empty for a font glyph.
    readonly property string outlinePath: OutlinedIcons.path(name)
    readonly property bool outlined: outlinePath.length > 0

    // The font's code points of the symbols the frame and its applications use.
    readonly property var codePoints: ({
        "language": 0xe894,
        "more_vert": 0xe5d4,
        "mail_outline": 0xe0e1,
        "content_copy": 0xe14d,
        "refresh": 0xe5d5,
        "save": 0xe161,
        "error_outline": 0xe001,
        "arrow_back": 0xe5c4,
        "check": 0xe5ca,
        "expand_more": 0xe5cf
    })

    implicitWidth: size
    implicitHeight: size
    // Icons say nothing of their own: the control around one names it.
    Accessible.ignored: true

    Text {
        anchors.fill: parent
        visible: !icon.outlined
        text: icon.outlined ? "" : String.fromCodePoint(icon.codePoints[icon.name] ?? 0x3f)
        color: icon.color
        font.family: MorvekIconFont.family
        font.pixelSize: icon.size
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        renderType: Text.QtRendering
    }
    // At the icon's size, centred, like a glyph in a larger item.
    Canvas {
        id: outline
        anchors.centerIn: parent
        width: icon.size
        height: icon.size
        visible: icon.outlined

        onPaint: {
            const context = getContext("2d");
            context.reset();
            context.scale(width / 24, height / 24);
            context.fillStyle = icon.color;
            context.path = icon.outlinePath;
            context.fill();
        }
    }
    onColorChanged: outline.requestPaint()
    onOutlinePathChanged: outline.requestPaint()
}
