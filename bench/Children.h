#pragma once

#include "ui/Balloons.h"
#include "ui/desktop/SingleInstanceGuard.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Figures taken in a child process of their own, so that one figure's memory
// and warm caches do not disturb the next.
namespace Children {

// What the program's entry sets up around its main window, except that message
// boxes are answered at once with the given answer, errors are collected and
// balloons dropped, so that nothing waits for a user. Made after the application.
class QuietShell {
public:
    explicit QuietShell(int answer);
    // False when another copy holds the single-instance lock.
    bool running() const { return m_running; }

    // The balloon holds only as many lines as fit, so a child counts the announced
    // bills by the day they were stamped with instead.
    class SilentBalloons : public Balloons {
    public:
        void show(const QString &, const QString &, Icon, int) override {}
    };
    SilentBalloons balloons;
    QStringList errors;
    int boxes = 0;

private:
    SingleInstanceGuard m_guard;
    bool m_running = false;
};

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

// The environment of a child that starts the main window under the offscreen
// platform, with root as its home folder: its documents folder gets a copy of
// billsFolder's files and its History folder a copy of historyFolder's (none when
// empty).
QProcessEnvironment windowEnvironment(const QString &root, const QString &billsFolder,
                                      const QString &historyFolder = QString());
// Runs this program with the arguments and returns the words it printed; throws
// when it fails.
QStringList runChildProcess(const QStringList &arguments, const QProcessEnvironment &environment);

// The child's side; argv[1] names the child. Returns the exit code, or -1 when
// the arguments name no child.
int runChild(int argc, char **argv);

} // namespace Children
