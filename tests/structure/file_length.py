#!/usr/bin/env python3
"""Checks that no source file under the folders named below grows past its limit.

    file_length.py SRC_DIR

A file that long holds more than one thing; it is split into parts that each say
what they are. Only the folders listed here are held to it so far; the others are
split first and then join the list.
"""
import os
import sys

# Folder below SRC_DIR (with its sub-folders) and the most lines a file there may have.
LIMITS = {
    "ui": 500,
}

SUFFIXES = (".cpp", ".h")


def line_count(path):
    with open(path, "rb") as f:
        return sum(1 for _ in f)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip())
        return 2
    src = sys.argv[1]
    too_long = []
    for folder, limit in LIMITS.items():
        # A wrong path would find no file and pass.
        if not os.path.isdir(os.path.join(src, folder)):
            print(f"{os.path.join(src, folder)}: no such folder")
            return 2
        for root, _dirs, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                if not name.endswith(SUFFIXES):
                    continue
                path = os.path.join(root, name)
                lines = line_count(path)
                if lines > limit:
                    too_long.append((os.path.relpath(path, src), lines, limit))
    for path, lines, limit in too_long:
        print(f"{path}: {lines} lines, more than the {limit} a file in its folder may have")
    if too_long:
        print(f"{len(too_long)} file(s) too long")
        return 1
    print("no file too long")
    return 0


if __name__ == "__main__":
    sys.exit(main())
