#!/usr/bin/env python3
"""Checks that every project include under src/ points down the layers.

    include_rule.py SRC_DIR [WIDGET_HEADER_DIR ...]

Each folder has one rank; a file may include its own folder and folders of a
lower rank only. Folders of the core (rank below ui/desktop) need Qt Core
alone: they must not include a header of the Qt modules given as
WIDGET_HEADER_DIR (Gui, Widgets and the other modules of the desktop side). Within a
folder, two file pairs must not include each other, directly or in a ring.
"""
import os
import re
import sys

RANKS = {
    "util": 0,
    "text": 1,
    "i18n": 2,
    "model": 3,
    "store": 4,
    "schedule": 5,
    "reminders": 6,
    "book": 7,
    "ui/desktop": 8,
    "ui/editors": 9,
    "ui/views": 9,
    "ui": 10,
    "app": 11,
}
FIRST_WIDGET_RANK = RANKS["ui/desktop"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def sources(src):
    for root, _dirs, files in os.walk(src):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(root, name)
                yield os.path.relpath(path, src).replace(os.sep, "/")


def widget_header(name, widget_dirs):
    if name.split("/")[0] in ("QtGui", "QtWidgets", "QtSvg", "QtDBus", "QtNetwork"):
        return True
    return any(os.path.isfile(os.path.join(d, name)) for d in widget_dirs)


def unit(path):
    return os.path.splitext(path)[0]


def rings(edges):
    """Each ring of units found by a depth-first walk, as a list of units."""
    found, state = [], {}

    def walk(node, trail):
        state[node] = "open"
        trail.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                found.append(trail[trail.index(nxt):] + [nxt])
            elif nxt not in state:
                walk(nxt, trail)
        trail.pop()
        state[node] = "done"

    for node in sorted(edges):
        if node not in state:
            walk(node, [])
    return found


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    src, widget_dirs = argv[1], argv[2:]
    faults, edges = [], {}
    for path in sources(src):
        folder = os.path.dirname(path)
        if folder not in RANKS:
            faults.append(f"{path}: the folder {folder or '.'} has no rank in {argv[0]}")
            continue
        rank = RANKS[folder]
        with open(os.path.join(src, path), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                where = f"{path}:{number}"
                kind, name = match.groups()
                if kind == "<":
                    if rank < FIRST_WIDGET_RANK and widget_header(name, widget_dirs):
                        faults.append(f"{where}: the core ({folder}) includes <{name}>, which is not Qt Core")
                    continue
                target = os.path.dirname(name)
                if target == folder:
                    if unit(name) != unit(path):
                        edges.setdefault(unit(path), set()).add(unit(name))
                    continue
                if target not in RANKS:
                    faults.append(f'{where}: "{name}" is not in a ranked folder')
                elif RANKS[target] >= rank:
                    faults.append(f'{where}: {folder} (rank {rank}) includes "{name}" '
                                  f"from {target} (rank {RANKS[target]}), which is not below it")
    for ring in rings(edges):
        faults.append("file pairs include each other: " + " -> ".join(ring))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the layer order")
        return 1
    print("every include points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
