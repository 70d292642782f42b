import QtQuick
import QtTest
import Morvek.Core
import MorvekTest

// The shell driven by the keyboard alone: where Tab goes, what shows the focus, what Enter does,
// and where the keyboard lands after a menu or the about dialog.
Item {
    id: root
    width: 1100
    height: 760

    MorvekShell {
        id: shell
        anchors.fill: parent
        MorvekButton {
            objectName: "bodyButton"
            text: "Body"
        }
    }

    TestCase {
        name: "Keyboard"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item;
            const children = Array.from(item.data ?? item.contentChildren ?? []);
            // A menu is made when first opened, and hangs on its button's `menu`.
            if (item instanceof MorvekIconButton && item.menu)
                children.push(item.menu);
            for (let i = 0; i < children.length; ++i) {
                const found = findNamed(children[i], name);
                if (found)
                    return found;
            }
            return null;
        }

        function named(name) {
            const item = findNamed(shell, name);
            verify(item, "no item named " + name);
            return item;
        }

        function focused() {
            return root.Window.activeFocusItem;
        }

        // The focus ring of `control`, drawn as one of its children.
        function ringOf(control) {
            for (let i = 0; i < control.children.length; ++i) {
                if (control.children[i] instanceof MorvekFocusRing)
                    return control.children[i];
            }
            return null;
        }

        function init() {
            named("bodyButton").forceActiveFocus();
        }

        function cleanup() {
            if (shell.aboutDialog)
                shell.aboutDialog.close();
            tryVerify(() => !shell.aboutDialog);
            Frame.chooseLocale("en");
            while (Frame.themeMode.mode !== "system")
                Frame.toggleThemeMode();
        }

        function test_tabVisitsEveryControlAndShowsItsRing() {
            const order = [];
            for (let i = 0; i < 5; ++i) {
                keyClick(Qt.Key_Tab);
                const item = focused();
                order.push(item.objectName);
                verify(item.visualFocus, item.objectName + " shows keyboard focus");
                verify(ringOf(item).visible, item.objectName + " draws its ring");
            }
            compare(order, ["footerLink", "themeSwitch", "languageButton", "overflowButton", "bodyButton"]);
            keyClick(Qt.Key_Backtab);
            compare(focused().objectName, "overflowButton");

            // A click focuses without a ring.
            mouseClick(named("bodyButton"));
            verify(named("bodyButton").activeFocus);
            verify(!ringOf(named("bodyButton")).visible);
            // The ring is drawn in the theme's primary colour, in both themes.
            keyClick(Qt.Key_Tab);
            compare(ringOf(named("footerLink")).border.color, Frame.theme.primary);
        }

        function test_enterAndReturnPressAsSpaceDoes() {
            keyClick(Qt.Key_Tab);
            keyClick(Qt.Key_Tab);
            compare(focused().objectName, "themeSwitch");
            keyClick(Qt.Key_Return);
            compare(Frame.themeMode.mode, "light");
            keyClick(Qt.Key_Enter);
            compare(Frame.themeMode.mode, "dark");
            keyClick(Qt.Key_Space);
            compare(Frame.themeMode.mode, "system");

            // The footer is a link like any other.
            keyClick(Qt.Key_Backtab);
            compare(focused().objectName, "footerLink");
            const opened = Probe.openedUrls.length;
            keyClick(Qt.Key_Return);
            compare(Probe.openedUrls.length, opened + 1);
            compare(Probe.openedUrls[opened], named("footer").url);
        }

        // A menu opened by the keyboard has an entry current at once: the first, or the language
        // in force; Home and End go to either end.
        function test_menusOpenOnAnEntryAndGoToEitherEnd() {
            const cases = [
                { button: "overflowButton", menu: "overflowMenu", locale: "en", opening: 0 },
                { button: "languageButton", menu: "languageMenu", locale: "ja",
                  opening: Frame.localeCodes.indexOf("ja") }
            ];
            for (const c of cases) {
                Frame.chooseLocale(c.locale);
                named(c.button).forceActiveFocus(Qt.TabFocusReason);
                keyClick(Qt.Key_Return);
                const menu = named(c.menu);
                tryCompare(menu, "opened", true);
                compare(menu.currentIndex, c.opening, c.menu + " opens on its entry");
                verify(menu.itemAt(c.opening).activeFocus, c.menu + ": the entry has the keyboard");
                keyClick(Qt.Key_End);
                compare(menu.currentIndex, menu.count - 1, c.menu + ": End");
                keyClick(Qt.Key_Home);
                compare(menu.currentIndex, 0, c.menu + ": Home");
                keyClick(Qt.Key_Escape);
                tryCompare(menu, "visible", false);
            }
        }

        function test_languageChoiceReturnsTheKeyboardToTheButton() {
            const button = named("languageButton");
            button.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            const menu = named("languageMenu");
            tryCompare(menu, "opened", true);
            // The menu opens on the language in force; German is four entries further.
            compare(menu.currentIndex, 0);
            for (let i = 0; i < 4; ++i)
                keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            compare(Frame.locale.code, "de");
            tryCompare(menu, "visible", false);
            verify(button.activeFocus);
            verify(button.visualFocus);

            // Escape leaves the language as it is and the keyboard on the button.
            keyClick(Qt.Key_Space);
            tryCompare(menu, "opened", true);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Escape);
            tryCompare(menu, "visible", false);
            compare(Frame.locale.code, "de");
            verify(button.activeFocus);
        }

        function test_aboutDialogByKeyboard() {
            const overflow = named("overflowButton");
            overflow.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            tryCompare(named("overflowMenu"), "opened", true);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryVerify(() => shell.aboutDialog && shell.aboutDialog.opened);
            const dialog = shell.aboutDialog;
            const close = findNamed(dialog.contentItem, "closeAbout");
            tryVerify(() => close.activeFocus, 2000, "Close takes the keyboard");
            verify(close.visualFocus, "Close shows the keyboard's focus");
            verify(ringOf(close).visible);

            // Tab stays within the dialog and reaches its link and both buttons.
            const order = [];
            for (let i = 0; i < 3; ++i) {
                keyClick(Qt.Key_Tab);
                order.push(focused().objectName);
            }
            compare(order, ["aboutLink", "viewLicenses", "closeAbout"]);

            keyClick(Qt.Key_Tab);
            compare(focused().objectName, "aboutLink");
            const opened = Probe.openedUrls.length;
            keyClick(Qt.Key_Return);
            compare(Probe.openedUrls.length, opened + 1);
            verify(dialog.opened);

            keyClick(Qt.Key_Escape);
            tryVerify(() => !shell.aboutDialog);
            verify(overflow.activeFocus);
            verify(overflow.visualFocus);
        }

        // Escape steps back one level at a time (text, list, about page) with the keyboard back on
        // the control that opened each level, and closes the dialog only from the about page.
        function test_escapeStepsBackThroughTheAboutDialog() {
            const overflow = named("overflowButton");
            overflow.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            tryCompare(named("overflowMenu"), "opened", true);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryVerify(() => shell.aboutDialog && shell.aboutDialog.opened);
            const dialog = shell.aboutDialog;
            const pages = dialog.contentItem;
            const viewLicenses = findNamed(pages, "viewLicenses");
            tryVerify(() => findNamed(pages, "closeAbout").activeFocus);
            keyClick(Qt.Key_Backtab);
            compare(focused(), viewLicenses);
            keyClick(Qt.Key_Space);
            tryVerify(() => !pages.busy && findNamed(pages, "licenceList"));
            const list = findNamed(pages, "licenceList");
            tryVerify(() => list.activeFocus);

            // The first entry takes the keyboard; the arrows move through the entries, past either
            // end nowhere, and Enter opens an entry's text.
            const first = focused();
            compare(first.objectName, "licenceEntry");
            verify(first.visualFocus);
            keyClick(Qt.Key_Up);
            compare(focused(), first);
            keyClick(Qt.Key_Down);
            const entry = focused();
            compare(entry.objectName, "licenceEntry");
            verify(entry !== first);
            verify(entry.visualFocus);
            keyClick(Qt.Key_End);
            keyClick(Qt.Key_Home);
            compare(focused(), first);
            keyClick(Qt.Key_Down);
            compare(focused(), entry);
            keyClick(Qt.Key_Enter);
            const text = findNamed(pages, "licenceText");
            tryVerify(() => text.visible && text.activeFocus);
            keyClick(Qt.Key_Down);
            verify(text.cursorPosition > 0, "Down moves through the text");

            const steps = [
                { level: "the text", back: () => list.visible, focus: entry },
                { level: "the list", back: () => pages.depth === 1 && !pages.busy, focus: viewLicenses }
            ];
            for (const step of steps) {
                keyClick(Qt.Key_Escape);
                tryVerify(step.back, 2000, "Escape leaves " + step.level);
                verify(dialog.opened, "the dialog stays open after leaving " + step.level);
                tryVerify(() => step.focus.activeFocus, 2000, step.focus.objectName + " has the keyboard");
                verify(step.focus.visualFocus, step.focus.objectName + " shows its ring");
            }
            keyClick(Qt.Key_Escape);
            tryVerify(() => !shell.aboutDialog);
            verify(overflow.activeFocus && overflow.visualFocus);
        }

        // The back button by keyboard goes the same way as Escape.
        function test_backButtonByKeyboardReturnsToTheOpeningControl() {
            const overflow = named("overflowButton");
            overflow.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            tryCompare(named("overflowMenu"), "opened", true);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryVerify(() => shell.aboutDialog && shell.aboutDialog.opened);
            const pages = shell.aboutDialog.contentItem;
            const viewLicenses = findNamed(pages, "viewLicenses");
            viewLicenses.forceActiveFocus(Qt.TabFocusReason);
            keyClick(Qt.Key_Return);
            tryVerify(() => !pages.busy && findNamed(pages, "licenceList"));
            const back = findNamed(pages, "licencesBack");
            tryVerify(() => findNamed(pages, "licenceList").activeFocus);
            // The back button comes before the list.
            keyClick(Qt.Key_Backtab);
            compare(focused(), back);
            keyClick(Qt.Key_Return);
            tryVerify(() => pages.depth === 1 && !pages.busy);
            tryVerify(() => viewLicenses.activeFocus);
            verify(viewLicenses.visualFocus);
            verify(shell.aboutDialog.opened);
        }

        // Escape in either menu, and a click outside it, leave the keyboard on its button, with
        // the ring when the keyboard opened the menu.
        function test_menusGiveTheKeyboardBackToTheirButton() {
            for (const name of ["overflowButton", "languageButton"]) {
                const button = named(name);
                button.forceActiveFocus(Qt.TabFocusReason);
                keyClick(Qt.Key_Return);
                tryCompare(button.menu, "opened", true);
                keyClick(Qt.Key_Escape);
                tryCompare(button.menu, "visible", false);
                verify(button.activeFocus, name + " has the keyboard after Escape");
                verify(button.visualFocus, name + " shows its ring after Escape");

                mouseClick(button);
                tryCompare(button.menu, "opened", true);
                mouseClick(root, 5, root.height - 5);
                tryCompare(button.menu, "visible", false);
                verify(button.activeFocus, name + " has the keyboard after a click outside");
                verify(!button.visualFocus, name + " shows no ring after a click");
            }
        }

        // Every control has a role and a name in the interface language.
        function test_controlsAreNamedForScreenReaders() {
            const expected = [
                { name: "themeSwitch", role: Accessible.Button, en: "Switch to light", de: "Zum hellen Design wechseln" },
                { name: "languageButton", role: Accessible.ButtonMenu, en: "Interface language", de: "Sprache der Oberfläche" },
                { name: "overflowButton", role: Accessible.ButtonMenu, en: "More options", de: "Weitere Optionen" },
                { name: "footerLink", role: Accessible.Link,
                  en: "Morvek — utilities for your PC · Feedback on maker.example",
                  de: "Morvek — Werkzeuge für Ihren PC · Feedback auf maker.example" }
            ];
            for (const language of ["en", "de"]) {
                Frame.chooseLocale(language);
                for (const control of expected) {
                    compare(named(control.name).Accessible.role, control.role, control.name);
                    compare(named(control.name).Accessible.name, control[language], control.name);
                }
            }
            // Read by its text alone, not by the address with its tracking query.
            compare(named("footerLink").Accessible.description, "");
            // The menu buttons say what they open.
            for (const name of ["languageButton", "overflowButton"])
                compare(named(name).Accessible.description, "Öffnet ein Menü"); // German by now
        }
    }
}
