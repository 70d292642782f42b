pragma ComponentBehavior: Bound
import QtQuick
import Morvek.Core

// A vertically scrolling area that the keyboard scrolls as well as the wheel. Its keyboard stop
// comes in the Tab order after the controls inside it, as one reads; while the stop has the focus,
// Up and Down scroll by a line, Page Up and Page Down by a page, Home and End to either end. Keys
// pressed on a control inside go to that control, so the focused control never scrolls out of
// view; moving the focus to a control inside scrolls that control into view. Its scroll bars are
// made when first needed: when the content moves or is wider than the area, or the pointer comes
// near the edge where the bar would show.
FocusScope {
    id: area

    // The content, placed in the flickable's content item.
    default property alias content: view.flickableData
    readonly property alias flickable: view
    property alias contentHeight: view.contentHeight
    property alias contentWidth: view.contentWidth
    // What screen readers call the area when the keyboard is on its stop.
    property string name
    // Whether the area is a Tab stop of its own; off where a control inside scrolls it.
    property bool keyboardStop: true
    // How far outside the area the stop's focus ring lies; negative to draw it inside, for an area
    // on the window's edge.
    property real focusRingOutset: -2
    readonly property real lineStep: 40

    // Gives the keyboard to the area's stop for `reason`, also when it had the keyboard already,
    // so that the ring follows how the user got there.
    function takeKeyboard(reason: int) {
        stop.forceActiveFocus(reason);
        stop.focusReason = reason;
    }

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

    // Brings the rectangle from `top` to `bottom` of the content fully into view, top first.
    function reveal(top: real, bottom: real) {
        if (top < view.contentY)
            _scrollTo(top - 8);
        else if (bottom > view.contentY + view.height)
            _scrollTo(bottom - view.height + 8);
    }

    function _revealItem(item: Item) {
        const top = item.mapToItem(view.contentItem, 0, 0).y;
        reveal(top, top + item.height);
    }

    // A child rather than the content item, which the control would create late.
    Flickable {
        id: view
        anchors.fill: parent
        clip: true
        contentWidth: width
        boundsBehavior: Flickable.StopAtBounds
    }

    HoverHandler {
        id: hover
    }
    // The scroll bars, once made.
    property var _scrollBars: null
    readonly property bool _scrollBarsNeeded: view.moving || view.contentY !== 0
                                              || view.contentWidth > view.width
                                              || hover.hovered && hover.point.position.x >= width - 24
    on_ScrollBarsNeededChanged: {
        if (_scrollBarsNeeded && !_scrollBars)
            _scrollBars = Qt.createComponent("MorvekScrollBars.qml").createObject(area, { flickable: view });
    }

    // After the flickable, so that Tab reaches it after the controls inside; beneath it, so that
    // the pointer goes on to the content.
    MorvekControl {
        id: stop
        objectName: "keyboardStop"
        anchors.fill: parent
        z: -1
        focus: true
        focusPolicy: area.keyboardStop ? Qt.TabFocus : Qt.NoFocus
        visible: area.keyboardStop
        Accessible.role: Accessible.Grouping
        Accessible.name: area.name
        Accessible.focusable: true
        Accessible.ignored: !visible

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

        MorvekFocusRing {
            control: stop
            outset: area.focusRingOutset
            controlRadius: 4
        }
    }

    Connections {
        target: area.Window.window
        function onActiveFocusItemChanged() {
            const focused = area.Window.activeFocusItem;
            if (focused && area.visible && area._inside(focused))
                area._revealItem(focused);
        }
    }
}
