#!/usr/bin/python3
"""Starts the installed program as a screen reader meets it, over AT-SPI, in English and in
Japanese, and checks what the reader finds once the inventory is shown: the names of the controls,
a heading and a named group per card with its rows, the card area a named group holding the
keyboard, nothing of views that are not on screen, and the footer a link read by its text. Then it
drives the window with the keyboard, as a screen reader's user does, and checks what the reader is
told: the "copied" confirmation after Copy all and after a row menu's Copy row, the theme switch's
new name, each card entered once as its title and rows and each row once, the keyboard back on
the opener after Escape from every menu and dialog level, the licences moved through with the
arrows, and nothing of the about page behind the licences. It starts the program twice on one
settings folder and checks that a refresh that finds nothing new is announced, and that the
second start tells what changed since the first, in a list the keyboard reaches and reads. Last,
loads made slow and failing on purpose (TESSARY_TEST_LOAD): the loading view, Cancel and the
failure are heard.

Run inside a D-Bus session on an X display (dbus-run-session, xvfb-run), with the program and
tessary-report as arguments; xdotool types the keys. tessary-report prints the same inventory in
the same language, so the cards' titles and rows are checked against it rather than against a copy
of the texts.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM, REPORT = sys.argv[1], sys.argv[2]
# From Qt 6.8 on, headings carry their level.
LEVELS = tuple(int(part) for part in os.environ["TESSARY_QT_VERSION"].split(".")[:2]) >= (6, 8)

# The texts of the controls, as the catalogues have them.
TEXTS = {
    "en": {
        "switchTheme": "Switch to light",
        "language": "Interface language",
        "moreOptions": "More options",
        "copyAll": "Copy all",
        "saveReport": "Save report…",
        "refresh": "Refresh",
        "results": "PC specifications",
        "loading": "Reading the system information…",
        "retry": "Try again",
        "copied": "Copied to the clipboard",
        "copyRow": "Copy row",
        "about": "About",
        "viewLicenses": "View licenses",
        "close": "Close",
        "licenses": "Licenses",
        "switchedTheme": "Switch to dark",
        "opensMenu": "Opens a menu",
        "back": "Back",
        "cancel": "Cancel",
        "failed": "Could not read the PC specifications.",
        "stopped": "Reading was stopped.",
        "unreadable": "The collected information could not be read.",
    },
    "ja": {
        "switchTheme": "ライトテーマに切り替え",
        "language": "インターフェース言語",
        "moreOptions": "その他のオプション",
        "copyAll": "すべてコピー",
        "saveReport": "レポートを保存…",
        "refresh": "更新",
        "results": "PC のスペック",
        "loading": "システム情報を読み取っています…",
        "retry": "再試行",
        "copied": "クリップボードにコピーしました",
        "copyRow": "行をコピー",
        "about": "このアプリについて",
        "viewLicenses": "ライセンスを表示",
        "close": "閉じる",
        "licenses": "ライセンス",
        "switchedTheme": "ダークテーマに切り替え",
        "opensMenu": "メニューを開きます",
        "back": "戻る",
        "cancel": "キャンセル",
        "failed": "PC のスペックを読み取れませんでした.",
        "stopped": "読み取りを中止しました。",
        "unreadable": "収集した情報を読み取れませんでした。",
    },
}


class Events:
    """The events a screen reader hears of: (kind, role, name, detail) in the order they came."""

    KINDS = ("object:state-changed:showing", "object:state-changed:focused")

    def __init__(self):
        self.heard = []
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self._hear, kind)

    def _hear(self, event):
        try:
            self.heard.append((event.type, role(event.source), event.source.name, event.detail1))
        except GLib.Error:
            pass  # The source has gone meanwhile.

    def clear(self):
        pump(0.2)
        self.heard.clear()

    def focused(self):
        """The name of what took the keyboard last, if anything did since `clear`."""
        names = [name for kind, _, name, on in self.heard if kind.endswith("focused") and on]
        return names[-1] if names else None

    def all_focused(self):
        """The names of everything that took the keyboard since `clear`, in order."""
        return [name for kind, _, name, on in self.heard if kind.endswith("focused") and on]

    def shown(self, wanted_role):
        """The names of the items of `wanted_role` that came on show since `clear`."""
        return [name for kind, kind_role, name, on in self.heard
                if kind.endswith("showing") and on and kind_role == wanted_role]

    def said(self):
        """The messages read out since `clear`, each shown as a notification."""
        return self.shown("notification")


EVENTS = Events()


def pump(seconds):
    """Lets AT-SPI events arrive for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(condition, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        pump(0.1)
    return None


def walk(node):
    """Every accessible under `node`, depth first, in order."""
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from walk(child)


def role(node):
    """The role's name as at-spi2-core 2.46 (Debian 12) spells it; later ones shorten a push
    button to "button"."""
    name = node.getRoleName()
    return {"button": "push button", "button menu": "push button menu"}.get(name, name)


def heading_level(node):
    """The level a heading tells through its attributes, if it tells one."""
    level = node.getAttributes()
    found = [int(item.split(":", 1)[1]) for item in level if item.startswith("level:")]
    return found[0] if found else None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def steady(row):
    """A row without what the machine changes by itself between two readings: a volume's (its
    label a mount point) free space, after its last "·". The build writes to the same disk."""
    if not row.startswith("/"):
        return row
    head, separator, free = row.rpartition(" · ")
    return head + separator + re.sub(r"[0-9][0-9.,]*", "#", free) if separator else row


def report_sections(locale):
    """The report's sections in order: (title, ["label: value", ...])."""
    text = subprocess.run([REPORT, "--locale", locale], check=True, capture_output=True,
                          text=True).stdout
    sections = []
    for line in text.splitlines():
        if not line.strip():
            continue
        if line.startswith("  "):
            sections[-1][1].append(line.strip())
        else:
            sections.append((line, []))
    return sections


class Program:
    """The program, started in `locale`, and its application on the accessibility bus."""

    def __init__(self, locale, data=None, load=None):
        """`data`: the settings folder to start with; a new, empty one without it. `load`: how a
        load is to be slowed or failed (TESSARY_TEST_LOAD)."""
        self.data = None if data else tempfile.TemporaryDirectory()
        data = data or self.data.name
        # A runtime folder of its own: no earlier start's window is found there.
        self.runtime = tempfile.TemporaryDirectory()
        environment = dict(os.environ, MORVEK_DATA_DIR=data, MORVEK_LOCALE=locale,
                           XDG_RUNTIME_DIR=self.runtime.name,
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        environment.pop("QT_QPA_PLATFORM", None)
        environment.pop("TESSARY_TEST_LOAD", None)
        if load:
            environment["TESSARY_TEST_LOAD"] = load
        self.process = subprocess.Popen([PROGRAM], env=environment)
        self.app = wait_for(self._find_app)
        if self.app is None:
            self.close()
            raise AssertionError("the program did not appear on the accessibility bus")

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except GLib.Error:
                continue
        return None

    def nodes(self):
        """Everything in the tree now, read afresh."""
        self.app.clearCache()
        return list(walk(self.app))

    def find(self, predicate, seconds=20):
        return wait_for(lambda: next((n for n in self.nodes() if predicate(n)), None), seconds)

    def focus_window(self):
        """Gives the window the X keyboard focus; Xvfb has no window manager to do it."""
        windows = subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.process.pid)],
                                 check=True, capture_output=True, text=True).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[-1]], check=True)

    def press(self, *keys):
        """Types `keys` in turn, each as a user would, and lets the program answer."""
        for key in keys:
            subprocess.run(["xdotool", "key", key], check=True)
            pump(0.25)

    def move_to(self, name, key="Tab", presses=40):
        """Presses `key` until the control named `name` has the keyboard; true once it has."""
        for _ in range(presses):
            EVENTS.clear()
            self.press(key)
            if EVENTS.focused() == name:
                return True
        return False

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        if self.data:
            self.data.cleanup()
        self.runtime.cleanup()


