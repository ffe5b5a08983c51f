#!/usr/bin/env python3
"""Checks that nothing below the window layer asks the user anything.

    questions_below_ui.py SRC_DIR

The core returns what it found and the window asks: a box or a dialog opened in the
middle of an operation runs an event loop of its own, in which timers and folder
reports would run halfway through that operation. So below src/ui and src/app no
code calls the program's boxes and dialogs, and none runs an event loop. The shell
services themselves (util/ShellServices) only hand the question on to the window's
handlers; they are where these names are defined.
"""
import re
import sys

from structure_check import cpp_files, report

WINDOW_LAYERS = ("ui/", "app/")
DEFINED_HERE = ("util/ShellServices.h", "util/ShellServices.cpp")

ASKING = re.compile(
    r"\b(AppMessageBox|AppMessageBoxWithDetail|AppChoiceBox|ChooseFolder|ChooseSaveFile|"
    r"ReportError)\s*\("
    r"|\b(QEventLoop|QMessageBox|QDialog|QFileDialog|QInputDialog)\b"
    r"|\bprocessEvents\s*\("
    r"|(\.|->|::)exec\s*\("
    r"|\bGetShellHandlers\s*\(\s*\)\s*\.\s*(messageBox|detailedMessageBox|choiceBox|"
    r"chooseFolder|chooseSaveFile|reportError)\b"
)


def code_of(line):
    """The line without a comment at its end (strings are not looked into)."""
    return line.split("//", 1)[0]


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip())
        return 2
    found = []
    for rel, path in cpp_files(sys.argv[1]):
        if rel.startswith(WINDOW_LAYERS) or rel in DEFINED_HERE:
            continue
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                if ASKING.search(code_of(line)):
                    found.append(f"{rel}:{number}: {line.strip()}")
    return report(
        found,
        "code below the window layer asks the user or runs an event loop:",
        "nothing below the window layer asks the user",
    )


if __name__ == "__main__":
    sys.exit(main())
