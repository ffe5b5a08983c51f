/*
 * Swaps the process-wide clock, regional settings and shell handlers for test doubles, installed
 * by a constructor and undone by the destructor. The regional and shell guards save what was in
 * force and put it back, so nested ones must go in reverse order. The clock and shell lambdas
 * capture this, so such an object has to stay alive and at its address while installed. A named
 * pipe with its own writer thread and a few file helpers complete the set.
 */
#include "support/TestSupport.h"

#include "util/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

FixedClock::FixedClock(const QDateTime &at)
{
    set(at);
}

// Noon is twelve hours from either midnight, so a small shift of the time does not change the day.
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
    // The lambda reads the member at each call, so advanceDays() only has to change now.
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
        asked << QStringLiteral("box: ") + text;
        // The box is recorded before the hook runs and the answer taken after it, so onBox can
        // inspect boxes and still queue the answer.
        if (onBox)
            onBox();
        return answers.isEmpty() ? 0 : answers.takeFirst();
    };
    h.detailedMessageBox = [this](const QString &text, const QString &detail, quint16 flags,
                                  const QString &caption) {
        boxes.append({text, flags, caption, detail});
        asked << QStringLiteral("box: ") + text;
        if (onBox)
            onBox();
        return answers.isEmpty() ? 0 : answers.takeFirst();
    };
    h.choiceBox = [this](const QString &text, const QString &detail, const QStringList &offered,
                         const QString &caption) {
        boxes.append({text, 0, caption, detail});
        asked << QStringLiteral("box: ") + text;
        if (onBox)
            onBox();
        choicesOffered << offered;
        return choiceAnswers.isEmpty() ? -1 : choiceAnswers.takeFirst();
    };
    h.chooseFolder = [this](const QString &prompt, const QString &) {
        folderPrompts << prompt;
        asked << QStringLiteral("folder: ") + prompt;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    };
    // Save dialogs are noted in saveCaptions alone and do not appear in asked.
    h.chooseSaveFile = [this](const QString &caption, const QString &, const QString &) {
        saveCaptions << caption;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    };
    h.open = [this](const QString &target) {
        opened << target;
        return true;
    };
    h.reportError = [this](const QString &message) {
        errors << message;
        asked << QStringLiteral("error: ") + message;
    };
    SetShellHandlers(h);
}

FakeShell::~FakeShell()
{
    SetShellHandlers(saved);
}

NamedPipe::NamedPipe(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = QFile::encodeName(path);
    // Fails if something already exists at path; then no thread starts.
    m_made = ::mkfifo(name.constData(), 0600) == 0;
    if (!m_made)
        return;
    // A reader that looks and closes at once leaves the writer a pipe without a reader.
    ::signal(SIGPIPE, SIG_IGN);
    // Copies of name and bytes, because the thread can outlive the constructor's arguments.
    m_writer = std::thread([this, name, bytes] {
        while (!m_stop) {
            // Opens only while a reader holds the pipe open, or waits to.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            // With O_NONBLOCK the open fails at once while there is no reader, so the loop gets
            // back to m_stop about every 5 ms.
            if (fd < 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            struct stat info {};
            // A file saved over the pipe is left alone.
            const bool pipe = ::fstat(fd, &info) == 0 && S_ISFIFO(info.st_mode);
            if (pipe)
                (void)!::write(fd, bytes.constData(), size_t(bytes.size()));
            ::close(fd);
            // Once: a second helping would spoil what the first one shows.
            return;
        }
    });
}

NamedPipe::~NamedPipe()
{
    // Must come before join(), which would otherwise wait forever for a writer that never met a
    // reader.
    m_stop = true;
    if (m_writer.joinable())
        m_writer.join();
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
    // A file that cannot be opened gives the same empty result as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace TestSupport
