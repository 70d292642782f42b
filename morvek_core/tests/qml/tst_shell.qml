pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtTest
import Morvek.Core
import MorvekTest

// The shell around a placeholder body, as a user meets it.
Item {
    id: root
    width: 1100
    height: 760

    MorvekShell {
        id: shell
        anchors.fill: parent
        Text { text: "body" }
    }

    Component {
        id: shellComponent
        MorvekShell {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "Shell"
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

        function test_themeSwitchNamesTheNextModeAndCycles() {
            const button = named("themeSwitch");
            const steps = [
                { mode: "system", icon: "light_mode", tip: "Switch to light", next: "light" },
                { mode: "light", icon: "dark_mode", tip: "Switch to dark", next: "dark" },
                { mode: "dark", icon: "brightness_auto", tip: "Switch to system", next: "system" }
            ];
            for (const [index, step] of steps.entries()) {
                compare(Frame.themeMode.mode, step.mode);
                compare(button.iconName, step.icon);
                compare(button.toolTip, step.tip);
                mouseClick(button);
                compare(Frame.themeMode.mode, step.next);
                // The new name is said: a reader on the button would not read it again.
                compare(named("announcer").Accessible.name, steps[(index + 1) % steps.length].tip);
            }
            compare(Probe.settingsWrites.slice(-3),
                    ["themeMode=light", "themeMode=dark", "themeMode=system"]);
        }

        function test_footerLinksToTheTrackedFeedbackPage() {
            compare(named("footerLabel").text,
                    "Morvek — utilities for your PC · Feedback on maker.example");
            compare(named("footerToolTip").text,
                    "https://maker.example/feedback/?utm_source=tessary&utm_medium=footer&utm_campaign=v0.1.0");
            mouseClick(named("footerLink"));
            compare(Probe.openedUrls[Probe.openedUrls.length - 1], named("footerToolTip").text);
        }

        // Only the link's icon and text take a click, and show it on hover.
        function test_footerLinkIsItsTextAlone() {
            const footer = named("footer");
            const link = named("footerLink");
            const label = named("footerLabel");
            verify(link.width < footer.width / 2, "link width " + link.width);
            const opened = Probe.openedUrls.length;
            mouseClick(footer, footer.width - 20, footer.height / 2);
            compare(Probe.openedUrls.length, opened, "a click beside the text opens nothing");
            verify(!label.font.underline);
            mouseMove(link, link.width / 2, link.height / 2);
            tryVerify(() => label.font.underline);
            mouseMove(footer, footer.width - 20, footer.height / 2);
            tryVerify(() => !label.font.underline);
        }

        // A link no browser took is not silent: the user reads why nothing opened.
        function test_aLinkThatDoesNotOpenSaysSo() {
            Frame.chooseLocale("ja");
            Probe.failOpening = true;
            mouseClick(named("footerLink"));
            Probe.failOpening = false;
            const snackbar = named("snackbar");
            tryVerify(() => snackbar.visible);
            compare(snackbar.text, Frame.texts.linkNotOpened);
            verify(snackbar.text.length > 0 && snackbar.text !== named("footerLabel").text);
            Frame.chooseLocale("en");
        }

        function test_titleAndVersion() {
            compare(named("shellTitle").text, "Tessary");
            compare(named("shellVersion").text, "v0.1.0");
        }

        function cleanup() {
            Frame.chooseLocale("en");
            root.width = 1100;
            root.height = 760;
            for (const menu of ["languageMenu", "overflowMenu"])
                findNamed(shell, menu)?.close();
        }

        // A menu is made, entries and all, when it first opens: a window whose menus stay closed has
        // none (and needs no font for the names of languages in other scripts).
        function test_menusMakeTheirEntriesWhenFirstOpened() {
            const fresh = createTemporaryObject(shellComponent, root);
            compare(findNamed(fresh, "languageMenu"), null);
            compare(findNamed(fresh, "overflowMenu"), null);
            mouseClick(findNamed(fresh, "languageButton"));
            const language = findNamed(fresh, "languageMenu");
            tryCompare(language, "opened", true);
            compare(language.count, 16);
            compare(findNamed(fresh, "overflowMenu"), null);
            language.close();
            tryCompare(language, "visible", false);
            mouseClick(findNamed(fresh, "overflowButton"));
            const overflow = findNamed(fresh, "overflowMenu");
            tryCompare(overflow, "opened", true);
            compare(overflow.count, 1);
            compare(overflow.itemAt(0).objectName, "aboutEntry");
            overflow.close();
            tryCompare(overflow, "visible", false);
        }

        function test_languageMenuListsSixteenLanguagesWithOneChecked() {
            mouseClick(named("languageButton"));
            const menu = named("languageMenu");
            tryCompare(menu, "opened", true);
            compare(menu.count, 16);
            const labels = [];
            let checked = 0;
            for (let i = 0; i < menu.count; ++i) {
                const entry = menu.itemAt(i);
                labels.push(entry.text);
                if (entry.checked)
                    checked += 1;
            }
            compare(labels[0], "English");
            compare(labels[14], "日本語");
            compare(checked, 1);
            verify(menu.itemAt(0).checked);

            // Korean: every text of the shell changes at once, the footer leads with the host.
            menu.itemAt(15).triggered();
            compare(Frame.locale.code, "ko");
            compare(named("footerLabel").text, "Morvek — PC를 위한 도구 · maker.example에서 피드백");
            compare(named("themeSwitch").toolTip, "밝은 테마로 전환");
            compare(named("languageButton").toolTip, "인터페이스 언어");
            compare(named("overflowButton").toolTip, "추가 옵션");
            verify(Probe.settingsWrites.indexOf("locale=ko") >= 0);

            // Choosing the language in force still saves it.
            const writes = Probe.settingsWrites.length;
            Frame.chooseLocale("ko");
            compare(Probe.settingsWrites.length, writes + 1);
        }

        function test_footerInGerman() {
            Frame.chooseLocale("de");
            compare(named("footerLabel").text,
                    "Morvek — Werkzeuge für Ihren PC · Feedback auf maker.example");
            compare(named("footer").url,
                    "https://maker.example/de/feedback/?utm_source=tessary&utm_medium=footer&utm_campaign=v0.1.0");
        }

        function test_aboutDialogShowsTheAppAndOpensTheTrackedSite() {
            mouseClick(named("overflowButton"));
            const menu = named("overflowMenu");
            tryCompare(menu, "opened", true);
            menu.itemAt(0).triggered();
            const dialog = shell.aboutDialog;
            tryCompare(dialog, "opened", true);
            compare(findNamed(dialog.contentItem, "aboutTitle").text, "Tessary");
            compare(findNamed(dialog.contentItem, "aboutVersion").text, "0.1.0");
            compare(findNamed(dialog.contentItem, "aboutLegal").text,
                    "© " + new Date().getFullYear() + " Morvek — utilities for your PC");
            compare(findNamed(dialog.contentItem, "aboutFreeToUse").text,
                    "This utility is free to use and share.");
            // Screen readers get the version and the lines around the link as one text.
            compare(findNamed(dialog.contentItem, "aboutLegal").Accessible.name,
                    "v0.1.0 · © " + new Date().getFullYear()
                    + " Morvek — utilities for your PC · This utility is free to use and share.");
            const link = findNamed(dialog.contentItem, "aboutLink");
            compare(link.text, "https://maker.example");
            mouseClick(link);
            compare(Probe.openedUrls[Probe.openedUrls.length - 1],
                    "https://maker.example?utm_source=tessary&utm_medium=about&utm_campaign=v0.1.0");
            verify(dialog.opened);
            mouseClick(findNamed(dialog.contentItem, "closeAbout"));
            tryCompare(dialog, "opened", false);
        }

        function test_titleIsWhatShrinksInANarrowBar() {
            root.width = 200;
            const title = named("shellTitle");
            tryVerify(() => title.width < title.implicitWidth);
            verify(title.truncated);
            compare(named("themeSwitch").width, 40);
            verify(named("shellVersion").width >= Math.floor(named("shellVersion").implicitWidth));
        }

        // The icons of the theme switch are the outlined ones, drawn from the outlined set's
        // paths; the other symbols stay glyphs of the icon font.
        function test_themeSwitchIconsAreOutlined() {
            const icon = named("themeSwitch").icon;
            for (let i = 0; i < 3; ++i) {
                verify(icon.outlined, icon.name + " is outlined");
                verify(icon.outlinePath.startsWith("M") || icon.outlinePath.startsWith("m"));
                mouseClick(named("themeSwitch"));
            }
            compare(Frame.themeMode.mode, "system");
            verify(!named("languageButton").icon.outlined);
        }

        // At the smallest window the sixteen languages do not fit below the button: the menu stays
        // between the top bar and the window's bottom, shows a scroll bar, and scrolls to the last.
        function test_languageMenuFitsTheSmallestWindow() {
            root.width = 680;
            root.height = 480;
            const button = named("languageButton");
            const overlay = button.Window.window.contentItem;
            tryCompare(overlay, "height", 480);
            mouseClick(button);
            const menu = named("languageMenu");
            tryCompare(menu, "opened", true);
            const top = button.mapToItem(null, 0, button.height).y;
            const menuTop = menu.contentItem.mapToItem(null, 0, 0).y - menu.topPadding;
            verify(menuTop >= top - 1, "menu at " + menuTop + ", below the button's " + top);
            verify(menuTop + menu.height <= 480, "menu ends at " + (menuTop + menu.height));
            const list = menu.contentItem;
            verify(list.contentHeight > list.height);
            const bar = findNamed(menu.contentItem, "menuScrollBar") ?? list.ScrollBar.vertical;
            verify(bar.visible && bar.policy === ScrollBar.AlwaysOn);
            const inView = entry => {
                const y = entry.mapToItem(list, 0, 0).y;
                return y >= 0 && y + entry.height <= list.height + 0.5;
            };
            // The keyboard walks to the last entry, which comes into view.
            for (let i = 0; i < 16; ++i)
                keyClick(Qt.Key_Down);
            const last = menu.itemAt(15);
            compare(last.text, "한국어");
            tryVerify(() => inView(last));

            // Opened again in Korean, it shows the language in force at once.
            menu.close();
            tryCompare(menu, "visible", false);
            Frame.chooseLocale("ko");
            list.contentY = 0;
            mouseClick(button);
            tryCompare(menu, "opened", true);
            verify(last.checked);
            verify(inView(last));
        }

        // The globe's tooltip shows on hover, never over its open menu.
        function test_noToolTipOverAnOpenMenu() {
            const button = named("languageButton");
            const tip = Array.from(button.data).find(child => child instanceof MorvekToolTip);
            mouseMove(button, 20, 20);
            tryCompare(tip, "visible", true);
            mouseClick(button);
            tryCompare(named("languageMenu"), "opened", true);
            compare(tip.visible, false);
            wait(600);
            compare(tip.visible, false);
        }

        // The message is as wide as its text, whatever the previous one was, up to its limit.
        function test_messageSizesToItsText() {
            const snackbar = named("snackbar");
            const label = Array.from(snackbar.children).find(child => child instanceof Text);
            shell.showMessage("A much longer message than the confirmation of a copy, for width", 4000);
            const wide = snackbar.width;
            shell.showMessage("Copied to the clipboard", 4000);
            compare(label.lineCount, 1);
            verify(snackbar.width < wide);
            verify(label.width >= label.contentWidth && label.width < label.contentWidth + 1);
            compare(snackbar.width, label.width + 32);
            // A text beyond the limit wraps within it.
            shell.showMessage("Copied ".repeat(40), 4000);
            compare(snackbar.width, snackbar.maximumWidth);
            verify(label.lineCount > 1);
            // At the smallest window the limit keeps a margin on both sides.
            root.width = 480;
            tryVerify(() => snackbar.width <= 480 - 32);
        }

        // In Japanese the digits of "空き 80.6 GB" are those of "270.6 GB": one font for Latin
        // text and digits, whatever the script around them.
        function test_digitsInCjkTextUseTheLatinFont() {
            const measure = text => {
                const metrics = Qt.createQmlObject("import QtQuick; TextMetrics { font.pixelSize: 14 }", root);
                metrics.text = text;
                const width = metrics.advanceWidth;
                metrics.destroy();
                return width;
            };
            const alone = measure("80.6 GB");
            const mixed = measure("空き 80.6 GB") - measure("空き ");
            verify(Math.abs(mixed - alone) < 0.5, "digits " + mixed + " wide in CJK text, " + alone + " alone");
            // Controls (tooltips, buttons, menus) take the same family as plain text.
            const text = Qt.createQmlObject("import QtQuick; Text {}", root);
            const control = Qt.createQmlObject("import QtQuick.Controls; ToolTip {}", root);
            compare(control.font.family, text.font.family);
            text.destroy();
            control.destroy();
        }
    }
}
