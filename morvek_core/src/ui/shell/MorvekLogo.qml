pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core

// The maker's logo: the initial on a rounded square whose colour runs from primary at the top
// left to tertiary at the bottom right.
Item {
    id: logo

    property real size: 26
    readonly property color from: Frame.theme.primary
    readonly property color to: Frame.theme.tertiary

    implicitWidth: size
    implicitHeight: size

    Canvas {
        id: square
        anchors.fill: parent
        onPaint: {
            const context = getContext("2d");
            context.reset();
            const gradient = context.createLinearGradient(0, 0, width, height);
            gradient.addColorStop(0, logo.from);
            gradient.addColorStop(1, logo.to);
            context.fillStyle = gradient;
            context.beginPath();
            context.roundedRect(0, 0, width, height, 0.28 * logo.size, 0.28 * logo.size);
            context.fill();
        }
    }
    onFromChanged: square.requestPaint()
    onToChanged: square.requestPaint()

    Text {
        anchors.fill: parent
        text: "M"
        color: Frame.theme.onPrimary
        font.pixelSize: 0.62 * logo.size
        font.weight: 800
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1.0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
