import QtQuick
import Morvek.Core

// The frame's tooltip: a small dark label that appears while the pointer rests on the item it
// belongs to (its parent), while `visible` says so. The label itself is made the first time it
// shows, so that a window pays nothing for tooltips nobody asks for.
Item {
    id: tip

    property string text
    // The label on show, once made.
    property var _label: null

    visible: false
    onVisibleChanged: {
        if (visible && !_label)
            _label = Qt.createComponent("MorvekToolTipLabel.qml").createObject(tip, { tip: tip });
    }
}
