#pragma once

#include "store/FolderEvents.h"

#include <QFileSystemWatcher>

// The portable source: the system says only that a folder changed.
class ListingFolderEvents : public FolderEvents {
    Q_OBJECT
public:
    explicit ListingFolderEvents(QObject *parent = nullptr);

    bool namesFiles() const override { return false; }
    bool add(const QString &folder) override;
    void remove(const QString &folder) override;

private:
    QFileSystemWatcher m_watcher;
};
