#pragma once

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

    static WholeFile read(const QString &path, qint64 maxSize);
};
