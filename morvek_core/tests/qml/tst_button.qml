import QtQuick
import QtTest
import Morvek.Core

// A button's press as the pointer and the keyboard make it: clicked once a press ends where it
// began, pressed while it lasts, and the focus taken with its reason.
Item {
    id: root
    width: 400
    height: 200

    MorvekButton {
        id: button
        x: 20
        y: 20
        text: "Press"
    }
    SignalSpy {
        id: clicks
        target: button
        signalName: "clicked"
    }

    TestCase {
        name: "Button"
        when: windowShown

        function init() {
            clicks.clear();
            root.forceActiveFocus();
        }

        function test_pointer() {
            const cases = [
                { name: "a click", release: [40, 20], mouse: Qt.LeftButton, clicks: 1 },
                { name: "dragged off before the release", release: [300, 150], mouse: Qt.LeftButton,
                  clicks: 0 },
                { name: "the right button", release: [40, 20], mouse: Qt.RightButton, clicks: 0 }
            ];
            for (const c of cases) {
                clicks.clear();
                mousePress(button, 10, 10, c.mouse);
                compare(button.pressed, c.mouse === Qt.LeftButton, c.name + ": pressed");
                mouseMove(button, c.release[0], c.release[1]);
                mouseRelease(button, c.release[0], c.release[1], c.mouse);
                verify(!button.pressed, c.name + ": released");
                compare(clicks.count, c.clicks, c.name);
            }
            // The left button took the focus, without the ring.
            verify(button.activeFocus);
            compare(button.focusReason, Qt.MouseFocusReason);
            verify(!button.visualFocus);
        }

        function test_keyboard() {
            button.forceActiveFocus(Qt.TabFocusReason);
            verify(button.visualFocus);
            keyPress(Qt.Key_Space);
            verify(button.pressed);
            compare(clicks.count, 0, "Space clicks on its release");
            keyRelease(Qt.Key_Space);
            verify(!button.pressed);
            compare(clicks.count, 1);
            verify(button.pressedByKeyboard);
            keyClick(Qt.Key_Return);
            compare(clicks.count, 2);

            // A press the keyboard began ends without a click when the focus leaves.
            keyPress(Qt.Key_Space);
            root.forceActiveFocus();
            verify(!button.pressed);
            keyRelease(Qt.Key_Space);
            compare(clicks.count, 2);
        }

        function test_hover() {
            mouseMove(root, 390, 190);
            verify(!button.hovered);
            mouseMove(button, 10, 10);
            tryVerify(() => button.hovered);
            mouseMove(root, 390, 190);
            tryVerify(() => !button.hovered);
        }
    }
}
