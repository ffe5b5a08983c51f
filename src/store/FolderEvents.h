#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// What the system tells about changes in watched folders. Where it names the files
// that changed, only those need a look; where it can only say that a folder changed,
// the folder has to be listed again.
class FolderEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether namesChanged is given; otherwise only folderChanged is.
    virtual bool namesFiles() const = 0;
    // Starts following a folder (ending with a separator); false when it cannot be followed.
    virtual bool add(const QString &folder) = 0;
    virtual void remove(const QString &folder) = 0;
    // Hands on at once what the system has already reported but the event loop has not
    // yet delivered.
    virtual void takeReported() {}

Q_SIGNALS:
    // Entries of folder that were created, written, renamed or removed.
    void namesChanged(const QString &folder, const QStringList &names);
    // Something in folder changed, or the reports were lost: only a listing tells what.
    void folderChanged(const QString &folder);
    // The folder itself was removed or moved away; it is no longer followed.
    void folderGone(const QString &folder);
};
