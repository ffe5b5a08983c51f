#include "ui/desktop/DesktopShell.h"

#include "util/AppInfo.h"
#include "util/ShellServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

namespace {

int showMessageBox(const QString &text, quint16 flags, const QString &caption)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(text);
    switch (flags & 0xF0) {
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case 16:
        box.setIcon(QMessageBox::Critical);
        break;
    case 64:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    if ((flags & 0x0F) == MB_YESNO) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Ok:
        return IDOK;
    default:
        return (flags & 0x0F) == MB_YESNO ? IDNO : IDCANCEL;
    }
}

QString chooseFolder(const QString &prompt, const QString &initialFolder)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), prompt, initialFolder,
                                             QFileDialog::ShowDirsOnly);
}

bool openTarget(const QString &target)
{
    // Hand the address to the desktop's own handler; no shell ever sees it.
    const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target)
                                               : QUrl::fromUserInput(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void reportError(const QString &message)
{
    QMessageBox::critical(QApplication::activeWindow(), AppTitle, message);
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
