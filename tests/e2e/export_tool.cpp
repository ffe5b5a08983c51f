// The exports of a data folder as the program writes them, and the dates the
// period steps give, for the end-to-end test that reads them with other readers.
//
//   export_tool files BILLSFOLDER TODAY CSV ICS   history as CSV, open bills as .ics
//   export_tool advance DATE PERIOD COUNT          COUNT steps of the period from DATE
// Dates are yyyy-MM-dd; BILLSFOLDER ends with "/" and holds History/.

#include "book/BillBook.h"
#include "book/BillCalendar.h"
#include "book/HistoryCsv.h"
#include "schedule/PeriodArithmetic.h"
#include "util/AtomicFileBatch.h"
#include "util/Clock.h"
#include "util/DateValue.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

int files(const QStringList &args)
{
    const QDate today = QDate::fromString(args.at(3), Qt::ISODate);
    Clock::setFixed(QDateTime(today, QTime(12, 0)));
    BillBook book;
    book.BillsFolder = args.at(2);
    book.HistoryFolder = args.at(2) + QStringLiteral("History/");
    book.OpenTables();
    book.OpenHistory();
    int emptied = 0;
    const QByteArray csv = HistoryCsv::build(book.mtHistory, &emptied);
    const BillCalendar::Result ics = BillCalendar::build(book.mtBills, today, Clock::now());
    if (!AtomicFileBatch::replaceAtOnce(args.at(4), csv) ||
        !AtomicFileBatch::replaceAtOnce(args.at(5), ics.text))
        return 2;
    QTextStream(stdout) << "emptied " << emptied << "\nevents " << ics.events << "\nleft out "
                        << ics.leftOut << '\n';
    return 0;
}

int advance(const QStringList &args)
{
    double d = DateValue::fromDate(QDate::fromString(args.at(2), Qt::ISODate));
    const auto period = quint8(args.at(3).toInt());
    QTextStream out(stdout);
    for (int i = 0; i < args.at(4).toInt(); ++i) {
        d = AdvanceDate(d, period);
        out << DateValue::toDate(d).toString(Qt::ISODate) << '\n';
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 6 && args.at(1) == QStringLiteral("files"))
        return files(args);
    if (args.size() == 5 && args.at(1) == QStringLiteral("advance"))
        return advance(args);
    std::fputs("usage: export_tool files BILLSFOLDER TODAY CSV ICS\n"
               "       export_tool advance DATE PERIOD COUNT\n",
               stderr);
    return 1;
}
