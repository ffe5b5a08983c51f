#pragma once

#include "support/TestSupport.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

// Registers the test's built-in language files (tests/fixtures/i18n/builtin), compiled
// with rcc at run time, as the program's resources under ":/lng/". The program itself
// ships none. Returns an error text, empty on success.
inline QString registerBuiltinLanguages()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        return QStringLiteral("no temporary folder");
    const QString rcc =
        QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
    const QString output = dir.filePath(QStringLiteral("builtin.rcc"));
    QProcess process;
    process.start(rcc, {QStringLiteral("--binary"), QStringLiteral("-o"), output,
                        TestSupport::fixture(QStringLiteral("i18n/builtin/builtin.qrc"))});
    if (!process.waitForFinished() || process.exitCode() != 0)
        return rcc + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError()) +
               process.errorString();
    if (!QResource::registerResource(output))
        return QStringLiteral("cannot register ") + output;
    // Qt frees a registered resource only when it is unregistered; do so at the end.
    static const struct Unregister {
        QString path;
        ~Unregister() { QResource::unregisterResource(path); }
    } unregister{output};
    return QString();
}
