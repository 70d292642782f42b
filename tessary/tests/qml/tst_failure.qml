pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Tessary
import TessaryTest
import "items.js" as Items

// A load that fails, and the way out of it. The collector fails until a test says otherwise.
Item {
    id: root
    width: 1100
    height: 760

    TessaryHome {
        id: home
        anchors.fill: parent
    }

    TestCase {
        name: "Failure"
        when: windowShown

        // Every failure the controller publishes carries its text, so the view always has one to
        // show; the view leaves the line out only for an empty text, which no load produces.
        function test_failureShowsHeadingErrorAndRetryOnly() {
            tryCompare(Results, "phase", Results.Failed, 10000);
            const view = Items.find(home, "failedView");
            verify(view.visible);
            compare(Items.find(view, "failedTitle").text, "Could not read the Tessary");
            verify(Items.find(view, "failedTitle").font.bold);
            const error = Items.find(view, "errorText");
            verify(error.visible);
            compare(error.text, "the collector exited with 1 and wrote nothing");
            compare(Items.find(view, "retryButton").text, "Try again");
            compare(Items.find(view, "retryButton").iconName, "refresh");
            verify(!Items.find(home, "copyAllButton").visible);
            compare(Items.cards(home).length, 0);

            // Centred, at most 460 wide.
            const column = error.parent;
            compare(column.width, 460);
            compare(column.x, (view.width - column.width) / 2);
        }

        function test_retryShowsLoadingAtOnceThenTheResult() {
            tryCompare(Results, "phase", Results.Failed, 10000);
            Collector.hold();
            Collector.respondWith('{"os":{"caption":"Fake OS"}}');
            const runs = Collector.runs();
            mouseClick(Items.find(home, "retryButton"));
            // No waiting: the loading view replaces the failure view in the same turn.
            verify(!Items.find(home, "failedView").visible);
            verify(Items.find(home, "loadingView").visible);
            tryVerify(() => Collector.runs() === runs + 1);
            Collector.release();
            tryCompare(Results, "phase", Results.Ready, 10000);
            compare(Items.cards(home).map(card => card.values), [["Fake OS"]]);
        }
    }
}