class ScreenReader(unittest.TestCase):
    def check_language(self, locale):
        texts = TEXTS[locale]
        program = Program(locale)
        self.addCleanup(program.close)

        # Once the inventory is there, the keyboard is on the card area: a group named by the
        # results.
        area = program.find(lambda n: n.name == texts["results"])
        self.assertIsNotNone(area)
        self.assertEqual(role(area), "panel")
        self.assertTrue(wait_for(lambda: area.getState().contains(pyatspi.STATE_FOCUSED)))

        nodes = program.nodes()
        names = [n.name for n in nodes]
        # Views that are not on screen are not in the tree.
        self.assertNotIn(texts["loading"], names)
        self.assertNotIn(texts["retry"], names)
        self.assertEqual([n for n in nodes if role(n) in ("status bar", "alert")], [])
        self.assertEqual([n.name for n in nodes if not showing(n) and role(n) != "notification"],
                         [])

        # Buttons are named by what they do; the footer is a link, read by its text alone.
        buttons = {n.name for n in nodes if role(n) in ("push button", "push button menu")}
        self.assertEqual(buttons, {texts[key] for key in ("switchTheme", "language", "moreOptions",
                                                          "copyAll", "saveReport", "refresh")})
        links = [n.name for n in nodes if role(n) == "link"]
        self.assertEqual(len(links), 1, links)
        self.assertTrue(links[0].startswith("Morvek — "), links[0])
        self.assertFalse(any("utm_" in n.name + n.description for n in nodes))

        # The window's title is the page's heading; each card a group named by its title, whose
        # heading (a level below) is the title, with its rows.
        sections = report_sections(locale)
        headings = [n for n in nodes if role(n) == "heading"]
        self.assertEqual(headings[0].name, "Tessary")
        self.assertEqual([heading_level(h) for h in headings],
                         [1 if LEVELS else None] + [2 if LEVELS else None] * len(sections))
        headings = headings[1:]
        self.assertEqual([h.name for h in headings], [title for title, _ in sections])
        for heading, (title, rows) in zip(headings, sections):
            card = heading.parent
            # The group says how many rows follow, once, on the way in.
            self.assertTrue(card.name.startswith(title), card.name)
            self.assertIn(str(len(rows)), card.name[len(title):])
            self.assertEqual([steady(n.name) for n in walk(card) if n.name != title],
                             [steady(row) for row in rows])
        # The menu buttons say what they open.
        for key in ("language", "moreOptions"):
            button = next(n for n in nodes if n.name == texts[key])
            self.assertEqual(button.description, texts["opensMenu"])

        program.focus_window()
        self.check_card_entered_once(program, sections)
        self.check_copies_announced(program, texts, sections[0][1][0])
        self.check_theme_switch_heard(program, texts)
        self.check_keyboard_back_after_escape(program, texts, sections[0][1][0])
        self.check_about_page_left_behind(program, texts)

    def check_copies_announced(self, program, texts, first_row):
        """Copy all, and a row menu's Copy row, are each announced in the interface language."""
        def copied():
            return wait_for(lambda: texts["copied"] in EVENTS.said(), 5)

        self.assertTrue(program.move_to(texts["copyAll"]))
        EVENTS.clear()
        program.press("Return")
        self.assertTrue(copied())

        self.assertTrue(program.move_to(first_row))
        program.press("shift+F10")
        self.assertTrue(program.move_to(texts["copyRow"], "Down", 2))
        EVENTS.clear()
        program.press("Return")
        self.assertTrue(copied())

    def check_card_entered_once(self, program, sections):
        """Tab onto a card: the keyboard lands once, on its row, read as "label: value"."""
        first_row = sections[0][1][0]
        self.assertTrue(program.move_to(first_row))
        self.assertEqual(EVENTS.all_focused(), [first_row])
        # Down goes to the next row, once.
        EVENTS.clear()
        program.press("Down")
        self.assertEqual(EVENTS.all_focused(), [sections[0][1][1]])
        program.press("Up")

    def check_theme_switch_heard(self, program, texts):
        """A press of the theme switch is answered with its new name; the next press goes back."""
        self.assertTrue(program.move_to(texts["switchTheme"], "shift+Tab"))
        EVENTS.clear()
        program.press("Return")
        self.assertTrue(wait_for(lambda: texts["switchedTheme"] in EVENTS.said(),
                                 5), EVENTS.said())
        program.press("Return", "Return")

    def check_keyboard_back_after_escape(self, program, texts, first_row):
        """Escape from every menu and every level of the about dialog gives the keyboard back to
        what opened it, never to nothing."""
        for opener in ("language", "moreOptions"):
            self.assertTrue(program.move_to(texts[opener]), opener)
            program.press("Return")
            EVENTS.clear()
            program.press("Escape")
            self.assertEqual(EVENTS.focused(), texts[opener])

        self.assertTrue(program.move_to(first_row))
        program.press("shift+F10")
        EVENTS.clear()
        program.press("Escape")
        self.assertEqual(EVENTS.focused(), first_row)

        # The about dialog, one level at a time: a licence text, the list, the about page.
        self.assertTrue(program.move_to(texts["moreOptions"], "shift+Tab"))
        program.press("Return", "Return")
        self.assertTrue(program.move_to(texts["viewLicenses"], "shift+Tab", 3))
        program.press("Return")
        entries = [n for n in program.nodes()
                   if role(n) == "list item" and showing(n) and n.parent.name == texts["licenses"]]
        self.assertGreater(len(entries), 2)
        self.assertTrue(entries[0].getState().contains(pyatspi.STATE_FOCUSED))
        # The arrows move through the licences.
        EVENTS.clear()
        program.press("Down")
        self.assertEqual(EVENTS.focused(), entries[1].name)
        program.press("Up", "Return")
        EVENTS.clear()
        program.press("Escape")
        self.assertEqual(EVENTS.focused(), entries[0].name)
        # The entry that had the keyboard still answers once it is left behind: a reader told of
        # the focus change asks it, and a gone object silences the reader.
        left = entries[0]
        EVENTS.clear()
        program.press("Escape")
        self.assertEqual(EVENTS.focused(), texts["viewLicenses"])
        self.assertEqual(left.name, entries[0].name)
        EVENTS.clear()
        program.press("Escape")
        self.assertEqual(EVENTS.focused(), texts["moreOptions"])

    def check_about_page_left_behind(self, program, texts):
        """Behind the licences page, nothing of the about page is in the tree."""
        def names():
            return {n.name for n in program.nodes()}

        self.assertTrue(program.move_to(texts["moreOptions"], "shift+Tab"))
        window = names()
        EVENTS.clear()
        program.press("Return")
        self.assertEqual(EVENTS.focused(), texts["about"])
        program.press("Return")
        self.assertTrue(program.find(lambda n: n.name == texts["viewLicenses"]))
        # What the about page is read by: its unnamed frames say nothing.
        about_page = names() - window - {""}
        self.assertTrue({texts["viewLicenses"], texts["close"]} <= about_page)
        # Nothing nameless between the dialog and its controls, which a reader would announce as
        # an empty pane on the way in.
        ancestor = program.find(lambda n: n.name == texts["close"]).parent
        while role(ancestor) != "dialog":
            self.assertTrue(ancestor.name, f"a nameless {role(ancestor)} in the about dialog")
            ancestor = ancestor.parent

        self.assertTrue(program.move_to(texts["viewLicenses"], "shift+Tab", 3))
        program.press("Return")
        self.assertTrue(program.find(lambda n: role(n) == "heading"
                                     and n.name == texts["licenses"]))
        # The page slides away before it is hidden.
        wait_for(lambda: not about_page & names(), 5)
        self.assertEqual(about_page & names(), set())

    def test_english(self):
        self.check_language("en")

    def test_japanese(self):
        self.check_language("ja")


