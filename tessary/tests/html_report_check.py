#!/usr/bin/env python3
"""Reads tessary-report's HTML page of a collector output full of hostile values with Python's
HTML parser, as a browser would tokenise it, and checks that every value stays text: no element,
attribute or outside request comes from the input, and each value reads back as it was given
(control characters shown as U+FFFD)."""

import html.parser
import json
import os
import subprocess
import sys
import tempfile

program = sys.argv[1]

HOSTILE = [
    "<script>alert(1)</script>",
    "\"><img src=x onerror=alert(1)>",
    "' onmouseover='alert(1)",
    "</style><link rel=stylesheet href=http://example.invalid/x.css>",
    "Tom & Jerry &amp; &lt;b&gt;",
    "bell\x07 escape\x1b[31m next\x85line",
    "<!-- comment --><![CDATA[x]]>",
]

ALLOWED_TAGS = {"html", "head", "meta", "title", "style", "body", "header", "h1", "p", "main",
                "section", "h2", "h3", "dl", "dt", "dd", "ul", "li"}
VOID_TAGS = {"meta"}
ALLOWED_ATTRIBUTES = {"lang", "charset", "http-equiv", "content", "name", "class"}


def shown(value):
    """The value as the page must show it: controls other than tab and line feed as U+FFFD."""
    return "".join("\ufffd" if (ord(c) < 0x20 and c not in "\t\n") or 0x7F <= ord(c) <= 0x9F
                   else c for c in value)


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.tags = []
        self.attributes = []
        self.texts = []
        self.styles = []
        self.problems = []

    def handle_starttag(self, tag, attrs):
        self.tags.append(tag)
        self.attributes += attrs
        if tag not in VOID_TAGS:
            self.open.append(tag)

    def handle_endtag(self, tag):
        if not self.open or self.open[-1] != tag:
            self.problems.append(f"</{tag}> closes {self.open[-1:] or 'nothing'}")
        else:
            self.open.pop()

    def handle_data(self, data):
        (self.styles if self.open and self.open[-1] == "style" else self.texts).append(data)

    def handle_comment(self, data):
        self.problems.append(f"a comment: {data!r}")

    def unknown_decl(self, data):
        self.problems.append(f"a declaration: {data!r}")


def check(condition, message):
    if not condition:
        print("FAIL:", message)
        sys.exit(1)


with tempfile.TemporaryDirectory() as folder:
    document = {
        "os": {"caption": HOSTILE[0], "build": HOSTILE[1], "arch": HOSTILE[2]},
        "cpu": {"name": HOSTILE[3], "cores": 4, "threads": 8, "clock": 3000},
        "gpu": {"name": HOSTILE[4], "driver": HOSTILE[5]},
        "board": {"manufacturer": HOSTILE[6], "product": ""},
        "disks": [{"model": value, "size": 1000000000} for value in HOSTILE],
        "volumes": [{"letter": HOSTILE[1], "size": 2000000000, "free": 1000000000}],
    }
    source = os.path.join(folder, "hostile.json")
    with open(source, "w", encoding="utf-8") as file:
        json.dump(document, file)
    page_file = os.path.join(folder, "report.html")
    environment = dict(os.environ, MORVEK_DATA_DIR=folder)
    run = subprocess.run([program, "--input", source, "--format", "html", "--locale", "ja",
                          "--output", page_file], env=environment, capture_output=True)
    check(run.returncode == 0, f"exit status {run.returncode}: {run.stderr!r}")
    with open(page_file, encoding="utf-8") as file:
        page_text = file.read()

page = Page()
page.feed(page_text)
page.close()

check(page_text.startswith("<!DOCTYPE html>"), "the page starts with its doctype")
check(not page.problems, "; ".join(page.problems))
check(not page.open, f"elements left open: {page.open}")
check(set(page.tags) <= ALLOWED_TAGS, f"unexpected elements: {set(page.tags) - ALLOWED_TAGS}")
names = {name for name, _ in page.attributes}
check(names <= ALLOWED_ATTRIBUTES, f"unexpected attributes: {names - ALLOWED_ATTRIBUTES}")
check(("lang", "ja") in page.attributes, "the page is in the interface language")
style = "".join(page.styles)
check("prefers-color-scheme: dark" in style, "the page has a dark theme")
check("url(" not in style and "@import" not in style, "the style asks for nothing outside")
check(not any((ord(c) < 0x20 and c not in "\t\n") or 0x7F <= ord(c) <= 0x9F for c in page_text),
      "no control characters in the page")

texts = page.texts
for value in HOSTILE:
    expected = shown(value)
    check(any(expected in text for text in texts), f"{value!r} reads back as {expected!r}")
# Each disk is a row of its own: label and size as separate texts.
for value in HOSTILE:
    check(shown(value) in texts, f"the disk {value!r} is a label of its own")
print("ok")
