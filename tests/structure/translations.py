#!/usr/bin/env python3
"""Checks the interface's translations against the code.

    translations.py LUPDATE SRC_DIR TRANSLATIONS_DIR [LUPDATE OPTIONS ...]

Fails when a translation file is out of date (lupdate, run as the update target runs
it, would change it), when a shipped language has a text that is unfinished or empty,
when a translation drops or adds a placeholder (%1 … %9) of its source text, or when a
language has no language file for the About box (lng/<code>.lng).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from structure_check import report

PLACEHOLDER = re.compile(r"%L?([1-9])")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def out_of_date(lupdate, src, ts_path, options):
    """Whether lupdate would change the file."""
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, os.path.basename(ts_path))
        shutil.copyfile(ts_path, copy)
        subprocess.run([lupdate, *options, src, "-ts", copy], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(copy, "rb") as a, open(ts_path, "rb") as b:
            return a.read() != b.read()


def problems_of(ts_path):
    """(source text, what is wrong) of every message that is not finished."""
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            where = f"{name}: \"{source}\""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                found.append(f"{where} is {kind}")
                continue
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            if any(not (form or "").strip() for form in forms):
                found.append(f"{where} has an empty translation")
                continue
            for form in forms:
                if placeholders(form) != placeholders(source):
                    found.append(f"{where}: \"{form}\" does not use the same placeholders")
    return found


def main():
    if len(sys.argv) < 4:
        print(__doc__.strip().splitlines()[2].strip())
        return 2
    lupdate, src, translations, options = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    found = []
    ts_files = sorted(f for f in os.listdir(translations) if f.endswith(".ts"))
    if not ts_files:
        found.append(f"{translations}: no translation files")
    for name in ts_files:
        path = os.path.join(translations, name)
        if out_of_date(lupdate, src, path, options):
            found.append(f"{name}: out of date with the code "
                         "(cmake --build build --target update_translations)")
        found += [f"{name}: {p}" for p in problems_of(path)]
        code = name[len("duelark_"):-len(".ts")].lower().replace("_", "-")
        if not os.path.isfile(os.path.join(translations, "lng", code + ".lng")):
            found.append(f"{name}: no language file lng/{code}.lng for the About box")
    return report(found, "Translations that do not match the code or are not finished:",
                  f"{len(ts_files)} translation files up to date and finished")


if __name__ == "__main__":
    sys.exit(main())
