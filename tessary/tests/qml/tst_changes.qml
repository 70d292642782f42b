pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Morvek.Core
import Tessary
import TessaryTest
import "items.js" as Items

// What changed since the last look: the line above the cards, the list it opens, the changed and
// new rows on the cards, what screen readers hear, and the copied report's changes section.
Item {
    id: root
    width: 1100
    height: 760

    TessaryHome {
        id: home
        anchors.fill: parent
    }

    TestCase {
        name: "Changes"
        when: windowShown

        function named(name) {
            const item = Items.find(home, name);
            verify(item, "no item named " + name);
            return item;
        }

        function machine(os, disks) {
            return JSON.stringify({
                os: { caption: os, build: "22631" },
                disks: disks.map(model => ({ model: model, size: 1000202273280 }))
            });
        }

        // Loads `json` (a refresh once cards are on show) and waits for the history's answer.
        function look(json) {
            const records = History.records;
            Collector.respondWith(json);
            if (Results.phase === SpecsPhase.Ready)
                Results.refresh();
            else
                Results.load();
            tryVerify(() => History.records === records + 1, 10000);
            compare(Results.phase, SpecsPhase.Ready);
        }

        // The text of the note `name` under `row` as shown; a row without one has no such item.
        function noteOf(row, name) {
            const note = Items.find(row, name);
            return note && note.visible ? note.text : "";
        }

        // The rows of the cards as { label, value, earlier, added, spoken }.
        function rows() {
            return Items.findAll(home, "sectionRow").map(row => ({
                label: Items.find(row, "rowLabel").text,
                value: Items.find(row, "rowValue").text,
                earlier: noteOf(row, "rowEarlier"),
                added: noteOf(row, "rowAdded"),
                spoken: row.Accessible.name
            }));
        }

        function rowLabelled(label) {
            const found = rows().filter(row => row.label === label);
            compare(found.length, 1, label);
            return found[0];
        }

        // Each test starts a history of its own with a first look at the machine.
        function init() {
            Collector.release();
            tryVerify(() => Results.phase !== SpecsPhase.Loading && !Results.refreshing, 10000);
            History.start();
            look(machine("Before OS", ["Old Disk", "Kept Disk"]));
        }

        function cleanup() {
            History.stop();
            Frame.chooseLocale("en");
            // Made by the first look that had a line to show.
            const view = Items.find(home, "changesView");
            if (view)
                view.expanded = false;
        }

        function test_theFirstLookShowsNothingAndAnUnchangedMachineAQuietLine() {
            // Not made yet, or hidden where an earlier look made it.
            verify(!(Items.find(home, "changesLine")?.visible ?? false));
            compare(rows().filter(row => row.earlier || row.added).length, 0);

            look(machine("Before OS", ["Kept Disk", "Old Disk"]));
            const line = named("changesLine");
            verify(line.visible);
            verify(named("changesLineText").text.startsWith("No changes since "));
            // Nothing to open: no Tab stop, a plain text for screen readers, no chevron.
            verify(!line.activeFocusOnTab);
            compare(line.Accessible.role, Accessible.StaticText);
            verify(!named("changesChevron").visible);
            mouseClick(line);
            verify(!named("changesList").visible);
        }

        function test_theLineCountsTheChangesAndOpensThemInWords() {
            const announcer = named("announcer");
            const told = [];
            const record = () => {
                if (announcer.visible)
                    told.push(announcer.Accessible.name);
            };
            announcer.visibleChanged.connect(record);
            look(machine("After OS", ["Kept Disk", "New Disk"]));
            announcer.visibleChanged.disconnect(record);

            const line = named("changesLine");
            const text = named("changesLineText").text;
            verify(text.startsWith("3 changes since "), text);
            // Qt 6.4 has no expanded state to tell: the name says it.
            compare(line.Accessible.name, text + ", closed");
            compare(line.Accessible.role, Accessible.Button);
            // Said once to screen readers, as the answer came.
            compare(told, [text]);

            // The changed row shows its value and what it was; the new disk says so in words.
            const os = rowLabelled("Operating system");
            compare([os.value, os.earlier, os.added], ["After OS", "was: Before OS", ""]);
            compare(os.spoken, "Operating system: After OS (was: Before OS)");
            // The earlier value, wider than the value, widens the value's column to the whole pixel
            // at or above it, on one line; both end at the row's right edge.
            const osRow = Items.findAll(home, "sectionRow")
                .find(row => Items.find(row, "rowLabel").text === "Operating system");
            const value = Items.find(osRow, "rowValue");
            const earlier = Items.find(osRow, "rowEarlier");
            verify(earlier.implicitWidth > value.implicitWidth);
            verify(value.width >= earlier.implicitWidth && value.width < earlier.implicitWidth + 1,
                   value.width + " for " + earlier.implicitWidth);
            compare(earlier.lineCount, 1);
            for (const text of [value, earlier])
                compare(text.mapToItem(osRow, text.width, 0).x, osRow.width);
            const added = rowLabelled("New Disk");
            compare([added.earlier, added.added], ["", "new"]);
            verify(added.spoken.endsWith("(added)"), added.spoken);
            const kept = rowLabelled("Kept Disk");
            compare([kept.earlier, kept.added], ["", ""]);
            verify(!kept.spoken.includes("("), kept.spoken);
            // A removed entry has no row: it is in the list.
            compare(rows().filter(row => row.label === "Old Disk").length, 0);

            // The keyboard opens the list: Tab from the last action, then Space.
            const list = named("changesList");
            verify(!list.visible);
            named("refreshButton").forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Tab);
            verify(line.activeFocus);
            verify(!line.Accessible.checked);
            const opened = [];
            const recordOpened = () => {
                if (announcer.visible)
                    opened.push(announcer.Accessible.name);
            };
            announcer.visibleChanged.connect(recordOpened);
            keyClick(Qt.Key_Space);
            announcer.visibleChanged.disconnect(recordOpened);
            verify(list.visible);
            verify(line.Accessible.checked);
            compare(line.Accessible.name, text + ", open");
            // Pressed, the line says its new state, with the count it opened on.
            compare(opened, [text + ", open"]);
            compare(named("changesChevron").rotation, 180);
            const titles = Items.findAll(list, "changesSectionTitle").map(title => title.text);
            compare(titles, ["System", "Storage"]);
            const changes = Items.findAll(list, "changeText").map(change => change.text);
            compare(changes.length, 3);
            compare(changes[0], "Operating system: After OS (was: Before OS)");
            verify(changes.some(change => change.startsWith("New Disk: ") && change.endsWith("(added)")));
            verify(changes.some(change => change.startsWith("Old Disk: ") && change.endsWith("(removed)")));
            // The open list is the next stop: its entries one by one, each read as written, across
            // the sections; past either end the keys go nowhere.
            keyClick(Qt.Key_Tab);
            const focusedEntry = () => Window.activeFocusItem.Accessible.name;
            compare(Window.activeFocusItem.objectName, "changeEntry");
            compare(Window.activeFocusItem.Accessible.role, Accessible.ListItem);
            compare(focusedEntry(), changes[0]);
            keyClick(Qt.Key_Up);
            compare(focusedEntry(), changes[0]);
            keyClick(Qt.Key_Down);
            compare(focusedEntry(), changes[1]);
            keyClick(Qt.Key_End);
            compare(focusedEntry(), changes[2]);
            keyClick(Qt.Key_Down);
            compare(focusedEntry(), changes[2]);
            // Tab comes back to the entry it was last on.
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            verify(line.activeFocus);
            keyClick(Qt.Key_Tab);
            compare(focusedEntry(), changes[2]);
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            keyClick(Qt.Key_Return);
            verify(!list.visible);
            compare(line.Accessible.name, text + ", closed");
            // The next Tab goes on to the cards.
            keyClick(Qt.Key_Tab);
            compare(Window.activeFocusItem.objectName, "sectionRow");
        }

        // Screen readers hear once that a refresh is done: the quiet line when it found nothing
        // new, the line alone when it found changes.
        function test_aRefreshSaysWhatItFoundOnce() {
            const announcer = named("announcer");
            const told = [];
            const record = () => {
                if (announcer.visible)
                    told.push(announcer.Accessible.name);
            };
            announcer.visibleChanged.connect(record);
            look(machine("Before OS", ["Old Disk", "Kept Disk"]));
            const quiet = named("changesLineText").text;
            verify(quiet.startsWith("No changes since "), quiet);
            look(machine("After OS", ["Old Disk", "Kept Disk"]));
            announcer.visibleChanged.disconnect(record);
            compare(told, [quiet, named("changesLineText").text]);
            verify(told[1].startsWith("1 change since "), told[1]);
        }

        // A line that goes away (the history was reset) while it has the keyboard hands it to
        // Refresh, the button just used, with the ring only where the keyboard had brought it to
        // the line. A reading too large to keep is still compared, so its line stays a stop.
        function test_theKeyboardLeavesALineThatIsNoStopAnyMore() {
            const tooLargeToKeep = () => {
                const document = JSON.parse(machine("After OS", []));
                document.unknown = "x".repeat(200 * 1024);
                return JSON.stringify(document);
            };
            const cases = [
                { name: "too large to keep", text: "1 change since ", staysOnTheLine: true,
                  next: () => look(tooLargeToKeep()) },
                { name: "away", text: "", staysOnTheLine: false,
                  next: () => { History.start(); look(machine("After OS", [])); } }
            ];
            const refresh = named("refreshButton");
            for (const change of cases) {
                for (const byKeyboard of [true, false]) {
                    const at = change.name + (byKeyboard ? " by keyboard" : " by pointer");
                    History.start();
                    look(machine("Before OS", []));
                    look(machine("After OS", []));
                    verify(Results.changes.count > 0, at);
                    const line = named("changesLine");
                    if (byKeyboard) {
                        refresh.forceActiveFocus(Qt.TabFocusReason);
                        keyClick(Qt.Key_Tab);
                    } else {
                        mouseClick(line);
                    }
                    verify(line.activeFocus, at);
                    change.next();
                    verify(named("changesLineText").text.startsWith(change.text), at);
                    if (change.staysOnTheLine) {
                        verify(line.activeFocus, at);
                    } else {
                        verify(refresh.activeFocus, at);
                        compare(refresh.visualFocus, byKeyboard, at);
                    }
                }
            }
        }

        // The count takes the language's form: one, and Russian's few.
        function test_theCountTakesEachLanguagesForm() {
            look(machine("After OS", ["Old Disk", "Kept Disk"]));
            verify(named("changesLineText").text.startsWith("1 change since "));
            look(machine("After OS", ["New Disk", "Kept Disk", "Third Disk"]));
            // Compared with the latest state that differs: the one just before.
            verify(named("changesLineText").text.startsWith("3 changes since "));
            Frame.chooseLocale("ru");
            tryVerify(() => named("changesLineText").text.startsWith("3 изменения с "));
            compare(rowLabelled("Third Disk").added, "добавлено");
        }

        // Copy all ends with the changes, under their sections, as a saved report does.
        function test_copyAllEndsWithTheChanges() {
            look(machine("After OS", ["Old Disk", "Kept Disk"]));
            mouseClick(named("copyAllButton"));
            const copied = Clipboard.text();
            const at = copied.indexOf("\n\nChanges since ");
            verify(at > 0, copied);
            verify(copied.slice(at).includes("\n  System\n    Operating system: After OS (was: Before OS)"),
                   copied);
        }
    }
}
