#pragma once

#include <QList>
#include <QString>

// A "*.duelark" name a listing of a folder gave, with its inode number: what the
// folder held when it was listed, for following its changes from there on.
struct ListedFile {
    QString name;
    quint64 inode = 0;
};
using FolderListing = QList<ListedFile>;
