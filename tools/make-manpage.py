#!/usr/bin/env python3
"""Writes a game's manual page (section 6, gzip-compressed) in English or German.

    make-manpage.py PROGRAM METAINFO LANG VERSION DATE GAMES OUTPUT.6.gz

GAMES lists every game, comma-separated, for SEE ALSO.

The build runs it for every game and both languages, so all six pages come
from this one source: the name, summary and description from the game's
AppStream file (the text software centres show), the synopsis and options
exactly as `PROGRAM --help` prints them, and the headings and the fixed
paragraphs from the table below.
"""

import gzip
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"

WORDS = {
    "en": {
        "manual": "Games",
        "name": "NAME",
        "synopsis": "SYNOPSIS",
        "description": "DESCRIPTION",
        "playing": "Started without options, {program} opens its window and deals the first round. "
                   "The manual, in German and English, is in the Help menu.",
        "options": "OPTIONS",
        "options_intro": "As \\fB{program} \\-\\-help\\fR prints them:",
        "files": "FILES",
        "settings": "The settings, the players and the high-score list, kept between runs "
                    "(\\fI$HOME/.config/tavolette/\\fR when \\fBXDG_CONFIG_HOME\\fR is not set).",
        "see_also": "SEE ALSO",
    },
    "de": {
        "manual": "Spiele",
        "name": "BEZEICHNUNG",
        "synopsis": "ÜBERSICHT",
        "description": "BESCHREIBUNG",
        "playing": "Ohne Optionen gestartet, öffnet {program} sein Fenster und teilt die erste Runde aus. "
                   "Das Handbuch, auf Deutsch und Englisch, steht im Menü Hilfe.",
        "options": "OPTIONEN",
        "options_intro": "So, wie \\fB{program} \\-\\-help\\fR sie (auf Englisch) ausgibt:",
        "files": "DATEIEN",
        "settings": "Die Einstellungen, die Mitspieler und die Bestenliste, von Lauf zu Lauf aufbewahrt "
                    "(\\fI$HOME/.config/tavolette/\\fR, wenn \\fBXDG_CONFIG_HOME\\fR nicht gesetzt ist).",
        "see_also": "SIEHE AUCH",
    },
}

def escape(text):
    """Text as roff prints it literally: backslashes and hyphens escaped, no line taken for a request."""
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return re.sub(r"^([.'])", r"\\&\1", text, flags=re.M)


def localised(elements, lang):
    """The elements in LANG when there are any, else the untranslated ones."""
    wanted = [e for e in elements if e.get(XML_LANG) == lang]
    return wanted or [e for e in elements if e.get(XML_LANG) is None]


def read_metainfo(path, lang):
    root = ElementTree.parse(path).getroot()
    name = localised(root.findall("name"), lang)[0].text
    summary = localised(root.findall("summary"), lang)[0].text
    paragraphs = [" ".join(p.text.split()) for p in localised(root.find("description").findall("p"), lang)]
    return name, summary, paragraphs


def read_help(program):
    """The usage lines and the options, each option as its name and its text lines."""
    text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    usage, options = [], []
    for line in text.splitlines():
        if line.startswith("Usage: "):
            usage.append(line[len("Usage: "):])
        elif usage and not options and line.startswith(" ") and not line.startswith("  --"):
            usage.append(line.strip())
        elif line.startswith("  --"):
            name, _, rest = line.strip().partition("  ")
            options.append((name, [rest.strip()]))
        elif options and line.strip():
            options[-1][1].append(line)
    return usage, options


def option_entry(name, lines):
    """One option as a tagged paragraph; lines indented deeper than the text (a table of values) keep their layout."""
    flag, _, argument = name.partition(" ")
    out = [".TP", "\\fB%s\\fR%s" % (escape(flag), " \\fI%s\\fR" % escape(argument) if argument else "")]
    text_indent = 23
    prose, table = [], []
    for line in lines:
        indent = len(line) - len(line.lstrip())
        (table if indent > text_indent else prose).append(line.strip())
    out.append(escape(" ".join(prose)))
    if table:
        out += [".RS", ".nf"] + [escape(row) for row in table] + [".fi", ".RE"]
    return out


def manual_page(program, game, metainfo, lang, version, date, games):
    words = WORDS[lang]
    name, summary, paragraphs = read_metainfo(metainfo, lang)
    usage, options = read_help(program)
    page = [
        '.TH %s 6 "%s" "Tavolette %s" "%s"' % (game.upper(), date, version, words["manual"]),
        ".SH " + words["name"],
        "%s \\- %s" % (escape(game), escape("%s: %s" % (name, summary))),
        ".SH " + words["synopsis"],
        ".nf",
    ]
    page += [escape(line) for line in usage]
    page += [".fi", ".SH " + words["description"]]
    for paragraph in paragraphs:
        page += [".PP", escape(paragraph)]
    page += [".PP", words["playing"].format(program="\\fB%s\\fR" % game)]
    page += [".SH " + words["options"], words["options_intro"].format(program=game)]
    for option, lines in options:
        page += option_entry(option, lines)
    page += [".SH " + words["files"], ".TP", "\\fI$XDG_CONFIG_HOME/tavolette/\\fR", words["settings"]]
    others = ["\\fB%s\\fR(6)" % other for other in games if other != game]
    page += [".SH " + words["see_also"], ", ".join(others)]
    return "\n".join(page) + "\n"


def main(argv):
    if len(argv) != 8:
        sys.exit(__doc__)
    program, metainfo, lang, version, date, games, output = argv[1:]
    game = os.path.basename(program)
    text = manual_page(program, game, metainfo, lang, version, date, games.split(","))
    # No name or time in the gzip header, so the same page gives the same file.
    with open(output, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0, compresslevel=9) as out:
        out.write(text.encode("utf-8"))


if __name__ == "__main__":
    main(sys.argv)
