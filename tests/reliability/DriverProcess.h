#pragma once

#include "ReliabilityValues.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A test root holding the reliability fixture, and the driver run on it in its
// "edit" or "archive" mode: it loads, says "loaded", waits for a line, changes one
// bill and reports what the table holds afterwards.
namespace Reliability {

// Payee 4: monthly, open, in the fixture's bills folder.
inline const QString kMonthly = QStringLiteral("0A1B2C3D4E5F60718293A4B5C6D7E8F4.duelark");

struct TestRoot {
    QTemporaryDir dir;
    QString root = dir.path();

    TestRoot()
    {
        QDir().mkpath(historyFolder(root));
        const QString fixture = QStringLiteral(DUELARK_RELIABILITY_FIXTURE);
        for (const auto &[from, to] :
             {std::pair{fixture + QStringLiteral("/bills"), billsFolder(root)},
              std::pair{fixture + QStringLiteral("/history"), historyFolder(root)}}) {
            for (const QString &name : QDir(from).entryList(QDir::Files))
                QFile::copy(from + u'/' + name, to + name);
        }
    }

    // Every file below the root but the driver's log, by path relative to the root.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> result;
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path == logPath(root))
                continue;
            QFile file(path);
            result.insert(QDir(root).relativeFilePath(path), file.open(QIODevice::ReadOnly)
                                                                 ? file.readAll()
                                                                 : QByteArray("(unreadable)"));
        }
        return result;
    }
};

struct Driver {
    QProcess process;
    QStringList output;

    // prefix: runs the driver through another program (setpriv), empty for none.
    void start(const QStringList &prefix, const QStringList &arguments)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList argv = prefix;
        argv << QStringLiteral(DUELARK_RELIABILITY_DRIVER) << arguments;
        process.start(argv.takeFirst(), argv);
    }

    // Waits for a line starting with the text; true when it came.
    bool waitFor(const QString &start)
    {
        while (true) {
            while (process.canReadLine()) {
                output << QString::fromUtf8(process.readLine()).trimmed();
                if (output.last().startsWith(start))
                    return true;
            }
            if (process.state() == QProcess::NotRunning || !process.waitForReadyRead(30000))
                return false;
        }
    }

    // Lets it go on, waits for the end and keeps the rest of what it said.
    bool finish()
    {
        process.write("go\n");
        process.closeWriteChannel();
        if (!process.waitForFinished(60000))
            return false;
        for (const QByteArray &line : process.readAll().split('\n')) {
            if (!line.isEmpty())
                output << QString::fromUtf8(line).trimmed();
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QString line(const QString &start) const
    {
        for (const QString &l : output) {
            if (l.startsWith(start))
                return l.mid(start.size());
        }
        return QString();
    }
};

} // namespace Reliability
