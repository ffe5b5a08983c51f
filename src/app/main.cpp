#include "store/SettingsStore.h"
#include "ui/TfmMain.h"
#include "ui/desktop/DesktopShell.h"
#include "ui/desktop/SingleInstanceGuard.h"
#include "util/AppInfo.h"
#include "util/FileSizeSignal.h"
#include "util/ShellServices.h"

#include <QApplication>

#include <cstdio>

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
    switch (guard.tryToRun()) {
    case SingleInstanceGuard::Verdict::First:
        break;
    case SingleInstanceGuard::Verdict::AnotherCopyRuns:
        guard.activateRunningCopy(QApplication::arguments());
        return 0;
    case SingleInstanceGuard::Verdict::CannotGuard:
        // Ending without a word would look like a copy that is already running.
        std::fprintf(stderr, "%s\n", guard.problem().toLocal8Bit().constData());
        InstallDesktopShell();
        AppMessageBox(guard.problem(), MB_ICONERROR);
        return 1;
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