def records(history):
    """The recorded states of the history file in the folder, oldest first."""
    try:
        with open(history, encoding="utf-8") as file:
            return json.load(file)["entries"]
    except (OSError, ValueError, KeyError):
        return []


class ChangesSinceTheLastLook(unittest.TestCase):
    """Two starts of the program: the first records this machine; the test then turns that
    record into an earlier state with another operating system, and the second start tells the
    change."""

    def test_second_start_tells_what_changed(self):
        data = tempfile.TemporaryDirectory()
        self.addCleanup(data.cleanup)
        history = os.path.join(data.name, "tessary", "history.json")

        first = Program("en", data.name)
        self.addCleanup(first.close)
        self.assertIsNotNone(first.find(lambda n: n.name == TEXTS["en"]["results"]))
        self.assertEqual(len(wait_for(lambda: records(history)) or []), 1)
        # Nothing changed on the first look ever: no line.
        self.assertFalse(any("since" in n.name for n in first.nodes()))
        # A refresh that finds nothing new still tells the reader that it is done.
        first.focus_window()
        EVENTS.clear()
        first.press("F5")
        self.assertTrue(wait_for(lambda: any(name.startswith("No changes since ")
                                             for name in EVENTS.said()), 10),
                        EVENTS.said())
        first.close()

        # The same state, seen a day earlier with another operating system.
        with open(history, encoding="utf-8") as file:
            document = json.load(file)
        entry = document["entries"][0]
        collector = json.loads(entry["collector"])
        collector["os"]["caption"] = "Earlier OS"
        entry["collector"] = json.dumps(collector)
        entry["firstSeen"] -= 86400
        entry["lastSeen"] -= 86400
        with open(history, "w", encoding="utf-8") as file:
            json.dump(document, file)

        second = Program("en", data.name)
        self.addCleanup(second.close)
        line = second.find(lambda n: n.name.startswith("1 change since "))
        self.assertIsNotNone(line, "no changes line")
        self.assertIn(role(line), ("toggle button", "push button"))
        self.assertTrue(showing(line))
        # The changed row says what it was; the second start recorded the new state.
        row = second.find(lambda n: n.name.endswith(" (was: Earlier OS)"))
        self.assertIsNotNone(row, "no changed row")
        self.assertTrue(row.name.startswith("Operating system: "), row.name)
        self.assertEqual(len(records(history)), 2)

        # The line says it is closed; opened, it says so, and the list is the next stop, its
        # entry read whole.
        self.assertTrue(line.name.endswith(", closed"), line.name)
        second.focus_window()
        self.assertTrue(second.move_to(line.name))
        EVENTS.clear()
        second.press("Return")
        self.assertTrue(wait_for(lambda: any(name.startswith("1 change since ")
                                             and name.endswith(", open")
                                             for name in EVENTS.said()), 5),
                        EVENTS.said())
        EVENTS.clear()
        second.press("Tab")
        self.assertEqual(EVENTS.all_focused(), [row.name])
        entry = second.find(lambda n: n.name == row.name and role(n) == "list item")
        self.assertIsNotNone(entry, "the change is no list item")
        self.assertEqual(role(entry.parent), "list")
        # Closed from the line, the list leaves the tree.
        second.press("shift+Tab", "Return")
        self.assertTrue(wait_for(lambda: not any(role(n) == "list" for n in second.nodes()), 5))


