#include "ui/desktop/SingleInstanceGuard.h"

#include "util/AppInfo.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray processName(qint64 pid)
{
    QFile comm(pid > 0 ? QStringLiteral("/proc/%1/comm").arg(pid)
                       : QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

enum class LockState { Held, Abandoned, Settling, NoFile };

// QLockFile judges a lock by the process id written in it, and a lock that names no
// process (a copy killed between creating the file and writing it) it honours for
// ever. But the owner of a lock also holds an flock on the file for as long as it
// runs, so a lock file that nobody holds is left over, whatever it says. Only a file
// that is a moment old may still be in the hands of a copy that is just creating it.
LockState judgeLock(const QString &path, QLockFile &lock)
{
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a named pipe in the lock's place must not wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? LockState::Settling : LockState::Held;
    LockState state = LockState::Held;
    struct stat opened {};
    struct stat named {};
    // A folder or a pipe under the lock's name is no lock, and no copy can replace it.
    if (::fstat(fd, &opened) == 0 && !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return LockState::NoFile;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
        ::stat(name.constData(), &named) == 0 && opened.st_ino == named.st_ino &&
        opened.st_dev == named.st_dev) {
        qint64 pid = 0;
        QString host;
        QString app;
        const bool namesLiveCopy = lock.getLockInfo(&pid, &host, &app) && pid > 0 &&
                                   ::kill(pid_t(pid), 0) == 0 && processName(pid) == processName(0);
        if (namesLiveCopy)
            state = LockState::Held;
        else if (::time(nullptr) - opened.st_mtime < 1)
            state = LockState::Settling;
        else
            state = ::unlink(name.constData()) == 0 ? LockState::Abandoned : LockState::Held;
    }
    ::close(fd);
    return state;
}

// Why no lock file can be made in folder, in the system's words: a file that is not
// there, not a folder, not writable, or full.
QString whyNoFileIn(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return qt_error_string(errno);
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("SingleInstanceGuard", "it is not a folder");
    const QByteArray probe = name + "/.duelark-probe-" + QByteArray::number(::getpid());
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return qt_error_string(errno);
    // As many bytes as a lock holds: a full disk may still take a new name.
    const QByteArray bytes(64, '\n');
    QString reason;
    const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
    if (written < 0)
        reason = qt_error_string(errno);
    else if (written < bytes.size())
        reason = qt_error_string(ENOSPC);
    ::close(fd);
    ::unlink(probe.constData());
    return reason.isEmpty() ? QCoreApplication::translate("SingleInstanceGuard",
                                                          "the lock file could not be made")
                            : reason;
}

// Why the socket could not listen at path, from what stands there and Qt's word.
QString whyNoSocketAt(const QString &path, QString error)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISSOCK(info.st_mode))
        return QCoreApplication::translate("SingleInstanceGuard", "%1 is there and is not a socket")
            .arg(path);
    const QString prefix = QStringLiteral("QLocalServer::listen: ");
    if (error.startsWith(prefix))
        error.remove(0, prefix.size());
    return QCoreApplication::translate("SingleInstanceGuard", "the socket %1 cannot be made: %2")
        .arg(path, error);
}

QString guardFolder(const QString &folder)
{
    if (!folder.isEmpty())
        return folder;
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime;
}

// The path of a local socket must fit the few bytes of a socket address. A runtime
// folder too deep for that gets the socket in a private folder of the user's
// temporary folder instead, at a path every copy of the user finds alike.
QString socketPathIn(const QString &folder)
{
    const QString path = folder + QStringLiteral("/duelark.socket");
    if (QFile::encodeName(path).size() < qsizetype(sizeof(sockaddr_un::sun_path)))
        return path;
    const QString shortFolder = QDir::tempPath() + QStringLiteral("/duelark-%1").arg(::getuid());
    const QByteArray name = QFile::encodeName(shortFolder);
    ::mkdir(name.constData(), 0700);
    // Only a folder of this user that nobody else may enter is safe to listen in.
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        return path;
    return shortFolder + QStringLiteral("/duelark.socket");
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &folder, QObject *parent)
    : QObject(parent)
{
    const QString dir = guardFolder(folder);
    m_folder = dir;
    QDir().mkpath(dir);
    m_lockPath = dir + QStringLiteral("/duelark.lock");
    m_socketPath = socketPathIn(dir);
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Only a lock whose owner is gone counts as stale, however old it is.
    m_lock->setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_server)
        m_server->close();
}

SingleInstanceGuard::Verdict SingleInstanceGuard::tryToRun()
{
    // A lock still being created settles within a second; wait a little longer.
    for (int attempt = 0;; ++attempt) {
        if (m_lock->tryLock(0))
            break;
        // Anything but a lock that is there means no lock file can be made at all.
        if (m_lock->error() != QLockFile::LockFailedError)
            return cannotGuard(m_folder, whyNoFileIn(m_folder));
        if (attempt == 50)
            return Verdict::AnotherCopyRuns;
        const LockState state = judgeLock(m_lockPath, *m_lock);
        if (state == LockState::Held)
            return Verdict::AnotherCopyRuns;
        if (state == LockState::NoFile)
            return cannotGuard(m_folder, tr("%1 is there and is not a file").arg(m_lockPath));
        if (state == LockState::Settling)
            QThread::msleep(50);
    }
    // The socket of a copy that crashed may still be there; we own the lock, so it is ours.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::acceptConnection);
    if (!m_server->listen(m_socketPath)) {
        // A later copy could never reach this one, and would end without a word.
        const QString reason = whyNoSocketAt(m_socketPath, m_server->errorString());
        delete m_server;
        m_server = nullptr;
        m_lock->unlock();
        return cannotGuard(QFileInfo(m_socketPath).absolutePath(), reason);
    }
    return Verdict::First;
}

SingleInstanceGuard::Verdict SingleInstanceGuard::cannotGuard(const QString &folder,
                                                              const QString &reason)
{
    //: %1 program name, %2 folder, %3 the reason
    m_problem = tr("%1 cannot start: the folder %2, where it keeps the lock that "
                   "lets only one copy run, cannot be used: %3.")
                    .arg(AppTitle, QDir::toNativeSeparators(folder), reason);
    return Verdict::CannotGuard;
}

bool SingleInstanceGuard::activateRunningCopy(const QStringList &arguments, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(250)) {
            QByteArray message;
            QDataStream out(&message, QIODevice::WriteOnly);
            out << arguments;
            socket.write(message);
            const bool sent = socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            return sent;
        }
        if (deadline.hasExpired())
            return false;
        // The first copy may have taken the lock a moment ago and not be listening yet.
        QThread::msleep(50);
    }
}

void SingleInstanceGuard::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream in(socket->readAll());
            QStringList arguments;
            in >> arguments;
            Q_EMIT activationRequested(arguments);
        });
    }
}
