pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Morvek.Core

// A vertically scrolling area that the keyboard scrolls as well as the wheel: Up and Down by a
// line, Page Up and Page Down by a page, Home and End to either end, both while the area itself
// has the focus (it is in the Tab order) and while a control inside it has it. Moving the focus
// to a control inside scrolls that control into view.
Control {
    id: area

    // The content, placed in the flickable's content item.
    default property alias content: view.flickableData
    readonly property alias flickable: view
    property alias contentHeight: view.contentHeight
    readonly property real lineStep: 40

    function _scrollTo(y: real) {
        view.contentY = Math.max(0, Math.min(y, view.contentHeight - view.height));
    }

    function _inside(item: Item): bool {
        for (let parentItem = item; parentItem; parentItem = parentItem.parent) {
            if (parentItem === view.contentItem)
                return true;
        }
        return false;
    }

    // Brings `item`, somewhere inside the content, fully into view, top first.
    function _reveal(item: Item) {
        const top = item.mapToItem(view.contentItem, 0, 0).y;
        if (top < view.contentY)
            _scrollTo(top - 8);
        else if (top + item.height > view.contentY + view.height)
            _scrollTo(top + item.height - view.height + 8);
    }

    focusPolicy: Qt.StrongFocus
    padding: 0

    Keys.onPressed: event => {
        const page = Math.max(area.lineStep, view.height - area.lineStep);
        const steps = {
            [Qt.Key_Up]: view.contentY - area.lineStep,
            [Qt.Key_Down]: view.contentY + area.lineStep,
            [Qt.Key_PageUp]: view.contentY - page,
            [Qt.Key_PageDown]: view.contentY + page,
            [Qt.Key_Home]: 0,
            [Qt.Key_End]: view.contentHeight
        };
        if (!(event.key in steps) || (event.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier)
            return;
        area._scrollTo(steps[event.key]);
        event.accepted = true;
    }

    // A child rather than the content item, which the control would create late.
    Flickable {
        id: view
        anchors.fill: parent
        clip: true
        contentWidth: width
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
    }

    Connections {
        target: area.Window.window
        function onActiveFocusItemChanged() {
            const focused = area.Window.activeFocusItem;
            if (focused && focused !== area && area.visible && area._inside(focused))
                area._reveal(focused);
        }
    }

    // Drawn inside the area, whose edges may be the window's.
    MorvekFocusRing {
        control: area
        outset: -2
        controlRadius: 4
    }
}
