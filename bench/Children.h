#pragma once

#include <QString>

// Figures taken in a child process of their own, so that one figure's memory
// and warm caches do not disturb the next.
namespace Children {

struct StartUp {
    double ns = 0;         // from just before the process is started to the first idle moment
    double builtNs = 0;    // from the same moment until the main window was built, bills loaded
    qint64 residentKb = 0; // VmRSS at that moment
    int announced = 0;     // reminder lines of the first check
    int bills = 0;         // bills in the table at that moment
};

// Starts the main window in a child process under the offscreen platform, with a
// home folder of its own whose documents folder holds a copy of billsFolder's files
// (none when billsFolder is empty). Throws when the child fails.
StartUp startUp(const QString &billsFolder);

struct Memory {
    qint64 beforeKb = 0;
    qint64 afterKb = 0;
    int bills = 0;
};

// Loads the bills of billsFolder into a bill book in a child process, after a
// warm-up load of warmFolder, and reports VmRSS before and after the load.
Memory memory(const QString &billsFolder, const QString &warmFolder);

// The child's side; argv[1] names the child. Returns the exit code, or -1 when
// the arguments name no child.
int runChild(int argc, char **argv);

} // namespace Children
