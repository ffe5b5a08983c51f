#pragma once

#include "util/FileStamp.h"

#include <QByteArray>
#include <QString>

// Reads a small file in one piece, with as few calls into the system as the
// platform allows: loading thousands of bill files is mostly the cost of opening them.
struct WholeFile {
    enum Status {
        Ok,
        Missing,    // gone, or never there
        NotRegular, // a folder, a named pipe, a device, a socket: never read
        TooLarge,   // larger than the limit asked for
        Failed      // could not be opened or read
    };
    Status status = Ok;
    QByteArray bytes;
    QString error; // for NotRegular and Failed
    // The file as it was opened, for telling later whether it changed since; the
    // digest is left to the caller.
    FileStamp stamp;

    static WholeFile read(const QString &path, qint64 maxSize);

    // A folder held open while many of its files are read, so that the system
    // finds each by its name alone rather than walking the whole path again.
    class Folder {
    public:
        // path ends with a separator, as the data folders do.
        explicit Folder(const QString &path);
        ~Folder();
        Folder(const Folder &) = delete;
        Folder &operator=(const Folder &) = delete;
        const QString &path() const { return m_path; }

    private:
        friend struct WholeFile;
        QString m_path;
        int m_fd = -1; // -1 where the folder could not be opened or the platform has none
    };
    // As read(folder.path() + name, maxSize); name is a name the folder's listing gave.
    static WholeFile readIn(const Folder &folder, const QString &name, qint64 maxSize);
};