class SlowAndFailedLoads(unittest.TestCase):
    """Loads slowed and failed on purpose: what a screen reader hears of them."""

    def test_a_slow_load_offers_cancel_and_says_it_stopped(self):
        texts = TEXTS["en"]
        EVENTS.clear()
        program = Program("en", load="delay=60")
        self.addCleanup(program.close)
        self.assertTrue(wait_for(lambda: texts["loading"] in EVENTS.said()
                                 or program.find(lambda n: n.name.startswith(texts["loading"]),
                                                 1), 10))
        # After 15 s Cancel takes the keyboard.
        cancel = wait_for(lambda: texts["cancel"] in EVENTS.all_focused(), 30)
        self.assertTrue(cancel, EVENTS.all_focused())
        program.focus_window()
        EVENTS.clear()
        program.press("Return")
        heard = wait_for(lambda: [name for name in EVENTS.said()
                                  if texts["stopped"] in name], 10)
        self.assertTrue(heard, EVENTS.said())
        self.assertTrue(heard[0].startswith(texts["failed"]), heard[0])
        self.assertTrue(wait_for(lambda: texts["retry"] in EVENTS.all_focused(), 5))

    def test_a_failed_load_is_heard_with_its_reason(self):
        for locale in ("en", "ja"):
            texts = TEXTS[locale]
            EVENTS.clear()
            program = Program(locale, load="delay=1,fail")
            self.addCleanup(program.close)
            heard = wait_for(lambda: [name for name in EVENTS.said()
                                      if texts["unreadable"] in name], 15)
            self.assertTrue(heard, EVENTS.said())
            retry = program.find(lambda n: n.name == texts["retry"])
            self.assertIsNotNone(retry)
            self.assertTrue(wait_for(lambda: retry.getState().contains(pyatspi.STATE_FOCUSED)))
            program.close()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
