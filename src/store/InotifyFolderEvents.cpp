#include "store/InotifyFolderEvents.h"

#include "util/NativeFileName.h"

#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// Files created, written in place, renamed in or out, removed; and the folder itself
// going away.
constexpr uint32_t kEvents = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE |
                             IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

InotifyFolderEvents::InotifyFolderEvents(QObject *parent)
    : FolderEvents(parent)
    , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InotifyFolderEvents::takeReported);
}

InotifyFolderEvents::~InotifyFolderEvents()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

bool InotifyFolderEvents::add(const QString &folder)
{
    if (m_fd < 0)
        return false;
    const int wd = ::inotify_add_watch(m_fd, NativeFileName(folder).constData(), kEvents);
    if (wd < 0)
        return false;
    m_folders.insert(wd, folder);
    return true;
}

void InotifyFolderEvents::remove(const QString &folder)
{
    for (auto it = m_folders.begin(); it != m_folders.end(); ++it) {
        if (*it == folder) {
            ::inotify_rm_watch(m_fd, it.key());
            m_folders.erase(it);
            return;
        }
    }
}

void InotifyFolderEvents::takeReported()
{
    if (m_fd < 0)
        return;
    // The names of one read are handed on together, per folder in the order first seen.
    QHash<QString, QStringList> named;
    QStringList order;
    QStringList gone;
    bool overflow = false;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        // Room left for the longest event: the queue was empty, and one more read would
        // only say so.
        const bool drained =
            got <= ssize_t(sizeof buffer) - ssize_t(sizeof(inotify_event) + NAME_MAX + 1);
        for (ssize_t at = 0; at < got;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_Q_OVERFLOW) {
                overflow = true;
                continue;
            }
            const auto folder = m_folders.constFind(event->wd);
            if (folder == m_folders.cend())
                continue; // a watch already given up
            if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                // A folder moved away would otherwise still be followed where it went.
                gone << *folder;
                if (!(event->mask & IN_IGNORED))
                    ::inotify_rm_watch(m_fd, event->wd);
                m_folders.erase(folder);
                continue;
            }
            if (event->len == 0)
                continue;
            QStringList &names = named[*folder];
            if (names.isEmpty())
                order << *folder;
            names << FileNameFromNative(
                QByteArrayView(event->name, qstrnlen(event->name, event->len)));
        }
        if (drained)
            break;
    }
    if (overflow) {
        // What was lost cannot be told apart from what was not: every folder is listed.
        const QStringList folders = m_folders.values();
        for (const QString &folder : folders)
            Q_EMIT folderChanged(folder);
    } else {
        for (const QString &folder : std::as_const(order)) {
            if (!gone.contains(folder))
                Q_EMIT namesChanged(folder, named.value(folder));
        }
    }
    for (const QString &folder : std::as_const(gone))
        Q_EMIT folderGone(folder);
}
