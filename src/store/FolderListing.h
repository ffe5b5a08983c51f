#pragma once

#include "util/FileStamp.h"

#include <QList>
#include <QString>

// A "*.duelark" name a listing of a folder gave, with what told its file's version
// then: the inode number from the listing, or, for a file read after it, the stamp
// of that read with the digest of the bytes read. What the folder held when it was
// listed and read, for following its changes from there on.
struct ListedFile {
    QString name;
    FileStamp stamp;
};
using FolderListing = QList<ListedFile>;
