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
            // What it means in the interface language, then the technical text.
            compare(Items.find(view, "failureSummary").text,
                    "PowerShell ran but wrote nothing. A policy on this PC may be blocking scripts.");
            const error = Items.find(view, "errorText");
            verify(error.visible);
            compare(error.text, "the collector exited with 1 and wrote nothing");
            compare(Items.find(view, "retryButton").text, "Try again");
            compare(Items.find(view, "retryButton").iconName, "refresh");
            compare(Items.find(view, "copyErrorButton").text, "Copy details");
            verify(!Items.find(home, "copyAllButton").visible);
            compare(Items.cards(home).length, 0);

            // Centred, at most 460 wide.
            const column = error.parent;
            compare(column.width, 460);
            compare(column.x, (view.width - column.width) / 2);
        }

        // The technical text can be copied, with the mouse or the keyboard, for a report.
        function test_copyDetailsPutsTheTechnicalTextOnTheClipboard() {
            const copy = Items.find(home, "copyErrorButton");
            Clipboard.setText("before");
            mouseClick(copy);
            compare(Clipboard.text(), Results.error);
            tryCompare(Items.find(home, "snackbar"), "visible", true);
            compare(Items.find(home, "snackbar").text, "Copied to the clipboard");

            // Tab from Try again reaches it; Shift+Tab goes back.
            Clipboard.setText("before");
            const retry = Items.find(home, "retryButton");
            retry.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Tab);
            verify(copy.activeFocus);
            keyClick(Qt.Key_Return);
            compare(Clipboard.text(), Results.error);
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(retry.activeFocus);
        }

        // A load that takes long offers Cancel, which takes the keyboard and is announced; it
        // ends the collector's run, even one that would never end, and fails as stopped.
        function test_slowLoadOffersCancelThatStopsIt() {
            // Slow once the loading view is on show, which at first only says that it reads.
            LoadTiming.setSlowAfter(1000);
            Collector.hold();
            Collector.respondWith('{"os":{"caption":"Fake OS"}}');
            const runs = Collector.runs();
            mouseClick(Items.find(home, "retryButton"));
            tryVerify(() => Items.find(home, "loadingView")?.visible ?? false);
            const loading = Items.find(home, "loadingView");
            const notice = Items.find(home, "slowNotice");
            const cancel = Items.find(home, "cancelButton");
            verify(!cancel.visible && !notice.visible);
            compare(loading.Accessible.name, "Reading the system information…");
            tryVerify(() => cancel.visible, 5000);
            verify(notice.visible);
            compare(notice.text, "This is taking longer than usual.");
            compare(cancel.text, "Cancel");
            compare(loading.Accessible.name,
                    "Reading the system information… This is taking longer than usual.");
            tryVerify(() => cancel.activeFocus, 2000, "Cancel takes the keyboard");
            tryVerify(() => Collector.runs() === runs + 1);
            keyClick(Qt.Key_Return);
            compare(Results.phase, SpecsPhase.Failed);
            compare(Items.find(home, "failureSummary").text, "Reading was stopped.");
            tryVerify(() => !Collector.loadStarted(), 5000, "the run's folder is removed");
            tryVerify(() => Items.find(home, "retryButton").activeFocus);
            verify(!cancel.visible);
        }

        function cleanup() {
            LoadTiming.setSlowAfter(15000);
            Collector.release();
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
            const loading = () => Items.find(home, "loadingView");
            verify(!Items.find(home, "failedView").visible);
            verify(!loading()?.visible);
            tryVerify(() => loading()?.visible ?? false);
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
            // Made only once a load has taken a moment; until then it is in no tree at all.
            const loading = () => Items.find(home, "loadingView");
            const failed = Items.find(home, "failedView");
            const retry = Items.find(home, "retryButton");
            const announcer = Items.find(home, "announcer");
            tryCompare(Results, "phase", SpecsPhase.Failed, 10000);
            compare(failed.Accessible.name,
                    "Could not read the PC specifications. PowerShell ran but wrote nothing. A policy "
                    + "on this PC may be blocking scripts. the collector exited with 1 and wrote nothing");
            compare(retry.Accessible.name, "Try again");
            compare(retry.Accessible.description, "the collector exited with 1 and wrote nothing");
            compare([loading()?.Accessible.ignored ?? true, failed.Accessible.ignored,
                     retry.Accessible.ignored], [true, false, false]);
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
            tryVerify(() => loading()?.visible ?? false);
            compare([loading().Accessible.ignored, failed.Accessible.ignored, retry.Accessible.ignored],
                    [false, true, true]);
            Collector.release();
            tryCompare(Results, "phase", SpecsPhase.Failed, 10000);
            tryVerify(() => told.length === 2);
            // The failure in the interface language: its heading, what it means, the technical text.
            verify(told[1].startsWith(Results.texts.failedTitle + ". "
                                      + Results.texts.failedNothingWritten + " "), told[1]);
            announcer.visibleChanged.disconnect(record);
            Frame.chooseLocale("en");
            // Gone again once read: nothing of it stays in the tree.
            tryVerify(() => !announcer.visible && announcer.Accessible.ignored, 10000);
        }
    }
}
