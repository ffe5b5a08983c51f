#pragma once

#include "support/RegionalPresets.h"
#include "text/RegionalSettings.h"
#include "util/ShellServices.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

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
    QStringList opened;
    QStringList errors;
    QList<int> answers;          // next answers of message boxes; 0 when empty
    std::function<void()> onBox; // runs while a box is shown, before it is answered
    QStringList folderAnswers;   // next answers of the folder dialog; empty = cancel
    QStringList saveCaptions;
    QStringList saveAnswers; // next answers of the save-file dialog; empty = cancel
    ShellHandlers saved;
};

// Path of a file below tests/fixtures.
QString fixture(const QString &relativePath);
// Writes a text file, creating its folder; returns the path.
QString writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);

} // namespace TestSupport
