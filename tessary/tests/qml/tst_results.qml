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
            tryVerify(() => Results.phase !== Results.Loading, 10000);
            Results.load();
            tryCompare(Results, "phase", Results.Ready, 10000);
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

        function test_emptyInventoryShowsOnlyTheCopyButtonAndCopiesNothingButConfirms() {
            show("{}");
            verify(named("copyAllButton").visible);
            compare(Items.cards(home).length, 0);
            Clipboard.setText("before");
            mouseClick(named("copyAllButton"));
            compare(Clipboard.text(), "");
            tryCompare(named("snackbar"), "visible", true);
            compare(named("snackbar").text, "Copied to the clipboard");
        }

        function test_languageChangeRelabelsEverythingAndTheNextCopyFollows() {
            show();
            const english = Items.cards(home);
            Frame.chooseLocale("de");
            // At once, in the same turn, without a new load.
            compare(Results.phase, Results.Ready);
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
            const button = named("copyAllButton");
            compare(button.x + button.width, column.width);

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
            const line = value.parent;
            const label = Items.find(line, "rowLabel");
            const card = Items.find(home, "sectionCard");
            compare(label.text, "Adapter");
            compare(label.x, 0);
            compare(label.width, (line.width - card.gap) / 2);
            verify(value.lineCount > 1);
            verify(!value.truncated);
            compare(value.elide, Text.ElideNone);
            compare(value.width, label.width);
            compare(value.x + value.width, line.width);
            // The line grows with the value, and the label stays centred against it.
            verify(line.height >= value.contentHeight);
            verify(Math.abs(label.y + label.height / 2 - line.height / 2) <= 0.5);

            // A short value takes only what it needs at the right edge.
            const driver = Items.findAll(home, "rowValue").find(v => v.text === "1.2.3");
            compare(driver.lineCount, 1);
            verify(driver.width < label.width);
            compare(driver.x + driver.width, line.width);
        }

        function test_valueRepeatsInItsToolTip() {
            show();
            const value = Items.findAll(home, "rowValue").find(v => v.text.startsWith("2.0 TB · free"));
            verify(value);
            const tip = Items.find(value, "rowToolTip");
            verify(!tip.visible);
            // The volumes are at the end of the list: scrolled into view first.
            const list = named("resultsList");
            list.contentY = list.contentHeight - list.height;
            mouseMove(value, value.width / 2, value.height / 2);
            tryCompare(tip, "visible", true);
            compare(tip.text, value.text);
        }
    }
}
