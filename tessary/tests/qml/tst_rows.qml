pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Morvek.Core
import Tessary
import TessaryTest
import "items.js" as Items

// One value at a time: the keyboard on the rows of a card, Ctrl+C, and the row's menu.
Item {
    id: root
    width: 1100
    height: 760

    TessaryHome {
        id: home
        anchors.fill: parent
    }

    TestCase {
        name: "Rows"
        when: windowShown

        function named(name) {
            const item = Items.find(home, name);
            verify(item, "no item named " + name);
            return item;
        }

        function rowsOf(card) {
            return Items.findAll(Items.findAll(home, "sectionCard")[card], "sectionRow");
        }

        // Items are compared by identity: compare() would walk their properties.
        function focusedRow() {
            const row = home.Window.activeFocusItem;
            verify(row && row.objectName === "sectionRow", "the keyboard is not on a row");
            return row;
        }

        function initTestCase() {
            Collector.respondWithFixture("windows_desktop.json");
            tryVerify(() => Results.phase !== SpecsPhase.Loading, 10000);
            Results.load();
            tryCompare(Results, "phase", SpecsPhase.Ready, 10000);
            // Once the list has taken the keyboard, nothing moves it by itself any more.
            tryVerify(() => named("resultsList").activeFocus, 2000);
        }

        // Each test starts on the refresh button, just before the cards, each on its first row.
        function init() {
            Clipboard.setText("before");
            named("refreshButton").forceActiveFocus(Qt.TabFocusReason);
            Items.findAll(home, "sectionCard").forEach(card => card.currentRow = 0);
        }

        // Tab lands on a card's current row and leaves for the next card; the arrows go from row
        // to row inside it.
        function test_oneTabStopPerCardAndArrowsBetweenItsRows() {
            keyClick(Qt.Key_Tab);
            verify(focusedRow() === rowsOf(0)[0], "not on rowsOf(0)[0]");
            verify(focusedRow().visualFocus);
            compare(focusedRow().Accessible.name, "Operating system: Microsoft Windows 11 Pro");
            keyClick(Qt.Key_Down);
            verify(focusedRow() === rowsOf(0)[1], "not on rowsOf(0)[1]");
            keyClick(Qt.Key_Down);
            verify(focusedRow() === rowsOf(0)[2], "not on rowsOf(0)[2]");
            // Down on the last row goes nowhere: the scroll keys are the card area's only, so the
            // row keeps the keyboard and stays in view.
            const list = named("resultsList").flickable;
            const before = list.contentY;
            keyClick(Qt.Key_Down);
            verify(focusedRow() === rowsOf(0)[2], "not on rowsOf(0)[2]");
            compare(list.contentY, before);
            keyClick(Qt.Key_Up);
            verify(focusedRow() === rowsOf(0)[1], "not on rowsOf(0)[1]");

            keyClick(Qt.Key_Tab);
            verify(focusedRow() === rowsOf(1)[0], "not on rowsOf(1)[0]");
            // Back to the row the keyboard left in the first card.
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(focusedRow() === rowsOf(0)[1], "not on rowsOf(0)[1]");
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(named("refreshButton").activeFocus);
        }

        // The row the keyboard is on is lit and ringed; a row clicked, with its menu open, is lit
        // but not ringed; a row left is neither.
        function test_rowShowsWhereTheKeyboardIs() {
            const rows = rowsOf(0);
            const ringed = row => Items.find(row, "rowFocusRing")?.visible === true;
            const lit = row => (Items.find(row, "rowHighlight")?.opacity ?? 0) > 0;
            keyClick(Qt.Key_Tab);
            verify(ringed(rows[0]) && lit(rows[0]));
            keyClick(Qt.Key_Down);
            verify(!ringed(rows[0]) && !lit(rows[0]));
            verify(ringed(rows[1]) && lit(rows[1]));

            mouseClick(rows[2], 10, 10, Qt.RightButton);
            const menu = Items.find(Items.findAll(home, "sectionCard")[0], "rowMenu");
            tryCompare(menu, "opened", true);
            verify(!rows[2].activeFocus, "the menu has the keyboard");
            verify(lit(rows[2]) && !ringed(rows[2]));
            verify(!ringed(rows[1]) && !lit(rows[1]));
            keyClick(Qt.Key_Escape);
            tryCompare(menu, "visible", false);
        }

        function test_ctrlCCopiesTheRowAsLabelAndValue() {
            keyClick(Qt.Key_Tab);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_C, Qt.ControlModifier);
            compare(Clipboard.text(), "Build: 22631");
            tryCompare(named("snackbar"), "visible", true);
            compare(named("snackbar").text, "Copied to the clipboard");
        }

        // The menu's entries by the keyboard: Menu or Shift+F10, the arrows, Enter; the keyboard
        // then comes back to the row.
        function test_menuKeysOpenTheRowsMenu() {
            const openers = [{ key: Qt.Key_Menu, modifiers: Qt.NoModifier, entry: 0, copied: "22631" },
                             { key: Qt.Key_F10, modifiers: Qt.ShiftModifier, entry: 1,
                               copied: "Build: 22631" }];
            keyClick(Qt.Key_Tab);
            keyClick(Qt.Key_Down);
            const row = focusedRow();
            for (const opener of openers) {
                keyClick(opener.key, opener.modifiers);
                const menu = Items.find(Items.findAll(home, "sectionCard")[0], "rowMenu");
                tryCompare(menu, "opened", true);
                compare(menu.currentIndex, 0);
                compare(menu.itemAt(0).text, "Copy value");
                compare(menu.itemAt(1).text, "Copy row");
                compare(menu.itemAt(1).Accessible.name, "Copy row");
                for (let i = 0; i < opener.entry; ++i)
                    keyClick(Qt.Key_Down);
                keyClick(Qt.Key_Return);
                tryCompare(menu, "visible", false);
                compare(Clipboard.text(), opener.copied);
                verify(row.activeFocus);
                verify(row.visualFocus);
            }
        }

        // A right click opens the same menu at the pointer; a volume's value carries its free space.
        function test_rightClickCopiesTheValueOrTheRow() {
            const card = Items.findAll(home, "sectionCard")[6];
            const volume = Items.findAll(card, "sectionRow")[2];
            const list = named("resultsList").flickable;
            list.contentY = list.contentHeight - list.height;
            mouseClick(volume, volume.width - 10, volume.height / 2, Qt.RightButton);
            const menu = Items.find(card, "rowMenu");
            tryCompare(menu, "opened", true);
            verify(menu.x > volume.width / 2);
            mouseClick(menu.itemAt(0));
            tryCompare(menu, "visible", false);
            compare(Clipboard.text(), "999.6 GB · free 411.9 GB");

            mouseClick(volume, 10, volume.height / 2, Qt.RightButton);
            tryCompare(menu, "opened", true);
            mouseClick(menu.itemAt(1));
            compare(Clipboard.text(), "C: 999.6 GB · free 411.9 GB");
        }

        // A menu made in English speaks Japanese once the language is Japanese.
        function test_menuFollowsTheLanguage() {
            const card = Items.findAll(home, "sectionCard")[0];
            mouseClick(Items.findAll(card, "sectionRow")[0], 10, 10, Qt.RightButton);
            const menu = Items.find(card, "rowMenu");
            tryCompare(menu, "opened", true);
            compare(menu.itemAt(0).text, "Copy value");
            keyClick(Qt.Key_Escape);
            tryCompare(menu, "visible", false);
            Frame.chooseLocale("ja");
            compare(menu.itemAt(0).text, "値をコピー");
            compare(menu.itemAt(1).text, "行をコピー");
            Frame.chooseLocale("en");
        }
    }
}
