#!/usr/bin/env python3
"""Checks every C++ file of the repository against the project's .clang-format.

    check_format.py SOURCE_DIR [CLANG_FORMAT]
"""
import os
import subprocess
import sys


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    root = argv[1]
    tool = argv[2] if len(argv) > 2 else "clang-format"
    files = subprocess.run(["git", "-C", root, "ls-files", "*.cpp", "*.h"], check=True,
                           capture_output=True, text=True).stdout.split()
    bad = []
    for name in files:
        done = subprocess.run([tool, "--dry-run", "--Werror", "--style=file", name], cwd=root,
                              capture_output=True, text=True)
        if done.returncode != 0:
            bad.append(name)
            print(done.stderr.strip())
    for name in bad:
        print(f"not formatted: {name} (clang-format -i {name})")
    if bad:
        return 1
    print(f"{len(files)} files formatted")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
