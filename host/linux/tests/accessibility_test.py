#!/usr/bin/python3
"""Starts the installed program as a screen reader meets it, over AT-SPI, in English and in
Japanese, and checks what the reader finds once the inventory is shown: the names of the controls,
a heading and a named group per card with its rows, the card area a named group holding the
keyboard, nothing of views that are not on screen, and the footer a link read by its text.

Run inside a D-Bus session on an X display (dbus-run-session, xvfb-run), with the program and
tessary-report as arguments. tessary-report prints the same inventory in the same language, so
the cards' titles and rows are checked against it rather than against a copy of the texts.
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM, REPORT = sys.argv[1], sys.argv[2]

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
    },
}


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
    return node.getRoleName()


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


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

    def __init__(self, locale):
        self.data = tempfile.TemporaryDirectory()
        environment = dict(os.environ, MORVEK_DATA_DIR=self.data.name, MORVEK_LOCALE=locale,
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        environment.pop("QT_QPA_PLATFORM", None)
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

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        self.data.cleanup()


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

        # Each card: a group named by its title, whose heading is the title, with its rows.
        sections = report_sections(locale)
        headings = [n for n in nodes if role(n) == "heading"]
        self.assertEqual([h.name for h in headings], [title for title, _ in sections])
        for heading, (title, rows) in zip(headings, sections):
            card = heading.parent
            self.assertEqual(card.name, title)
            self.assertEqual([n.name for n in walk(card) if n.name != title], rows)

    def test_english(self):
        self.check_language("en")

    def test_japanese(self):
        self.check_language("ja")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
