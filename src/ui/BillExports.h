#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class BillBook;

// File > Export history as CSV, File > Export calendar (.ics), and the calendar
// file kept beside the bills for calendar programs to subscribe to. Every file
// is replaced whole, so a failed write leaves an earlier file as it was.
class BillExports : public QObject {
    Q_OBJECT
public:
    explicit BillExports(BillBook &book, QObject *parent = nullptr);

    // Ask where, write, and tell how it went.
    void exportHistoryCsv();
    void exportCalendar();

    // duelark.ics in the bills folder.
    QString calendarFilePath() const;
    // While on, the calendar file is brought up to date now and a moment after the
    // bills change; it is rewritten only when its events change.
    void setKeepCalendarFile(bool keep);
    bool keepsCalendarFile() const { return m_keepCalendar; }
    void billsChanged();
    // Brings the calendar file up to date now if a change is waiting for it.
    void writeWaitingCalendar();

    // How long the bills must stay unchanged before the calendar is built again:
    // building it reads every bill, so a run of saves builds it once.
    static constexpr int kCalendarPauseMs = 400;

private:
    // The report of a failed export, with the system's reason when there is one.
    static QString unableToWrite(const QString &path, const QString &error);
    bool write(const QString &path, const QByteArray &bytes);
    void writeKeptCalendar();

    BillBook &m_book;
    bool m_keepCalendar = false;
    bool m_calendarFailed = false; // the last write of the calendar file failed
    QTimer m_calendarLater;
};
