/*
 * Takes measurements in fresh processes of this same program and turns the words they print back
 * into figures. startUp and memory are the parent's side: they name a child in the first argument
 * and let runChildProcess start the program again and split its standard output. runChild is the
 * child's side: it matches that argument and runs startUpChild or memoryChild, which print one
 * line of numbers. Error texts go to stderr, so they do not mix with the figures.
 */
#include "Children.h"

#include "Probes.h"

#include "BenchData.h"

#include "book/BillBook.h"
#include "model/BillTables.h"
#include "store/SettingsStore.h"
#include "ui/Balloons.h"
#include "ui/TfmMain.h"
#include "ui/TrayPresence.h"
#include "ui/desktop/DesktopShell.h"
#include "ui/desktop/SingleInstanceGuard.h"
#include "util/AppInfo.h"
#include "util/Clock.h"
#include "util/ShellServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace Children {

namespace {

const QString kStartUpChild = u"--startup-child"_s;
const QString kMemoryChild = u"--memory-child"_s;

// ---------------------------------------------------------------- start-up child

// Sees every event, so it can tell when the window's first-idle step has run: that
// step is posted to the window when the window is first exposed, and a marker
// posted right after it runs once the step has returned to the loop.
class StartUpApp : public QApplication {
public:
    using QApplication::QApplication;

    // Both tests are made before the event is passed on, because handling it may change what they
    // look at. Until window is set, events just pass through.
    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool windowCall = window && receiver == window && event->type() == QEvent::MetaCall;
        const bool expose =
            window && event->type() == QEvent::Expose && receiver == window->windowHandle();
        if (windowCall)
            ++windowCallDepth;
        const bool result = QApplication::notify(receiver, event);
        if (windowCall)
            --windowCallDepth;
        // Qt also sends an expose event when a window gets hidden, so isExposed is asked once the
        // event is handled; the flag keeps a later exposure from starting a second marker.
        if (expose && !exposed && window->windowHandle()->isExposed()) {
            exposed = true;
            // The window's own event filter has posted its first-idle step by now.
            QTimer::singleShot(0, this, [this] { marker(); });
        }
        return result;
    }

    void marker()
    {
        // Still inside a call to the window (the first-idle step runs the loop
        // itself while it repaints): look again shortly.
        if (windowCallDepth > 0) {
            QTimer::singleShot(1, this, [this] { marker(); });
            return;
        }
        // What the first-idle step left for the loop (the repaint of the cards it
        // changed) belongs to start-up too.
        QCoreApplication::processEvents();
        idleNs = Probes::nowNs();
        QCoreApplication::exit(0);
    }

    QWidget *window = nullptr;
    int windowCallDepth = 0;
    bool exposed = false;
    qint64 idleNs = 0;
};

// Counts the bills that the first check announced. The made-up bills carry a stamp of 40 days ago
// or none, so a stamp of today comes from this run.
int stampedToday(RecordTable &bills)
{
    const double today = Clock::today();
    int stamped = 0;
    // Read in place: moving through the table would make the window follow each bill.
    for (int row = 0; row < bills.RecordCount(); ++row) {
        bills.WithRow(row, [&] {
            if (bills.Fields()[BillTables::LastNotified]->AsDateTime() == today)
                ++stamped;
        });
    }
    return stamped;
}

int startUpChild(int argc, char **argv)
{
    InitAppInfo();
    StartUpApp app(argc, argv);
    QuietShell shell(IDOK);
    if (!shell.running())
        return 2;
    SettingsStore settings;
    TfmMain window(AppPlaces{settings, QString()});
    const qint64 builtNs = Probes::nowNs();
    // The silent balloons and app.window have to be in place before show: balloons of the first
    // check must land in the silent object, and a missed first exposure would leave the loop
    // waiting for the timeout.
    window.findChild<TrayPresence *>()->setBalloons(&shell.balloons);
    app.window = &window;
    window.show();
    // Five minutes, half of what runChildProcess waits for a child to finish, so a stuck start
    // ends here and shows code 3 in the message below.
    QTimer::singleShot(300000, &app, [] { QCoreApplication::exit(3); });
    const int code = QApplication::exec();
    if (code != 0 || !shell.errors.isEmpty()) {
        std::fprintf(stderr, "start-up failed (%d): %s\n", code,
                     shell.errors.join(u"; "_s).toLocal8Bit().constData());
        return 1;
    }
    // startUp reads these five numbers by position, split at single spaces, so a change of format
    // or order has to be made there too.
    std::printf("%lld %lld %lld %d %d\n", static_cast<long long>(app.idleNs),
                static_cast<long long>(builtNs), static_cast<long long>(Probes::residentKb()),
                stampedToday(window.mtBills()), window.mtBills().RecordCount());
    return 0;
}

// ---------------------------------------------------------------- memory child

int memoryChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4)
        return 1;
    {
        // Pages of code and data that any load touches once.
        BillBook warm;
        Probes::pointAt(warm, args.at(3));
        warm.OpenTables();
    }
    BillBook book;
    Probes::pointAt(book, args.at(2));
    // By now the warm book is destroyed and the measured one is built but not loaded, so the
    // difference comes from OpenTables.
    const qint64 before = Probes::residentKb();
    book.OpenTables();
    const qint64 after = Probes::residentKb();
    std::printf("%lld %lld %d\n", static_cast<long long>(before), static_cast<long long>(after),
                book.mtBills.RecordCount());
    return 0;
}

} // namespace

// Without the lock the constructor returns early and installs no handlers, so the caller has to
// test running(). The handlers capture this, so the object must outlive their use.
QuietShell::QuietShell(int answer)
{
    QApplication::setApplicationName(u"duelark"_s);
    QApplication::setApplicationDisplayName(AppTitle);
    QApplication::setDesktopFileName(u"duelark"_s);
    QApplication::setQuitOnLastWindowClosed(false);
    if (m_guard.tryToRun() != SingleInstanceGuard::Verdict::First) {
        std::fputs("another copy holds the single-instance lock, or none can be made\n", stderr);
        return;
    }
    m_running = true;
    InstallDesktopShell();
    ShellHandlers handlers = GetShellHandlers();
    handlers.messageBox = [this, answer](const QString &, quint16, const QString &) {
        ++boxes;
        return answer;
    };
    // The delete question names its bill in a detail text; it is answered the same way.
    handlers.detailedMessageBox = [this, answer](const QString &, const QString &, quint16,
                                                 const QString &) {
        ++boxes;
        return answer;
    };
    handlers.reportError = [this](const QString &message) { errors << message; };
    SetShellHandlers(handlers);
}

QStringList runChildProcess(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // A child that crashes, runs out of time or returns a code other than 0 ends in the same
    // exception; leaving the function destroys the QProcess, which kills a child still running.
    if (!process.waitForStarted(30000) || !process.waitForFinished(600000) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QByteArray err = process.readAllStandardError();
        throw std::runtime_error("bench child failed: " + err.toStdString());
    }
    // Empty output gives a list of one empty word, not an empty list, which is why the callers
    // test the number of words.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed().split(u' ');
}

QProcessEnvironment windowEnvironment(const QString &root, const QString &billsFolder,
                                      const QString &historyFolder)
{
    QDir().mkpath(root + u"/Documents/Duelark"_s);
    QDir().mkpath(root + u"/.config"_s);
    QDir().mkpath(root + u"/.local/share"_s);
    QDir().mkpath(root + u"/run"_s);
    // The XDG rules ask that the runtime folder be open to its owner alone.
    QFile::setPermissions(root + u"/run"_s,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!billsFolder.isEmpty())
        BenchData::copyFolder(billsFolder, root + u"/Documents/Duelark"_s);
    if (!historyFolder.isEmpty())
        BenchData::copyFolder(historyFolder, root + u"/Documents/Duelark/History"_s);

    // The copy keeps the parent's language settings, under which the bill files were written, so
    // the child can read their dates and amounts the same way.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    env.insert(u"HOME"_s, root);
    env.insert(u"XDG_CONFIG_HOME"_s, root + u"/.config"_s);
    env.insert(u"XDG_DATA_HOME"_s, root + u"/.local/share"_s);
    env.insert(u"XDG_RUNTIME_DIR"_s, root + u"/run"_s);
    env.remove(u"XDG_DOCUMENTS_DIR"_s);
    return env;
}

StartUp startUp(const QString &billsFolder)
{
    QTemporaryDir home;
    if (!home.isValid())
        throw std::runtime_error("no temporary folder");
    const QProcessEnvironment env = windowEnvironment(home.path(), billsFolder);

    const qint64 start = Probes::nowNs();
    const QStringList out = runChildProcess({kStartUpChild}, env);
    if (out.size() < 5)
        throw std::runtime_error("start-up child gave no figures");
    StartUp result;
    // On Linux both processes read the same monotonic clock, so their times can be subtracted: a
    // start at 1000 ms and a printed 1450 ms make 450 ms.
    result.ns = double(out.at(0).toLongLong() - start);
    result.builtNs = double(out.at(1).toLongLong() - start);
    result.residentKb = out.at(2).toLongLong();
    result.announced = out.at(3).toInt();
    result.bills = out.at(4).toInt();
    return result;
}

Memory memory(const QString &billsFolder, const QString &warmFolder)
{
    const QStringList out = runChildProcess({kMemoryChild, billsFolder, warmFolder},
                                            QProcessEnvironment::systemEnvironment());
    if (out.size() < 3)
        throw std::runtime_error("memory child gave no figures");
    Memory result;
    result.beforeKb = out.at(0).toLongLong();
    result.afterKb = out.at(1).toLongLong();
    result.bills = out.at(2).toInt();
    return result;
}

int runChild(int argc, char **argv)
{
    if (argc < 2)
        return -1;
    const QString name = QString::fromLocal8Bit(argv[1]);
    if (name == kStartUpChild)
        return startUpChild(argc, argv);
    if (name == kMemoryChild)
        return memoryChild(argc, argv);
    // The children return 0 to 2, so -1 tells the caller that no child was meant.
    return -1;
}

} // namespace Children
