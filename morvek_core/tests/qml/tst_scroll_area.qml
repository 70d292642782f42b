import QtQuick
import QtQuick.Controls
import QtTest
import Morvek.Core

// The scroll area's bars are made only once they may show, by the pointer near their edge or by
// the content moving, and then follow the content.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: areaComponent
        MorvekScrollArea {
            anchors.fill: parent
            contentHeight: 2000
            Rectangle {
                width: 380
                height: 2000
                color: "lightblue"
            }
        }
    }

    TestCase {
        name: "ScrollArea"
        when: windowShown

        function test_barsAreMadeWhenThePointerNearsTheirEdge() {
            const area = createTemporaryObject(areaComponent, root);
            const view = area.flickable;
            mouseMove(area, area.width / 2, area.height / 2);
            wait(50);
            compare(view.ScrollBar.vertical, null, "no bar for a pointer over the content");
            mouseMove(area, area.width - 10, area.height / 2);
            tryVerify(() => view.ScrollBar.vertical !== null);
            const bar = view.ScrollBar.vertical;
            verify(bar.visible);
            compare(bar.x + bar.width, area.width);
            view.contentY = 500;
            compare(bar.position, 0.25);
        }

        function test_barsAreMadeWhenTheContentMoves() {
            const area = createTemporaryObject(areaComponent, root);
            const view = area.flickable;
            compare(view.ScrollBar.vertical, null);
            area.takeKeyboard(Qt.TabFocusReason);
            keyClick(Qt.Key_PageDown);
            verify(view.contentY > 0);
            verify(view.ScrollBar.vertical !== null);
            compare(view.ScrollBar.vertical.position, view.contentY / view.contentHeight);
        }
    }
}
