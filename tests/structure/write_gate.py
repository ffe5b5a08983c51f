#!/usr/bin/env python3
"""Checks that nothing under src/ writes a file except through the places made for it.

    write_gate.py SRC_DIR

Every write into the bills and history folders goes through the data folders' gate
(store/DataFolderGate), which refuses a path that leads out of its folder. The few
other writers each own a place outside the data folders. Any other file that opens a
file for writing, renames, links or removes one, or calls the writers below the gate
directly, fails this check with the line that does it.
"""
import re
import sys

import structure_check

# The files that may write, and what each writes.
ALLOWED = {
    "util/AtomicFileBatch.cpp": "the whole-file replacement every writer uses",
    "util/AtomicFileBatch.h": "the whole-file replacement every writer uses",
    "util/Trash.cpp": "the desktop trash, reached through the gate for data files",
    "util/Trash.h": "the desktop trash, reached through the gate for data files",
    "store/DataFolderGate.cpp": "the one way into the bills and history folders",
    "store/DataFolderGate.h": "the one way into the bills and history folders",
    "store/IniFile.cpp": "saving an INI text, used for the settings file only",
    "store/IniFile.h": "saving an INI text, used for the settings file only",
    "store/SettingsStore.cpp": "the settings file in the configuration folder",
    "ui/ExportFile.cpp": "files the user chose to export to",
    "ui/ExportFile.h": "files the user chose to export to",
    "ui/desktop/SingleInstanceGuard.cpp": "the lock in the runtime folder",
    "ui/desktop/LoginStart.cpp": "the user's login autostart entry",
}

WRITES = [
    (re.compile(r"\bQSaveFile\b"), "QSaveFile"),
    (re.compile(r"QIODevice::(WriteOnly|ReadWrite|Append|Truncate)\b"), "a file opened to write"),
    (re.compile(r"\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND)\b"), "a file opened to write"),
    (re.compile(r"(?<![\w.>])::\s*(rename|renameat2?|unlink|unlinkat|link|linkat|symlink|"
                r"symlinkat|remove|truncate|ftruncate)\s*\("), "a name renamed, linked or removed"),
    (re.compile(r"\bstd::rename\s*\("), "a name renamed"),
    (re.compile(r"\bf?open\s*\([^;]*\"[wa]"), "a file opened to write"),
    (re.compile(r"\bQFile::(rename|remove|copy|link|moveToTrash)\b"), "QFile changing names"),
    (re.compile(r"\.\s*(rename|link|moveToTrash|removeRecursively)\s*\("),
     "a file or folder object changing names"),
    (re.compile(r"\b(replaceAtOnce|replaceFile|trySave)\s*\("), "a writer below the gate"),
    (re.compile(r"\.\s*save\s*\(\s*[^)\s]"), "an INI text saved to a path"),
    (re.compile(r"(?<!DataFolderGate::)\b(MoveToTrash|RestoreFromTrash)\s*\("),
     "the trash, not through the gate"),
]

# What a comment or a text literal says is not code.
COMMENT = re.compile(r"//.*$")
LITERAL = re.compile(r'"(?:\\.|[^"\\])*"')


def code_lines(path):
    in_block = False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if in_block:
                if "*/" not in line:
                    continue
                line = line.split("*/", 1)[1]
                in_block = False
            if "/*" in line:
                before, _, after = line.partition("/*")
                if "*/" in after:
                    line = before + after.split("*/", 1)[1]
                else:
                    line = before
                    in_block = True
            yield number, line


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    src = sys.argv[1]
    found = []
    for relative, path in structure_check.cpp_files(src):
        if relative in ALLOWED:
            continue
        for number, line in code_lines(path):
            text = COMMENT.sub("", line)
            # The fopen mode is a literal: look for it before literals go.
            for pattern, what in WRITES:
                probe = text if "open" in pattern.pattern else LITERAL.sub('""', text)
                if pattern.search(probe):
                    found.append(f"{relative}:{number}: {what}: {line.strip()}")
    return structure_check.report(
        found,
        "These lines write files outside the places made for it; a write into the "
        "bills or history folder goes through store/DataFolderGate:",
        f"No file under {src} writes except {', '.join(sorted(ALLOWED))}.",
    )


if __name__ == "__main__":
    sys.exit(main())
