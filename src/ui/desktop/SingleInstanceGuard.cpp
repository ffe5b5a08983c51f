#include "ui/desktop/SingleInstanceGuard.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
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

enum class LockState { Held, Abandoned, Settling };

// QLockFile judges a lock by the process id written in it, and a lock that names no
// process (a copy killed between creating the file and writing it) it honours for
// ever. But the owner of a lock also holds an flock on the file for as long as it
// runs, so a lock file that nobody holds is left over, whatever it says. Only a file
// that is a moment old may still be in the hands of a copy that is just creating it.
LockState judgeLock(const QString &path, QLockFile &lock)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? LockState::Settling : LockState::Held;
    LockState state = LockState::Held;
    struct stat opened {};
    struct stat named {};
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

bool SingleInstanceGuard::tryToRun()
{
    // A lock still being created settles within a second; wait a little longer.
    for (int attempt = 0;; ++attempt) {
        if (m_lock->tryLock(0))
            break;
        if (m_lock->error() != QLockFile::LockFailedError || attempt == 50)
            return false;
        const LockState state = judgeLock(m_lockPath, *m_lock);
        if (state == LockState::Held)
            return false;
        if (state == LockState::Settling)
            QThread::msleep(50);
    }
    // The socket of a copy that crashed may still be there; we own the lock, so it is ours.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::acceptConnection);
    m_server->listen(m_socketPath);
    return true;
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
