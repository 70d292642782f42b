pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Morvek.Core
import Tessary
import TessaryTest
import "items.js" as Items

// Reading the machine again under the cards on show: the button, F5 and Ctrl+R; the cards stay
// while it reads and after a failure.
Item {
    id: root
    width: 1100
    height: 760

    TessaryHome {
        id: home
        anchors.fill: parent
    }

    TestCase {
        name: "Refresh"
        when: windowShown

        function named(name) {
            const item = Items.find(home, name);
            verify(item, "no item named " + name);
            return item;
        }

        function osName(name) {
            return JSON.stringify({ os: { caption: name } });
        }

        // Each test starts from the cards of "Before".
        function init() {
            Collector.release();
            Collector.respondWith(osName("Before"));
            tryVerify(() => Results.phase !== SpecsPhase.Loading && !Results.refreshing, 10000);
            // Off the list's own stop, where a test before may have left it: the wait below is
            // then for this load's placing of the keyboard.
            named("copyAllButton").forceActiveFocus();
            Results.load();
            tryCompare(Results, "phase", SpecsPhase.Ready, 10000);
            compare(Items.cards(home)[0].values[0], "Before");
            // Once the list has taken the keyboard, nothing moves it by itself any more. Its own
            // stop: the list as a whole has the keyboard also while a button on it has.
            tryVerify(() => Items.find(named("resultsList"), "keyboardStop").activeFocus, 2000);
        }

        function cleanup() {
            Collector.release();
            tryVerify(() => !Results.refreshing, 10000);
        }

        function test_cardsStayWithABusySignUntilTheNewReadingReplacesThem() {
            const button = named("refreshButton");
            compare(button.Accessible.name, "Refresh");
            const busy = named("refreshBusy");
            verify(!busy.visible);
            Collector.hold();
            Collector.respondWith(osName("After"));
            mouseClick(button);
            tryCompare(Results, "refreshing", true);
            verify(busy.visible);
            compare(busy.Accessible.role, Accessible.StatusBar);
            // Still the cards, never the loading view.
            verify(named("resultsList").visible);
            verify(!Items.find(home, "loadingView")?.visible);
            compare(Items.cards(home)[0].values[0], "Before");
            Collector.release();
            tryCompare(Results, "refreshing", false, 10000);
            verify(!busy.visible);
            compare(Results.phase, SpecsPhase.Ready);
            compare(Items.cards(home)[0].values[0], "After");
        }

        function test_f5AndCtrlRRefreshWhereverTheKeyboardIs() {
            const keys = [{ key: Qt.Key_F5, modifiers: Qt.NoModifier },
                          { key: Qt.Key_R, modifiers: Qt.ControlModifier }];
            for (const [i, press] of keys.entries()) {
                Collector.respondWith(osName("Key " + i));
                const runs = Collector.runs();
                named("copyAllButton").forceActiveFocus(Qt.TabFocusReason);
                keyClick(press.key, press.modifiers);
                tryCompare(Results, "refreshing", false, 10000);
                compare(Collector.runs(), runs + 1, "key " + i);
                compare(Items.cards(home)[0].values[0], "Key " + i);
                // The keyboard stays where it was once the new reading is on show.
                waitForRendering(home);
                verify(named("copyAllButton").activeFocus, "key " + i);
            }
        }

        // Screen readers hear once that a refresh is done, also when it has nothing new to tell;
        // a failure says why instead.
        function test_aRefreshIsAnnouncedOnceDone() {
            const announcer = named("announcer");
            const told = [];
            const record = () => {
                if (announcer.visible)
                    told.push(announcer.Accessible.name);
            };
            announcer.visibleChanged.connect(record);
            keyClick(Qt.Key_F5);
            tryCompare(Results, "refreshing", false, 10000);
            compare(told, ["System information read again"]);

            Collector.failWithoutOutput();
            keyClick(Qt.Key_F5);
            tryCompare(Results, "refreshing", false, 10000);
            tryCompare(named("snackbar"), "visible", true);
            announcer.visibleChanged.disconnect(record);
            compare(told, ["System information read again"]);
        }

        function test_aFailureKeepsTheCardsAndSaysWhy() {
            Collector.failWithoutOutput();
            mouseClick(named("refreshButton"));
            tryCompare(Results, "refreshing", false, 10000);
            compare(Results.phase, SpecsPhase.Ready);
            compare(Items.cards(home)[0].values[0], "Before");
            const snackbar = named("snackbar");
            tryCompare(snackbar, "visible", true);
            compare(snackbar.text,
                    "Could not read the system again: the collector exited with 1 and wrote nothing");

            Frame.chooseLocale("ru");
            mouseClick(named("refreshButton"));
            tryCompare(Results, "refreshing", false, 10000);
            tryVerify(() => snackbar.text.startsWith("Не удалось заново прочитать сведения о системе: "));
            Frame.chooseLocale("en");
        }

        // The actions sit together above the cards, right-aligned, in the order Tab meets them.
        function test_actionsInTabOrder() {
            const copy = named("copyAllButton");
            const save = named("saveReportButton");
            const refresh = named("refreshButton");
            verify(copy.x < save.x && save.x < refresh.x);
            const column = named("resultsColumn");
            const actions = named("resultsActions");
            compare(actions.x + actions.width, column.width);
            copy.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Tab);
            verify(save.activeFocus);
            keyClick(Qt.Key_Tab);
            verify(refresh.activeFocus);
        }
    }
}
