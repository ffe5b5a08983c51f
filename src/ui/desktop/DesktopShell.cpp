#include "ui/desktop/DesktopShell.h"

#include "ui/desktop/MessageDialog.h"
#include "util/AppInfo.h"
#include "util/ShellServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QUrl>

namespace {

int showMessageBox(const QString &text, quint16 flags, const QString &caption)
{
    MessageDialog::Icon icon = MessageDialog::NoIcon;
    switch (flags & 0xF0) {
    case MB_ICONQUESTION:
        icon = MessageDialog::Question;
        break;
    case MB_ICONEXCLAMATION:
        icon = MessageDialog::Warning;
        break;
    case 16:
        icon = MessageDialog::Critical;
        break;
    case 64:
        icon = MessageDialog::Information;
        break;
    default:
        break;
    }
    QWidget *parent = QApplication::activeWindow();
    MessageDialog box(caption, text, icon, (flags & 0x0F) == MB_YESNO, parent);
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        box.fitInto(screen->availableGeometry());
    box.exec();
    return box.answer();
}

QString chooseFolder(const QString &prompt, const QString &initialFolder)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), prompt, initialFolder,
                                             QFileDialog::ShowDirsOnly);
}

bool openTarget(const QString &target)
{
    // Hand the address to the desktop's own handler; no shell ever sees it.
    const QUrl url =
        QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl::fromUserInput(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void reportError(const QString &message)
{
    showMessageBox(message, 16, AppTitle);
}

} // namespace

void InstallDesktopShell()
{
    ShellHandlers handlers;
    handlers.messageBox = showMessageBox;
    handlers.chooseFolder = chooseFolder;
    handlers.open = openTarget;
    handlers.reportError = reportError;
    SetShellHandlers(handlers);
}
