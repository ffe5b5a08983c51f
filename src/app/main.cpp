#include "store/SettingsStore.h"
#include "ui/TfmMain.h"
#include "ui/desktop/DesktopShell.h"
#include "ui/desktop/SingleInstanceGuard.h"
#include "util/AppInfo.h"
#include "util/FileSizeSignal.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    InitAppInfo();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("duelark"));
    QApplication::setDesktopFileName(QStringLiteral("org.duelark.Duelark"));
    // The window hides to the tray; only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstanceGuard guard;
    if (!guard.tryToRun()) {
        guard.activateRunningCopy(QApplication::arguments());
        return 0;
    }

    InstallDesktopShell();
    // The user's own settings file and documents folder.
    SettingsStore settings;
    TfmMain window(AppPlaces{settings, QString()});
    QObject::connect(&guard, &SingleInstanceGuard::activationRequested, &window,
                     [&window] { window.ShowMainWindow1Click(); });
    window.show();
    return QApplication::exec();
}
