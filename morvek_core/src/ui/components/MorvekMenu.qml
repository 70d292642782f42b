pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Morvek.Core

// A drop-down menu in the surface-container colour with rounded corners. It opens below the item
// it belongs to and stays within the window: when its entries need more room than there is, it
// scrolls, and a scroll bar says so. It opens with the `openingIndex` entry in view and, when the
// keyboard opened it, current; Home and End go to the first and the last entry. Each menu is a
// file of its own, made when first opened, so that a window whose menus stay closed loads none of
// the toolkit's controls. Closed by Escape, a choice or a click outside, it hands the keyboard back
// to what opened it (its parent), unless a choice gave it to something else, such as a dialog.
Menu {
    id: menu

    // Space kept free between the menu and the window's bottom edge.
    readonly property int windowMargin: 8
    // Whether the keyboard opened the menu (the button it belongs to was pressed with a key), so
    // that where the keyboard goes after it can show its ring.
    property bool openedByKeyboard: false
    // The entry a menu opens on: the first, or for a choice the one in force.
    property int openingIndex: 0
    // Where the menu's top lies in the window, taken when it opens.
    property real _topInWindow: 0

    y: parent ? parent.height : 0
    padding: 6
    margins: windowMargin
    height: T.Overlay.overlay
            ? Math.min(implicitHeight, T.Overlay.overlay.height - _topInWindow - windowMargin)
            : implicitHeight
    onAboutToShow: {
        _topInWindow = parent.mapToItem(T.Overlay.overlay, 0, parent.height).y;
        openedByKeyboard = parent.pressedByKeyboard === true;
    }
    onOpened: {
        entries.positionViewAtIndex(openingIndex, ListView.Contain);
        if (openedByKeyboard)
            _makeCurrent(openingIndex);
    }
    // The toolkit leaves the keyboard on the window's content item, where it has no ring, no
    // name and no place in the Tab order; the opener's ring shows when the keyboard opened it.
    onClosed: {
        const focused = parent ? parent.Window.activeFocusItem : null;
        if (parent && (!focused || focused === parent.Window.contentItem))
            parent.forceActiveFocus(openedByKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason);
    }

    function _makeCurrent(index: int) {
        currentIndex = index;
        entries.positionViewAtIndex(index, ListView.Contain);
    }

    // The entries' list, which scrolls when they need more room than there is.
    readonly property ListView entries: contentItem as ListView

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: contentHeight > height
        clip: true
        currentIndex: menu.currentIndex
        boundsBehavior: Flickable.StopAtBounds
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Home)
                menu._makeCurrent(0);
            else if (event.key === Qt.Key_End)
                menu._makeCurrent(menu.count - 1);
            else
                return;
            event.accepted = true;
        }
        ScrollBar.vertical: ScrollBar {
            objectName: "menuScrollBar"
            policy: menu.entries && menu.entries.contentHeight > menu.entries.height
                    ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
    }
    background: Rectangle {
        implicitWidth: 200
        radius: 10
        color: Frame.theme.surfaceContainer
        border.width: 1
        border.color: Frame.theme.cardBorder
    }
}
