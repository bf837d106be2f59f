#!/usr/bin/env python3
"""Checks that every shipped translation is complete and keeps its key letters apart.

Runs lupdate over src/ and tools/ into copies of translations/lexicard_*.ts (the shipped
files stay as they are), then fails when, in any shipped language:
  - a source text has no finished translation, or its translation drops or adds a %N;
  - two texts of one translation context (one window, or one menu) mark the same key
    letter with '&'; the English source texts are checked the same way.
Run by the tests, or by hand: tools/check-translations.py [--lupdate PATH]
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
# The options the build's lexicard_lupdate target gives lupdate.
LUPDATE_OPTIONS = ["-locations", "none", "-no-obsolete", "-extensions", "cpp,h"]
PLACEHOLDER = re.compile(r"%(\d+)")


def key_letter(text):
    """The letter after a single '&' ('&&' is a literal ampersand), or None."""
    i = 0
    while i < len(text) - 1:
        if text[i] == "&":
            if text[i + 1] == "&":
                i += 2
                continue
            return text[i + 1].casefold()
        i += 1
    return None


def messages(ts_path):
    """(context, source, comment, [translations], finished) for every live message."""
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            comment = message.findtext("comment")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            if translation is None:
                texts = []
            elif message.get("numerus") == "yes":
                texts = [f.text or "" for f in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""]
            finished = kind != "unfinished" and texts and all(texts)
            yield name, source, comment, texts, finished


def collisions(label, by_context):
    problems = []
    for context, texts in sorted(by_context.items()):
        seen = {}
        for text in sorted(set(texts)):
            letter = key_letter(text)
            if letter is None:
                continue
            if letter in seen:
                problems.append(f'{label}: {context}: key letter "{letter}" both in '
                                f'"{seen[letter]}" and "{text}"')
            else:
                seen[letter] = text
    return problems


def check(lupdate, ts_files):
    problems = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts in ts_files:
            copy = os.path.join(work, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, *LUPDATE_OPTIONS, "src", "tools", "-ts", *copies],
                             cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            return [f"lupdate failed:\n{run.stdout}"]
        english = {}
        for copy in copies:
            name = os.path.basename(copy)
            translated = {}
            for context, source, comment, texts, finished in messages(copy):
                english.setdefault(context, []).append(source)
                what = f'{name}: {context}: "{source}"' + (f" ({comment})" if comment else "")
                if not finished:
                    problems.append(f"{what}: not translated")
                    continue
                wanted = set(PLACEHOLDER.findall(source))
                for text in texts:
                    if set(PLACEHOLDER.findall(text)) != wanted:
                        problems.append(f'{what}: the translation "{text}" has other %N '
                                        f"than the source")
                translated.setdefault(context, []).extend(texts)
            problems += collisions(name, translated)
        problems += collisions("English", english)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", default="/usr/lib/qt6/bin/lupdate")
    args = parser.parse_args()
    ts_files = sorted(glob.glob(os.path.join(ROOT, "translations", "lexicard_*.ts")))
    if not ts_files:
        print("no translations/lexicard_*.ts found", file=sys.stderr)
        return 1
    problems = check(args.lupdate, ts_files)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} translation problem(s); update with the lexicard_lupdate target "
              "and translate in Qt Linguist", file=sys.stderr)
        return 1
    print(f"{len(ts_files)} translations complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
