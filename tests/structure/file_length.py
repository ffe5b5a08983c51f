#!/usr/bin/env python3
"""Checks that no source file under SRC_DIR grows past 500 lines.

    file_length.py SRC_DIR

A file that long holds more than one thing; it is split into parts that each say
what they are. The files named in STILL_LONG are being split and are left out
until they are; one that has become short enough is named as such, so that the
list does not outlive its reason.
"""
import os
import sys

LIMIT = 500

# Files below SRC_DIR still longer than LIMIT, each with its own limit for now.
STILL_LONG = {}

SUFFIXES = (".cpp", ".h")


def line_count(path):
    with open(path, "rb") as f:
        return sum(1 for _ in f)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip())
        return 2
    src = sys.argv[1]
    # A wrong path would find no file and pass.
    if not os.path.isdir(src):
        print(f"{src}: no such folder")
        return 2
    too_long = []
    short_now = []
    for root, _dirs, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SUFFIXES):
                continue
            path = os.path.join(root, name)
            relative = os.path.relpath(path, src).replace(os.sep, "/")
            lines = line_count(path)
            limit = STILL_LONG.get(relative, LIMIT)
            if lines > limit:
                too_long.append((relative, lines, limit))
            elif relative in STILL_LONG and lines <= LIMIT:
                short_now.append(relative)
    for path, lines, limit in too_long:
        print(f"{path}: {lines} lines, more than the {limit} it may have")
    for path in short_now:
        print(f"{path}: short enough now; take it out of STILL_LONG")
    if too_long or short_now:
        print(f"{len(too_long) + len(short_now)} file(s) to look at")
        return 1
    print("no file too long")
    return 0


if __name__ == "__main__":
    sys.exit(main())
