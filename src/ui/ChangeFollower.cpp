/*
 * Links the folder watch to the book and to the editor's notice line. Changed file names go from
 * the watch to the book, and the problems it returns are shown as one notice; a folder lost or
 * back is announced without involving the book.
 */
#include "ui/ChangeFollower.h"

#include "book/BillBook.h"
#include "store/FolderWatch.h"
#include "ui/BillEditor.h"
#include "ui/HandlerGuard.h"

ChangeFollower::ChangeFollower(BillBook &book, BillEditor &editor, QObject *parent)
    : QObject(parent)
    , m_book(book)
    , m_editor(editor)
{
    m_watch = new FolderWatch(this);
    connect(m_watch, &FolderWatch::filesChanged, this, &ChangeFollower::FolderFilesChanged);
    connect(m_watch, &FolderWatch::folderLost, this, [this](const QString &folder) {
        m_editor.showNotice(QStringLiteral("The folder %1 cannot be read. Changes made there "
                                           "are followed again once it is back.")
                                .arg(folder));
    });
    connect(m_watch, &FolderWatch::folderBack, this, [this](const QString &folder) {
        m_editor.showNotice(
            QStringLiteral("The folder %1 is back; its changes are followed again.").arg(folder));
    });
}

void ChangeFollower::follow(bool on, const QHash<QString, FolderListing> &listed)
{
    // An empty folder list is how following is switched off; the folder names are read from the
    // book at each call.
    m_watch->watch(on ? QStringList{m_book.BillsFolder, m_book.HistoryFolder} : QStringList{},
                   listed);
}

void ChangeFollower::FolderFilesChanged(const QString &folder, const QStringList &names)
{
    // An error raised while the book takes in the changes is reported here and does not travel
    // back into the watch's signal.
    runGuarded([&] {
        const QStringList problems = m_book.FilesChanged(folder, names);
        if (!problems.isEmpty())
            m_editor.showNotice(problems.join(u'\n'));
    });
}
