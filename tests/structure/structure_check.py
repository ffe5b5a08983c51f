"""What the structure checks share: the files they walk and how they answer."""
import os


def cpp_files(src):
    """Yields (path relative to src with "/" separators, path) of every .h and .cpp file."""
    for root, _dirs, files in os.walk(src):
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                path = os.path.join(root, name)
                yield os.path.relpath(path, src).replace(os.sep, "/"), path


def report(found, heading, all_well):
    """Prints the heading and each place found, or all_well when none; the exit status."""
    if found:
        print(heading)
        print("\n".join(found))
        return 1
    print(all_well)
    return 0
