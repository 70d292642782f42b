pragma ComponentBehavior: Bound
import QtQuick
import QtTest
import Morvek.Core
import Tessary
import TessaryTest
import "items.js" as Items

// Saving the report where no desktop portal answers: the toolkit's dialog, from the button or
// Ctrl+S; what a choice writes is ReportSaver's, tested on its own.
Item {
    id: root
    width: 1100
    height: 760

    TessaryHome {
        id: home
        anchors.fill: parent
    }

    TestCase {
        name: "Save"
        when: windowShown

        function named(name) {
            const item = Items.find(home, name);
            verify(item, "no item named " + name);
            return item;
        }

        function area() {
            return named("resultsList").parent;
        }

        function initTestCase() {
            Collector.respondWith(JSON.stringify({ os: { caption: "Fake OS" }, cpu: { name: "<b>&" } }));
            tryVerify(() => Results.phase !== SpecsPhase.Loading, 10000);
            Results.load();
            tryCompare(Results, "phase", SpecsPhase.Ready, 10000);
            tryVerify(() => named("resultsList").activeFocus, 2000);
        }

        // The dialog, once it is open.
        function openDialog(byKeyboard) {
            if (byKeyboard)
                keyClick(Qt.Key_S, Qt.ControlModifier);
            else
                mouseClick(named("saveReportButton"));
            tryVerify(() => area().saveDialog !== null, 5000);
            const dialog = area().saveDialog;
            tryCompare(dialog, "visible", true);
            return dialog;
        }

        function test_theDialogOffersTheThreeFormatsInTheInterfaceLanguage() {
            const button = named("saveReportButton");
            compare(button.Accessible.name, "Save report…");
            Frame.chooseLocale("ru");
            const russian = openDialog(true);
            compare(russian.title, "Сохранить отчёт");
            russian.reject();
            tryCompare(Results.saver, "busy", false);
            verify(button.visualFocus);
            Frame.chooseLocale("en");

            const dialog = openDialog(false);
            compare(dialog.title, "Save report");
            compare(dialog.nameFilters, ["Plain text (*.txt)", "JSON data (*.json)", "Web page (*.html)"]);
            verify(String(dialog.currentFolder).startsWith("file:///"), dialog.currentFolder);
            verify(Results.saver.busy);
            dialog.reject();
            tryCompare(Results.saver, "busy", false);
            verify(button.activeFocus);
        }
    }
}
