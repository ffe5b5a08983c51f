#pragma once

#include "support/RegionalPresets.h"
#include "text/RegionalSettings.h"
#include "util/ShellServices.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <thread>

namespace TestSupport {

// Fixes the clock at the given local date and time until the guard goes.
struct FixedClock {
    explicit FixedClock(const QDateTime &at);
    explicit FixedClock(const QDate &day);
    ~FixedClock();
    void set(const QDateTime &at);
    void advanceDays(int days);
    QDateTime now;
};

// Sets the regional settings until the guard goes.
struct RegionalGuard {
    explicit RegionalGuard(const RegionalSettings &settings);
    ~RegionalGuard();
    RegionalSettings saved;
};

// Records every box, dialog and error the core asks for and answers from a queue.
struct FakeShell {
    FakeShell();
    ~FakeShell();
    struct Box {
        QString text;
        quint16 flags;
        QString caption;
        QString detail;
    };
    QList<Box> boxes;
    QStringList folderPrompts;
    // Every box ("box: " and its text), folder dialog ("folder: " and its prompt) and
    // error report ("error: " and its message) in the order they came.
    QStringList asked;
    QStringList opened;
    QStringList errors;
    QList<int> answers;       // next answers of message boxes; 0 when empty
    QList<int> choiceAnswers; // next answers of choice boxes, by place; -1 (Cancel) when empty
    QList<QStringList> choicesOffered; // the choices of each choice box asked
    std::function<void()> onBox;       // runs while a box is shown, before it is answered
    QStringList folderAnswers;         // next answers of the folder dialog; empty = cancel
    QStringList saveCaptions;
    QStringList saveAnswers; // next answers of the save-file dialog; empty = cancel
    ShellHandlers saved;
};

// A named pipe made at path for a reader that must never wait on one. Should the
// reader open it to read all the same, a writer comes at once and hands it bytes, so
// the fault shows in what was read instead of in a test that hangs.
class NamedPipe {
public:
    NamedPipe(const QString &path, const QByteArray &bytes);
    ~NamedPipe();
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;
    bool isValid() const { return m_made; }

private:
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::thread m_writer;
};

// Path of a file below tests/fixtures.
QString fixture(const QString &relativePath);
// Writes a text file, creating its folder; returns the path.
QString writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

} // namespace TestSupport
