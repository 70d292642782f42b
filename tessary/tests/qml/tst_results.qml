pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Morvek.Core
import Tessary
import TessaryTest
import "items.js" as Items

// The inventory on screen: copying it, changing the language under it, and the layout of the
// column and the cards.
Item {
    id: root
    width: 1100
    height: 760

    TessaryHome {
        id: home
        anchors.fill: parent
    }

    TestCase {
        name: "Results"
        when: windowShown

        // Loads `json` (or the fixture) and waits for its cards.
        function show(json) {
            if (json === undefined)
                Collector.respondWithFixture("windows_desktop.json");
            else
                Collector.respondWith(json);
            tryVerify(() => Results.phase !== SpecsPhase.Loading, 10000);
            Results.load();
            tryCompare(Results, "phase", SpecsPhase.Ready, 10000);
            // As the user sees it: with the column laid out, which happens before the next frame.
            tryVerify(() => !isPolishScheduled(named("resultsColumn")));
        }

        function named(name) {
            const item = Items.find(home, name);
            verify(item, "no item named " + name);
            return item;
        }

        // The report as the screen shows it: a title line per card, a "  label: value" line per
        // row (a label ending in ":" takes one space), an empty line between cards.
        function reportOnScreen() {
            return Items.cards(home).map(card => [card.title].concat(card.labels.map(
                (label, i) => "  " + label + (label.endsWith(":") ? " " : ": ") + card.values[i])).join("\n"))
                .join("\n\n");
        }

        function cleanup() {
            Frame.chooseLocale("en");
            root.width = 1100;
            root.height = 760;
        }

        function test_copyPutsTheReportOnTheClipboardAndConfirms() {
            show();
            Clipboard.setText("before");
            mouseClick(named("copyAllButton"));
            compare(Clipboard.text(), reportOnScreen());
            verify(Clipboard.text().startsWith("System\n  Operating system: Microsoft Windows 11 Pro\n"));
            const snackbar = named("snackbar");
            tryCompare(snackbar, "visible", true);
            compare(snackbar.text, "Copied to the clipboard");
        }

        // A collector whose every query failed wrote members without a value: no inventory, and
        // no blank page that passes for one.
        function test_inventoryWithoutARowIsAFailureThatSaysNothingWasFound() {
            Collector.respondWith('{"os":{"caption":""},"disks":[],"volumes":[]}');
            tryVerify(() => Results.phase !== SpecsPhase.Loading, 10000);
            Results.load();
            tryCompare(Results, "phase", SpecsPhase.Failed, 10000);
            verify(!named("copyAllButton").visible);
            verify(named("retryButton").visible);
            compare(named("failureSummary").text, "No system information was found on this PC.");
            compare(named("errorText").text, "the collector found nothing on this PC");
        }

        function test_languageChangeRelabelsEverythingAndTheNextCopyFollows() {
            show();
            const english = Items.cards(home);
            Frame.chooseLocale("de");
            // At once, in the same turn, without a new load.
            compare(Results.phase, SpecsPhase.Ready);
            compare(named("copyAllButton").text, "Alle kopieren");
            const german = Items.cards(home);
            compare(german.map(card => card.title), ["System", "Prozessor", "Arbeitsspeicher", "Grafik",
                                                     "Mainboard", "BIOS", "Datenträger"]);
            compare(german[0].labels, ["Betriebssystem", "Build", "Architektur"]);
            compare(german[3].labels, ["Grafikkarte", "Treiberversion"]);
            // Collected values are never translated; only the free word of a volume changes.
            compare(german.map(card => card.values.map(v => v.replace(" · frei ", " · free "))),
                    english.map(card => card.values));
            verify(german[6].values[2].includes(" · frei "));

            Clipboard.setText("before");
            mouseClick(named("copyAllButton"));
            compare(Clipboard.text(), reportOnScreen());
            verify(Clipboard.text().startsWith("System\n  Betriebssystem: "));
            tryCompare(named("snackbar"), "visible", true);
            compare(named("snackbar").text, "In die Zwischenablage kopiert");
        }

        function test_confirmationKeepsTheLanguageOfThePress() {
            show();
            mouseClick(named("copyAllButton"));
            const snackbar = named("snackbar");
            tryCompare(snackbar, "visible", true);
            Frame.chooseLocale("ja");
            compare(named("copyAllButton").text, "すべてコピー");
            compare(snackbar.text, "Copied to the clipboard");
            // It goes away by itself.
            tryCompare(snackbar, "visible", false, 6000);
        }

        function test_columnIs720CentredWhenWideAndFullWidthWhenNarrow() {
            show();
            const list = named("resultsList");
            const column = named("resultsColumn");
            const area = list.parent;
            compare(column.width, 720);
            compare(column.x, Math.round((list.width - 720) / 2));
            const cards = Items.findAll(home, "sectionCard");
            verify(cards.every(card => card.width === column.width));
            const actions = named("resultsActions");
            compare(actions.x + actions.width, column.width);

            root.width = 600;
            tryCompare(column, "width", list.width - 2 * area.padding);
            compare(column.x, area.padding);
            verify(cards.every(card => card.width === column.width));
        }

        function test_longValueWrapsInTheRightHalf() {
            const adapter = "Example Graphics Adapter with a very long marketing name ".repeat(4).trim();
            show(JSON.stringify({ gpu: { name: adapter, driver: "1.2.3" } }));
            const value = Items.findAll(home, "rowValue").find(v => v.text === adapter);
            verify(value);
            const line = Items.findAll(home, "sectionRow").find(row => Items.find(row, "rowValue") === value);
            const label = Items.find(line, "rowLabel");
            const card = Items.find(home, "sectionCard");
            // Where `item` stands in its row.
            const inLine = (item, row) => item.mapToItem(row, 0, 0);
            compare(label.text, "Adapter");
            compare(inLine(label, line).x, 0);
            compare(label.width, (line.width - card.gap) / 2);
            verify(value.lineCount > 1);
            verify(!value.truncated);
            compare(value.elide, Text.ElideNone);
            compare(value.width, label.width);
            compare(inLine(value, line).x + value.width, line.width);
            // The line grows with the value, and the label stays centred against it.
            verify(line.height >= value.contentHeight);
            verify(Math.abs(inLine(label, line).y + label.height / 2 - line.height / 2) <= 0.5);

            // A short value takes only what it needs at the right edge.
            const driver = Items.findAll(home, "rowValue").find(v => v.text === "1.2.3");
            const driverLine = Items.findAll(home, "sectionRow").find(row => Items.find(row, "rowValue") === driver);
            compare(driver.lineCount, 1);
            verify(driver.width < label.width);
            compare(inLine(driver, driverLine).x + driver.width, driverLine.width);
        }

        // A value of a megabyte shows its first 500 characters and "…"; the copy holds it whole.
        function test_hugeValueIsShownCutAndCopiedWhole() {
            const name = "\u{1F600}Processor" + " Processor".repeat(100 * 1024);
            show(JSON.stringify({ cpu: { name: name } }));
            const value = Items.findAll(home, "rowValue").find(v => v.text.startsWith("\u{1F600}Processor"));
            verify(value);
            compare(value.text, name.substring(0, 500) + "\u2026");
            Clipboard.setText("before");
            mouseClick(named("copyAllButton"));
            verify(Clipboard.text().includes(name));

            // The row's menu copies the value whole as well, not the part on show.
            const row = value.parent;
            let card = row;
            while (card.objectName !== "sectionCard")
                card = card.parent;
            mouseClick(row, 10, 10, Qt.RightButton);
            const menu = Items.find(card, "rowMenu");
            tryCompare(menu, "opened", true);
            mouseClick(menu.itemAt(0));
            tryCompare(menu, "visible", false);
            compare(Clipboard.text(), name);
        }

        // Control characters in a value (ESC, BEL, a right-to-left override, an isolate, a line
        // separator) are shown as U+FFFD on the card, in its tooltip's source and on the
        // clipboard alike, as the command shows them; the value's column lays out without a
        // binding loop.
        function test_controlCharactersLeaveAsTheCommandShowsThem() {
            failOnWarning(/Binding loop/);
            const raw = "A\u001b[2J\u0007B\u202Eevil\u2066C\u2069\u2028D";
            const shown = "A\uFFFD[2J\uFFFDB\uFFFDevil\uFFFDC\uFFFD\uFFFDD";
            show(JSON.stringify({ cpu: { name: "Processor" }, gpu: { name: "GPU", driver: raw } }));
            const value = Items.findAll(home, "rowValue").find(v => v.text.startsWith("A"));
            verify(value);
            compare(value.text, shown);
            Clipboard.setText("before");
            mouseClick(named("copyAllButton"));
            verify(Clipboard.text().includes("Driver version: " + shown), Clipboard.text());
            verify(!/[\u0000-\u0009\u000b-\u001f\u007f-\u009f\u2028\u2029\u202a-\u202e\u2066-\u2069]/
                .test(Clipboard.text()));
            // The confirmation gone, as the next test expects to find it.
            tryVerify(() => named("snackbar").Accessible.ignored, 15000);
        }

        // Only the value under the pointer shows its tooltip; beside it on its row, none does.
        function test_valueRepeatsInItsToolTip() {
            show();
            const values = Items.findAll(home, "rowValue");
            const value = values.find(v => v.text.startsWith("2.0 TB · free"));
            const other = values.find(v => v.text.startsWith("999.6 GB · free"));
            verify(value && other);
            // Made the first time the pointer rests on the value.
            const showsTip = v => Items.find(v, "rowToolTip")?.visible === true;
            // The volumes are at the end of the list: scrolled into view first.
            const list = named("resultsList").flickable;
            list.contentY = list.contentHeight - list.height;
            mouseMove(value, value.width / 2, value.height / 2);
            tryVerify(() => showsTip(value));
            compare(Items.find(value, "rowToolTip").text, value.text);
            mouseMove(value, -20, value.height / 2);
            tryVerify(() => !showsTip(value));
            mouseMove(other, other.width / 2, other.height / 2);
            tryVerify(() => showsTip(other));
            verify(!showsTip(value));
        }

        // At the smallest window the last cards lie below the fold; the keyboard reaches them from
        // the card area, which comes after the copy button in the Tab order, as one reads.
        // Scrolled to the end, the last card keeps the column's margin above the footer in every
        // language (the rows of some scripts are taller), at the first size and the smallest.
        function test_lastCardKeepsItsBottomMargin_data() {
            return [{ tag: "1100 x 760", width: 1100, height: 760 },
                    { tag: "680 x 480", width: 680, height: 480 }];
        }
        function test_lastCardKeepsItsBottomMargin(data) {
            root.width = data.width;
            root.height = data.height;
            show();
            const area = named("resultsList");
            const list = area.flickable;
            const margin = area.parent.padding;
            const cards = Items.findAll(home, "sectionCard");
            const last = cards[cards.length - 1];
            const gapUnderLast = () => {
                list.contentY = Math.max(0, list.contentHeight - list.height);
                return list.height - last.mapToItem(list, 0, last.height).y;
            };
            for (const code of Frame.localeCodes) {
                Frame.chooseLocale(code);
                tryVerify(() => gapUnderLast() >= margin, 2000,
                          code + ": " + gapUnderLast() + " px under the last card");
            }
        }

        function test_keysScrollTheCards() {
            root.width = 680;
            root.height = 480;
            show();
            const area = named("resultsList");
            const stop = Items.find(area, "keyboardStop");
            const list = area.flickable;
            tryVerify(() => stop.activeFocus, 2000, "the card area takes the keyboard once it is there");
            verify(list.contentHeight > list.height);
            const bottom = list.contentHeight - list.height;
            const page = list.height - 40;
            const steps = [
                { key: Qt.Key_Down, to: 40 }, { key: Qt.Key_Down, to: 80 }, { key: Qt.Key_Up, to: 40 },
                { key: Qt.Key_PageDown, to: Math.min(40 + page, bottom) },
                { key: Qt.Key_End, to: bottom }, { key: Qt.Key_PageDown, to: bottom },
                { key: Qt.Key_PageUp, to: bottom - page }, { key: Qt.Key_Home, to: 0 }
            ];
            for (const step of steps) {
                keyClick(step.key);
                compare(list.contentY, step.to, "after key " + step.key);
            }
            // The last card, in view at the end.
            keyClick(Qt.Key_End);
            const cards = Items.findAll(home, "sectionCard");
            const last = cards[cards.length - 1];
            const lastBottom = last.mapToItem(list, 0, last.height).y;
            verify(lastBottom <= list.height, "last card ends at " + lastBottom);

            // Reading order: the card area, then the footer link; back, the card area, each card
            // from the last, the inventory's actions, then the copy button, which is brought back
            // into view and stays there: the scroll keys are the card area's only.
            keyClick(Qt.Key_Tab);
            compare(root.Window.activeFocusItem.objectName, "footerLink");
            keyClick(Qt.Key_Backtab);
            verify(stop.activeFocus && stop.visualFocus);
            const stops = [];
            for (let i = 0; i < cards.length + 3; ++i) {
                keyClick(Qt.Key_Backtab);
                stops.push(root.Window.activeFocusItem.objectName);
            }
            compare(stops, Array(cards.length).fill("sectionRow")
                    .concat(["refreshButton", "saveReportButton", "copyAllButton"]));
            const button = named("copyAllButton");
            verify(button.activeFocus);
            verify(button.visualFocus);
            const inView = () => {
                const top = button.mapToItem(list, 0, 0).y;
                return top >= 0 && top + button.height <= list.height;
            };
            verify(inView(), "the button is in view");
            for (const key of [Qt.Key_Down, Qt.Key_PageDown, Qt.Key_End])
                keyClick(key);
            verify(inView(), "the button is still in view");
            verify(button.activeFocus);
            keyClick(Qt.Key_Backtab);
            compare(root.Window.activeFocusItem.objectName, "overflowButton");
        }

        // A row reads as "label: value", a card as its title and its number of rows, its title a
        // heading, in the interface language; the card area is named by what it holds.
        function test_cardsAndRowsAreNamedForScreenReaders() {
            show();
            const cards = Items.findAll(home, "sectionCard");
            compare(cards[0].Accessible.role, Accessible.Grouping);
            const titles = ["System", "Processor", "Memory", "Graphics", "Motherboard", "BIOS", "Storage"];
            // A card is met once, with how many rows follow.
            compare(cards.map(card => card.Accessible.name),
                    titles.map((title, index) => {
                        const count = Items.findAll(cards[index], "sectionRow").length;
                        return title + ", " + count + (count === 1 ? " row" : " rows");
                    }));
            compare(cards[0].Accessible.name, "System, 3 rows");
            const headings = Items.findAll(home, "sectionTitle");
            compare(headings.map(heading => heading.Accessible.role),
                    titles.map(() => Accessible.Heading));
            compare(headings.map(heading => heading.Accessible.name), titles);
            compare(Items.find(named("resultsList"), "keyboardStop").Accessible.name,
                    "PC specifications");
            const rows = Items.findAll(cards[0], "sectionRow");
            compare(rows[0].Accessible.role, Accessible.ListItem);
            compare(rows.map(row => row.Accessible.name),
                    ["Operating system: Microsoft Windows 11 Pro", "Build: 22631", "Architecture: 64-bit"]);
            // A volume's label already ends in a colon.
            compare(Items.findAll(cards[6], "sectionRow")[2].Accessible.name, "C: 999.6 GB · free 411.9 GB");
            compare(named("copyAllButton").Accessible.name, "Copy all");

            Frame.chooseLocale("de");
            compare(cards[0].Accessible.name, "System, 3 Zeilen");
            verify(Items.findAll(home, "sectionCard")[1].Accessible.name.startsWith("Prozessor, "));
            compare(Items.findAll(Items.findAll(home, "sectionCard")[0], "sectionRow")[0].Accessible.name,
                    "Betriebssystem: Microsoft Windows 11 Pro");
            compare(named("copyAllButton").Accessible.name, "Alle kopieren");
            compare(Items.findAll(home, "sectionTitle")[1].Accessible.name, "Prozessor");
            compare(Items.find(named("resultsList"), "keyboardStop").Accessible.name,
                    "PC-Spezifikationen");
        }

        // The confirmation is a notification, announced as it comes on show: at every copy, also
        // when it replaces the one on screen, which it hides and shows anew for that. Gone, it
        // leaves the accessibility tree.
        function test_copyConfirmationIsAnnounced() {
            show();
            const snackbar = named("snackbar");
            compare(snackbar.Accessible.role, Accessible.Notification);
            verify(snackbar.Accessible.ignored);
            const changes = [];
            const record = () => changes.push(snackbar.visible);
            snackbar.visibleChanged.connect(record);
            mouseClick(named("copyAllButton"));
            tryCompare(snackbar, "visible", true);
            compare(snackbar.Accessible.name, "Copied to the clipboard");
            verify(!snackbar.Accessible.ignored);
            mouseClick(named("copyAllButton"));
            compare(changes, [true, false, true]);
            verify(!snackbar.Accessible.ignored);
            snackbar.visibleChanged.disconnect(record);
            tryCompare(snackbar, "visible", false, 10000);
            verify(snackbar.Accessible.ignored);
        }
    }
}
