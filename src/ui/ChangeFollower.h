#pragma once

#include "store/FolderListing.h"

#include <QHash>
#include <QObject>

class BillBook;
class BillEditor;
class FolderWatch;

// Follows what other programs (a synchronisation program, another machine) change
// in the two data folders, and tells the user on the editor's notice line.
class ChangeFollower : public QObject {
    Q_OBJECT
public:
    ChangeFollower(BillBook &book, BillEditor &editor, QObject *parent);

    // Follows both data folders, or none. A folder with a listing given starts from
    // it rather than reading the folder again.
    void follow(bool on, const QHash<QString, FolderListing> &listed = {});

private Q_SLOTS:
    // Another program added, replaced or removed files of a data folder.
    void FolderFilesChanged(const QString &folder, const QStringList &names);

private:
    BillBook &m_book;
    BillEditor &m_editor;
    FolderWatch *m_watch = nullptr;
};
