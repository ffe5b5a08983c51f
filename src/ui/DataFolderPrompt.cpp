#include "ui/DataFolderPrompt.h"

#include "util/AppInfo.h"
#include "util/DataFolders.h"
#include "util/ShellServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace {

// Why a folder that is there cannot be listed or its files opened; empty when it can.
QString whyUnreadable(const QString &path)
{
    if (::access(QFile::encodeName(path).constData(), R_OK | X_OK) == 0)
        return QString();
    return qt_error_string(errno);
}

// A folder that is there but cannot be read would look empty and refuse every save,
// so the user hears of it, with the reason, before another folder is tried or asked for.
bool ensureFolder(const QString &path)
{
    QDir().mkpath(path);
    if (!QFileInfo(path).isDir())
        return false;
    const QString reason = whyUnreadable(path);
    if (reason.isEmpty())
        return true;
    //: %1 folder, %2 the system's reason
    AppMessageBox(QCoreApplication::translate("DataFolderPrompt",
                                              "The folder %1 exists but cannot be read: %2.")
                      .arg(QDir::toNativeSeparators(path), reason),
                  MB_ICONEXCLAMATION);
    return false;
}

} // namespace

QString GetDataFolder(const QString &folderName, const QString &prompt, const QString &base)
{
    QString candidate = FirstDataFolderCandidate(folderName, base);
    if (ensureFolder(candidate))
        return IncludeTrailingPathDelimiter(candidate);

    candidate = IncludeTrailingPathDelimiter(ProgramFolder()) + folderName;
    if (ensureFolder(candidate))
        return IncludeTrailingPathDelimiter(candidate);

    const QString shownPrompt =
        QCoreApplication::translate("DataFolders", prompt.toUtf8().constData());
    if (const QString chosen = ChooseFolder(shownPrompt, candidate); !chosen.isEmpty())
        candidate = chosen;
    return IncludeTrailingPathDelimiter(candidate);
}
