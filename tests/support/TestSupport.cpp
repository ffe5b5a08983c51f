#include "support/TestSupport.h"

#include "util/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace TestSupport {

FixedClock::FixedClock(const QDateTime &at)
{
    set(at);
}

FixedClock::FixedClock(const QDate &day)
{
    set(QDateTime(day, QTime(12, 0)));
}

FixedClock::~FixedClock()
{
    Clock::reset();
}

void FixedClock::set(const QDateTime &at)
{
    now = at;
    Clock::setNow([this] { return now; });
}

void FixedClock::advanceDays(int days)
{
    now = now.addDays(days);
}

RegionalGuard::RegionalGuard(const RegionalSettings &settings)
    : saved(RegionalSettings::current())
{
    RegionalSettings::setCurrent(settings);
}

RegionalGuard::~RegionalGuard()
{
    RegionalSettings::setCurrent(saved);
}

FakeShell::FakeShell()
    : saved(GetShellHandlers())
{
    ShellHandlers h;
    h.messageBox = [this](const QString &text, quint16 flags, const QString &caption) {
        boxes.append({text, flags, caption, QString()});
        if (onBox)
            onBox();
        return answers.isEmpty() ? 0 : answers.takeFirst();
    };
    h.detailedMessageBox = [this](const QString &text, const QString &detail, quint16 flags,
                                  const QString &caption) {
        boxes.append({text, flags, caption, detail});
        if (onBox)
            onBox();
        return answers.isEmpty() ? 0 : answers.takeFirst();
    };
    h.chooseFolder = [this](const QString &prompt, const QString &) {
        folderPrompts << prompt;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    };
    h.chooseSaveFile = [this](const QString &caption, const QString &, const QString &) {
        saveCaptions << caption;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    };
    h.open = [this](const QString &target) {
        opened << target;
        return true;
    };
    h.reportError = [this](const QString &message) { errors << message; };
    SetShellHandlers(h);
}

FakeShell::~FakeShell()
{
    SetShellHandlers(saved);
}

QString fixture(const QString &relativePath)
{
    return QStringLiteral(DUELARK_FIXTURES_DIR "/") + relativePath;
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace TestSupport
