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
            tryCompare(Results, "phase", SpecsPhase.Failed, 10000);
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
            if (Results.phase === SpecsPhase.Ready)
                Results.load();
            tryCompare(Results, "phase", SpecsPhase.Failed, 10000);
        }

        // A load that fails before the collector runs (its folder is gone) ends at once; the
        // retry after it must still start a whole new load.
        function test_retryAfterAFailureBeforeTheCollectorRan() {
            tryCompare(Results, "phase", SpecsPhase.Failed, 10000);
            const runs = Collector.runs();
            Collector.removeFolder();
            phases.clear();
            mouseClick(Items.find(home, "retryButton"));
            const seen = phases.seen;
            const error = Results.error;
            Collector.restoreFolder();
            compare(seen, [SpecsPhase.Loading, SpecsPhase.Failed]);
            verify(error.startsWith("could not write"), error);
            compare(Collector.runs(), runs);

            Collector.respondWith('{"os":{"caption":"Fake OS"}}');
            mouseClick(Items.find(home, "retryButton"));
            tryCompare(Results, "phase", SpecsPhase.Ready, 10000);
            compare(phases.seen, [SpecsPhase.Loading, SpecsPhase.Failed, SpecsPhase.Loading, SpecsPhase.Ready]);
            compare(Collector.runs(), runs + 1);
            compare(Items.cards(home).map(card => card.values), [["Fake OS"]]);
        }

        function test_retryHidesTheFailureAtOnceThenShowsLoadingAndTheResult() {
            tryCompare(Results, "phase", SpecsPhase.Failed, 10000);
            Collector.hold();
            Collector.respondWith('{"os":{"caption":"Fake OS"}}');
            const runs = Collector.runs();
            mouseClick(Items.find(home, "retryButton"));
            // No waiting: the failure view goes in the same turn; the loading view follows once
            // the load has taken a moment.
            const loading = Items.find(home, "loadingView");
            verify(!Items.find(home, "failedView").visible);
            verify(!loading.visible);
            tryVerify(() => loading.visible);
            tryVerify(() => Collector.runs() === runs + 1);
            Collector.release();
            tryCompare(Results, "phase", SpecsPhase.Ready, 10000);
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
            tryCompare(Results, "phase", SpecsPhase.Failed, 10000);
            tryVerify(() => retry.activeFocus && retry.visualFocus);
            keyClick(Qt.Key_Enter);
            tryVerify(() => Collector.runs() === runs + 2);
            tryCompare(Results, "phase", SpecsPhase.Failed, 10000);
        }

        // Screen readers are told once that a load started and once that it failed, with the
        // error, in the interface language; only the view on show is in the accessibility tree.
        function test_loadingAndFailureAreAnnounced() {
            const loading = Items.find(home, "loadingView");
            const failed = Items.find(home, "failedView");
            const retry = Items.find(home, "retryButton");
            const announcer = Items.find(home, "announcer");
            tryCompare(Results, "phase", SpecsPhase.Failed, 10000);
            compare(failed.Accessible.name,
                    "Could not read the PC specifications. the collector exited with 1 and wrote nothing");
            compare(retry.Accessible.name, "Try again");
            compare(retry.Accessible.description, "the collector exited with 1 and wrote nothing");
            compare([loading.Accessible.ignored, failed.Accessible.ignored, retry.Accessible.ignored],
                    [true, false, false]);
            compare(Items.find(home, "resultsList").visible, false);

            const told = [];
            const record = () => {
                if (announcer.visible)
                    told.push(announcer.Accessible.name);
            };
            announcer.visibleChanged.connect(record);
            Frame.chooseLocale("de");
            Collector.hold();
            mouseClick(retry);
            tryVerify(() => told.length === 1);
            compare(told, [Results.texts.loading]);
            compare(announcer.Accessible.role, Accessible.Notification);
            verify(!announcer.Accessible.ignored);
            // The loading view comes on show a moment later.
            tryVerify(() => loading.visible);
            compare([loading.Accessible.ignored, failed.Accessible.ignored, retry.Accessible.ignored],
                    [false, true, true]);
            Collector.release();
            tryCompare(Results, "phase", SpecsPhase.Failed, 10000);
            tryVerify(() => told.length === 2);
            verify(told[1].startsWith(Results.texts.failedTitle + ". "), told[1]);
            announcer.visibleChanged.disconnect(record);
            Frame.chooseLocale("en");
            // Gone again once read: nothing of it stays in the tree.
            tryVerify(() => !announcer.visible && announcer.Accessible.ignored, 10000);
        }
    }
}
