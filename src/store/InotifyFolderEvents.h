#pragma once

#include "store/FolderEvents.h"

#include <QHash>

class QSocketNotifier;

// Linux's inotify, which names each entry that changed, so one changed file costs one
// look at that file rather than a listing of thousands. When its queue overflows the
// names are lost, and every folder is reported as changed instead.
class InotifyFolderEvents : public FolderEvents {
    Q_OBJECT
public:
    explicit InotifyFolderEvents(QObject *parent = nullptr);
    ~InotifyFolderEvents() override;

    // False when the system gave no inotify instance (too many in use).
    bool usable() const { return m_fd >= 0; }
    bool namesFiles() const override { return true; }
    bool add(const QString &folder) override;
    void remove(const QString &folder) override;
    void takeReported() override;

private:
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QHash<int, QString> m_folders; // by watch descriptor
};
