pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Morvek.Core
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

    // Every phase the results screen is told of, in order.
    Connections {
        id: phases
        property var seen: []
        function clear() { seen = []; }
        target: Results
        function onStateChanged() { seen = seen.concat([Results.phase]); }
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
            compare(Items.find(view, "failedTitle").text, "Could not read the PC specifications");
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

        // Each test starts from a failed load.
        function init() {
            Collector.failWithoutOutput();
            if (Results.phase === Results.Ready)
                Results.load();
            tryCompare(Results, "phase", Results.Failed, 10000);
        }

        // A load that fails before the collector runs (its folder is gone) ends at once; the
        // retry after it must still start a whole new load.
        function test_retryAfterAFailureBeforeTheCollectorRan() {
            tryCompare(Results, "phase", Results.Failed, 10000);
            const runs = Collector.runs();
            Collector.removeFolder();
            phases.clear();
            mouseClick(Items.find(home, "retryButton"));
            const seen = phases.seen;
            const error = Results.error;
            Collector.restoreFolder();
            compare(seen, [Results.Loading, Results.Failed]);
            verify(error.startsWith("could not write"), error);
            compare(Collector.runs(), runs);

            Collector.respondWith('{"os":{"caption":"Fake OS"}}');
            mouseClick(Items.find(home, "retryButton"));
            tryCompare(Results, "phase", Results.Ready, 10000);
            compare(phases.seen, [Results.Loading, Results.Failed, Results.Loading, Results.Ready]);
            compare(Collector.runs(), runs + 1);
            compare(Items.cards(home).map(card => card.values), [["Fake OS"]]);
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

        // The keyboard waits on the retry button after a failure: Enter tries again, and after a
        // retry that fails once more the keyboard is back on the button, with its ring.
        function test_enterOnTheRetryButtonTriesAgain() {
            const retry = Items.find(home, "retryButton");
            tryVerify(() => retry.activeFocus, 2000, "the retry button takes the keyboard");
            const runs = Collector.runs();
            keyClick(Qt.Key_Return);
            tryVerify(() => Collector.runs() === runs + 1);
            tryCompare(Results, "phase", Results.Failed, 10000);
            tryVerify(() => retry.activeFocus && retry.visualFocus);
            keyClick(Qt.Key_Enter);
            tryVerify(() => Collector.runs() === runs + 2);
            tryCompare(Results, "phase", Results.Failed, 10000);
        }

        // Screen readers hear the loading view as a status and the failure as an alert that
        // carries the error: each is announced as it comes on show.
        function test_loadingAndFailureAreLiveForScreenReaders() {
            const loading = Items.find(home, "loadingView");
            const failed = Items.find(home, "failedView");
            const retry = Items.find(home, "retryButton");
            compare(failed.Accessible.role, Accessible.AlertMessage);
            compare(failed.Accessible.name,
                    "Could not read the PC specifications. the collector exited with 1 and wrote nothing");
            compare(retry.Accessible.name, "Try again");
            compare(retry.Accessible.description, "the collector exited with 1 and wrote nothing");
            compare(loading.Accessible.role, Accessible.StatusBar);
            compare(loading.Accessible.name, "Reading the system information…");

            const shown = [];
            const record = view => () => { if (view.visible) shown.push(view.objectName); };
            loading.visibleChanged.connect(record(loading));
            failed.visibleChanged.connect(record(failed));
            mouseClick(retry);
            tryCompare(Results, "phase", Results.Failed, 10000);
            compare(shown, ["loadingView", "failedView"]);

            Frame.chooseLocale("de");
            compare(loading.Accessible.name, Results.texts.loading);
            verify(failed.Accessible.name.startsWith(Results.texts.failedTitle + ". "));
            Frame.chooseLocale("en");
        }
    }
}
