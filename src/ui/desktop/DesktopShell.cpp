/*
 * Gives the program's core its desktop dialogs and its way to open files and addresses.
 * InstallDesktopShell() gathers the functions above it into one ShellHandlers and registers them
 * together. The message functions translate classic flags into a MessageDialog, run it modally and
 * translate its answer back, while the file functions go straight to Qt's own dialogs. Dialogs
 * take the active window as their parent.
 */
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

// The classic flags and answers live only at this edge; the box works with Qt's kinds.
QMessageBox::Icon iconOf(quint16 flags)
{
    // Icon and button kind share one number, so the icon bits are masked out first; comparing the
    // whole value would fail as soon as a button type is set too.
    switch (flags & MB_ICONMASK) {
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Whatever is not Yes, No or OK becomes IDCANCEL. That includes an OK box closed by its title bar,
// since MessageDialog then keeps Cancel as its answer.
int classicAnswer(QDialogButtonBox::StandardButton answer)
{
    switch (answer) {
    case QDialogButtonBox::Yes:
        return IDYES;
    case QDialogButtonBox::No:
        return IDNO;
    case QDialogButtonBox::Ok:
        return IDOK;
    default:
        return IDCANCEL;
    }
}

int showDetailedMessageBox(const QString &text, const QString &detail, quint16 flags,
                           const QString &caption)
{
    // Only MB_YESNO gives two buttons; any other button type in the flags is shown with OK alone.
    const QDialogButtonBox::StandardButtons buttons =
        (flags & MB_TYPEMASK) == MB_YESNO ? QDialogButtonBox::Yes | QDialogButtonBox::No
                                          : QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok);
    // Null when none of the program's windows is active; the box then has no parent and is placed
    // on the primary screen.
    QWidget *parent = QApplication::activeWindow();
    MessageDialog box(caption, text, iconOf(flags), buttons, parent);
    box.setDetail(detail);
    // fitInto() measures the finished box, so it has to come after the texts are set and before
    // exec() shows it.
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        box.fitInto(screen->availableGeometry());
    box.exec();
    // The result of exec() would not do: closing the box makes it 0, while answer() then still
    // holds No or Cancel.
    return classicAnswer(box.answer());
}

int showMessageBox(const QString &text, quint16 flags, const QString &caption)
{
    return showDetailedMessageBox(text, QString(), flags, caption);
}

int showChoiceBox(const QString &text, const QString &detail, const QStringList &choices,
                  const QString &caption)
{
    QWidget *parent = QApplication::activeWindow();
    // NoButton leaves the button row empty for setChoices(), which adds the choices and a Cancel
    // of its own.
    MessageDialog box(caption, text, QMessageBox::Warning, QDialogButtonBox::NoButton, parent);
    box.setChoices(choices);
    box.setDetail(detail);
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        box.fitInto(screen->availableGeometry());
    box.exec();
    return box.choice();
}

QString chooseFolder(const QString &prompt, const QString &initialFolder)
{
    // Cancelling gives an empty string, here and in chooseSaveFile().
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), prompt, initialFolder,
                                             QFileDialog::ShowDirsOnly);
}

QString chooseSaveFile(const QString &caption, const QString &suggestedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggestedPath,
                                        filter);
}

bool openTarget(const QString &target)
{
    // Hand the address to the desktop's own handler; no shell ever sees it.
    const QUrl url =
        QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl::fromUserInput(target);
    // A target that exists on disk, also relative to the working directory, was taken as a file;
    // anything else was read as typed input, where a bare host name gets a scheme. True means the
    // desktop accepted the request, not that a window opened.
    return url.isValid() && QDesktopServices::openUrl(url);
}

void reportError(const QString &message)
{
    showMessageBox(message, MB_ICONERROR, AppTitle);
}

} // namespace

void InstallDesktopShell()
{
    ShellHandlers handlers;
    handlers.messageBox = showMessageBox;
    handlers.detailedMessageBox = showDetailedMessageBox;
    handlers.choiceBox = showChoiceBox;
    handlers.chooseFolder = chooseFolder;
    handlers.chooseSaveFile = chooseSaveFile;
    handlers.open = openTarget;
    handlers.reportError = reportError;
    SetShellHandlers(handlers);
}
