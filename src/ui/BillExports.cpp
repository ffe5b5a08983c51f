/*
 * Writes the bills out as files: the history as CSV and the coming due dates as a calendar, either
 * to a path the user picks or to a calendar kept in the bills folder. The two exports on request
 * run straight through: ask for a path, build the bytes, write them, then tell the result. The
 * kept calendar instead follows changes through a single-shot timer, and its paths meet in
 * writeKeptCalendar, which decides whether a write is needed. They share the on/off flag, the
 * timer and a flag that keeps a repeated failure quiet.
 */
#include "ui/BillExports.h"

#include "book/BillBook.h"
#include "book/BillCalendar.h"
#include "book/HistoryCsv.h"
#include "store/DataFolderGate.h"
#include "ui/ExportFile.h"
#include "util/AppError.h"
#include "util/Clock.h"
#include "util/ShellServices.h"
#include "util/WholeFile.h"

#include <QDir>

namespace {

// The product is computed as int before it is widened: 268,435,456 fits, but a total of 2^31 or
// more would need a qint64 factor.
constexpr qint64 kMostCalendarBytes = 256 * 1024 * 1024;
const QString kCalendarFileName = QStringLiteral("duelark.ics");

// A sentence of its own below the first, when there is anything to say.
QString noteBelow(const QString &note)
{
    return note.isEmpty() ? QString() : QStringLiteral("\n\n") + note;
}

} // namespace

BillExports::BillExports(BillBook &book, QObject *parent)
    : QObject(parent)
    , m_book(book)
{
    m_calendarLater.setSingleShot(true);
    m_calendarLater.setInterval(kCalendarPauseMs);
    // The timer fires from the event loop, where no caller could catch an AppError, so it is
    // reported here.
    connect(&m_calendarLater, &QTimer::timeout, this, [this] {
        try {
            writeKeptCalendar();
        } catch (const AppError &error) {
            ReportError(error.message());
        }
    });
}

// The two-argument arg fills both places in one pass, so a path that itself contains "%2" is shown
// unchanged.
QString BillExports::unableToWrite(const QString &path, const QString &error)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (error.isEmpty())
        return tr("Unable to write to %1").arg(shown);
    //: %1 file, %2 the system's reason
    return tr("Unable to write to %1\n\n%2").arg(shown, error);
}

bool BillExports::write(const QString &path, const QByteArray &bytes)
{
    QString error;
    if (WriteExportFile(path, bytes, &error))
        return true;
    ReportError(unableToWrite(path, error));
    return false;
}

void BillExports::exportHistoryCsv()
{
    const QString path = ChooseSaveFile(
        tr("Export history as CSV"), QDir::homePath() + QStringLiteral("/duelark-history.csv"),
        tr("CSV files") + QStringLiteral(" (*.csv);;") + tr("All files") + QStringLiteral(" (*)"));
    if (path.isEmpty())
        return;
    // The history is read from its folder the first time it is needed.
    if (!m_book.mtHistory.Active())
        m_book.OpenHistory();
    int emptied = 0;
    const QByteArray csv = HistoryCsv::build(m_book.mtHistory, &emptied);
    // write has already reported a failure, so returning here only skips the success message.
    if (!write(path, csv))
        return;
    const QString emptiedNote =
        emptied == 0
            ? QString()
            : tr("%n values were not valid amounts or dates and are left empty.", nullptr, emptied);
    //: %1 file
    AppMessageBox(tr("Exported %n archived bills to %1.", nullptr, m_book.mtHistory.RecordCount())
                          .arg(QDir::toNativeSeparators(path)) +
                      noteBelow(emptiedNote),
                  MB_ICONINFORMATION);
}

void BillExports::exportCalendar()
{
    const QString path = ChooseSaveFile(tr("Export calendar (.ics)"),
                                        QDir::homePath() + QStringLiteral("/duelark.ics"),
                                        tr("iCalendar files") + QStringLiteral(" (*.ics);;") +
                                            tr("All files") + QStringLiteral(" (*)"));
    if (path.isEmpty())
        return;
    const BillCalendar::Result calendar =
        BillCalendar::build(m_book.mtBills, Clock::todayDate(), Clock::now());
    if (!write(path, calendar.text))
        return;
    const QString leftOutNote =
        calendar.leftOut == 0 ? QString()
                              : tr("%n bills have no valid due date or amount and are left out.",
                                   nullptr, calendar.leftOut);
    //: %1 file
    AppMessageBox(tr("Exported %n due dates of the next 12 months to %1.", nullptr, calendar.events)
                          .arg(QDir::toNativeSeparators(path)) +
                      noteBelow(leftOutNote),
                  MB_ICONINFORMATION);
}

QString BillExports::calendarFilePath() const
{
    return m_book.BillsFolder + kCalendarFileName;
}

void BillExports::setKeepCalendarFile(bool keep)
{
    m_keepCalendar = keep;
    // Forgetting the earlier failure lets a folder that still cannot be written be reported once
    // more. The waiting timer is stopped because the write below covers its change. With keep
    // false that write returns at once, and a file already there stays.
    m_calendarFailed = false;
    m_calendarLater.stop();
    writeKeptCalendar();
}

void BillExports::billsChanged()
{
    // Starting a running timer begins its wait again: changes at 0, 300 and 600 ms give one build
    // at about 1000 ms.
    if (m_keepCalendar)
        m_calendarLater.start();
}

void BillExports::writeWaitingCalendar()
{
    if (m_calendarLater.isActive()) {
        m_calendarLater.stop();
        writeKeptCalendar();
    }
}

void BillExports::writeKeptCalendar()
{
    if (!m_keepCalendar || m_book.BillsFolder.isEmpty() || !m_book.mtBills.Active())
        return;
    const QString path = calendarFilePath();
    const BillCalendar::Result calendar =
        BillCalendar::build(m_book.mtBills, Clock::todayDate(), Clock::now());
    // An old file that cannot be read whole within the limit counts as different, so the new one
    // is written.
    const WholeFile old = WholeFile::read(path, kMostCalendarBytes);
    if (old.status == WholeFile::Ok && BillCalendar::sameEvents(old.bytes, calendar.text))
        return;
    // Through the bills folder's gate: a link there to a file elsewhere is not followed.
    QString error;
    if (DataFolderGate::TryWrite(m_book.BillsFolder, kCalendarFileName, calendar.text, &error)) {
        m_calendarFailed = false;
        return;
    }
    // Said once, not after every change while the folder stays unwritable.
    if (!m_calendarFailed)
        ReportError(unableToWrite(path, error));
    // Set after the check above, so the first failure is reported and later ones are silent until
    // a write succeeds or setKeepCalendarFile clears the flag.
    m_calendarFailed = true;
}
