import QtQuick
import Morvek.Core

// What every button of the frame shares: it takes focus from Tab and from a click, Enter and
// Return press it as Space does, and it shows the focus ring while the keyboard is on it.
MorvekButtonControl {
    id: button

    // What the button says; also its name for screen readers.
    property string text
    // The corner radius of the button's shape, which the focus ring follows.
    property real shapeRadius: Frame.theme.buttonRadius
    // How far outside the button the focus ring lies; negative to draw it inside.
    property real focusRingOutset: 3
    // Whether the last press came from the keyboard rather than a pointer: what a press opens or
    // where it moves the keyboard can then show the focus ring too.
    property bool pressedByKeyboard: false

    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    // Screen readers meet only what is on screen: a hidden view's buttons leave with it.
    Accessible.ignored: !visible
    // A screen reader's press is its user's keyboard.
    Accessible.onPressAction: button._pressWithKeyboard()

    function _pressWithKeyboard() {
        pressedByKeyboard = true;
        clicked();
    }

    Keys.onReturnPressed: button._pressWithKeyboard()
    Keys.onEnterPressed: button._pressWithKeyboard()
    // Space stays the button's own; it is only noted.
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Space)
            button.pressedByKeyboard = true;
        event.accepted = false;
    }
    PointHandler {
        acceptedButtons: Qt.AllButtons
        onActiveChanged: {
            if (active)
                button.pressedByKeyboard = false;
        }
    }

    MorvekFocusRing {
        control: button
        controlRadius: button.shapeRadius
        outset: button.focusRingOutset
    }
}
