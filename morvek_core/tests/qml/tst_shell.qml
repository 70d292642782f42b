pragma ComponentBehavior: Bound
import QtQuick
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

    TestCase {
        name: "Shell"
        when: windowShown

        function findNamed(item, name) {
            if (item.objectName === name)
                return item;
            const children = item.data ?? item.contentChildren ?? [];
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
            for (const step of steps) {
                compare(Frame.themeMode.mode, step.mode);
                compare(button.iconName, step.icon);
                compare(button.toolTip, step.tip);
                mouseClick(button);
                compare(Frame.themeMode.mode, step.next);
            }
            compare(Probe.settingsWrites.slice(-3),
                    ["themeMode=light", "themeMode=dark", "themeMode=system"]);
        }

        function test_footerLinksToTheTrackedFeedbackPage() {
            compare(named("footerLabel").text,
                    "Morvek — utilities for your PC · Feedback on maker.example");
            compare(named("footerToolTip").text,
                    "https://maker.example/feedback/?utm_source=tessary&utm_medium=footer&utm_campaign=v0.1.0");
            mouseClick(named("footer"));
            compare(Probe.openedUrls[Probe.openedUrls.length - 1], named("footerToolTip").text);
        }

        function test_titleAndVersion() {
            compare(named("shellTitle").text, "Tessary");
            compare(named("shellVersion").text, "v0.1.0");
        }

        function cleanup() {
            Frame.chooseLocale("en");
            root.width = 1100;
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
    }
}
