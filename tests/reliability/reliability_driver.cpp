// Drives a bill book the way the program does, for the reliability tests:
//
//   reliability_driver loop ROOT SEED
//       edits, adds and archives bills of ROOT/Duelark/ and runs reminder checks
//       (each a week later, so that they announce and save bills) for ever, writing each step
//       to ROOT/driver.log before it starts ("begin ...") and after it has been
//       stored ("done ..."); meant to be killed. With an odd SEED the history
//       table is opened first, as when the History page has been shown, so that
//       archived bills go through it.
//   reliability_driver edit ROOT FILE AMOUNT
//   reliability_driver archive ROOT FILE
//       loads the folder, prints "loaded", waits for a line on standard input,
//       then changes that one bill (or archives it) and prints the outcome:
//       "saved", or "error <message>" followed by "bills <file names>" and
//       "current <file> <amount> <paid>" as the table holds them.
//
// Dates and regional formats are fixed (10 January 2013, US English) so that the
// files are the same on every machine.

#include "ReliabilityValues.h"

#include "book/BillBook.h"
#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "schedule/ArchiveAndCreateNext.h"
#include "support/TestSupport.h"
#include "util/AppError.h"
#include "util/FileSizeSignal.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace Reliability;

namespace {

// One write() per line, appended: a kill never leaves half a line before the end.
class Log {
public:
    explicit Log(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT, 0644))
    {
    }
    ~Log() { ::close(m_fd); }
    void operator()(const QString &line) const
    {
        const QByteArray bytes = (line + u'\n').toUtf8();
        if (::write(m_fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
            std::_Exit(4);
    }

private:
    int m_fd;
};

void print(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

QString oneLine(QString text)
{
    return text.replace(u'\n', u" | "_s);
}

Field &fieldOf(BillBook &book, int index)
{
    return *book.mtBills.Fields()[size_t(index)];
}

int payeeOf(const QString &name)
{
    static const QRegularExpression pattern(u"^Payee (\\d+)$"_s);
    const auto match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The highest payee number in the table and in the history folder.
int highestPayee(BillBook &book)
{
    int highest = 0;
    for (int row = 0; row < book.mtBills.RecordCount(); ++row)
        highest = std::max(highest, payeeOf(book.mtBills.TextAt(row, BillTables::Name)));
    const QDir history(book.HistoryFolder);
    for (const QString &name : history.entryList({u"*.duelark"_s}, QDir::Files)) {
        QFile file(history.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        static const QRegularExpression nameLine(u"\r\nName=Payee (\\d+)\r\n"_s);
        const auto match = nameLine.match(text);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest;
}

bool moveTo(BillBook &book, const QString &file)
{
    for (int row = 0; row < book.mtBills.RecordCount(); ++row) {
        if (book.mtBills.TextAt(row, BillTables::Filename) == file) {
            book.mtBills.MoveTo(row);
            return true;
        }
    }
    return false;
}

[[noreturn]] void loop(BillBook &book, quint32 seed, const Log &log, TestSupport::FixedClock &clock)
{
    QRandomGenerator random(seed);
    RecordTable &bills = book.mtBills;
    int nextPayee = highestPayee(book) + 1;
    for (;;) {
        const int open = bills.RecordCount();
        const int pick = int(random.bounded(100));
        if (open < 4 || (pick < 10 && open < 12)) {
            const int payee = nextPayee++;
            const int amount = int(random.bounded(amounts().size()));
            log(u"begin add %1 %2"_s.arg(payee).arg(amount));
            bills.Append();
            fieldOf(book, BillTables::Name).SetAsString(payeeName(payee));
            fieldOf(book, BillTables::Amount).SetAsString(amounts().at(amount));
            fieldOf(book, BillTables::Period).SetAsInteger(periodOf(payee));
            bills.Post();
            log(u"done add %1 %2"_s.arg(payee).arg(fieldOf(book, BillTables::Filename).AsString()));
            continue;
        }
        if (pick >= 90) {
            // Announced bills are saved with their LastNotified; nothing the check
            // compares changes, so every file must simply stay whole.
            clock.advanceDays(7);
            log(u"begin scan"_s);
            const qsizetype announced = book.GetNotifications().size();
            log(u"done scan %1"_s.arg(announced));
            continue;
        }
        bills.MoveTo(int(random.bounded(open)));
        const QString file = fieldOf(book, BillTables::Filename).AsString();
        bills.Edit();
        if (pick < 35) {
            log(u"begin archive "_s + file);
            fieldOf(book, BillTables::Paid).SetAsString(u"Y"_s);
            fieldOf(book, BillTables::PaidOn).SetAsString(u"1/10/2013"_s);
            const bool repeats = fieldOf(book, BillTables::Period).AsInteger() != 0;
            SaveOrArchive(bills);
            log(u"done archive %1 %2"_s.arg(
                file, repeats ? fieldOf(book, BillTables::Filename).AsString() : u"-"_s));
        } else {
            const int amount = int(random.bounded(amounts().size()));
            const int note = int(random.bounded(notes().size()));
            log(u"begin edit %1 %2 %3"_s.arg(file).arg(amount).arg(note));
            fieldOf(book, BillTables::Amount).SetAsString(amounts().at(amount));
            fieldOf(book, BillTables::Notes).SetAsString(notes().at(note));
            SaveOrArchive(bills);
            log(u"done edit "_s + file);
        }
    }
}

int changeOne(BillBook &book, const QString &mode, const QString &file, const QString &amount)
{
    print(u"loaded %1"_s.arg(book.mtBills.RecordCount()));
    // The user keeps a bill deleted elsewhere: the window asks once the save returned.
    QStringList deletedElsewhere;
    QObject::connect(&book, &BillBook::deletedElsewhere,
                     [&](const QString &fileName) { deletedElsewhere << fileName; });
    std::string line;
    std::getline(std::cin, line);
    try {
        if (!moveTo(book, file)) {
            print(u"missing "_s + file);
            return 2;
        }
        book.mtBills.Edit();
        if (mode == u"archive"_s) {
            fieldOf(book, BillTables::Paid).SetAsString(u"Y"_s);
            fieldOf(book, BillTables::PaidOn).SetAsString(u"1/10/2013"_s);
        } else {
            fieldOf(book, BillTables::Amount).SetAsString(amount);
        }
        SaveOrArchive(book.mtBills);
        for (const QString &name : std::as_const(deletedElsewhere))
            book.KeepDeletedBill(name, true);
        print(u"saved"_s);
    } catch (const AppError &error) {
        print(u"error "_s + oneLine(error.message()));
    }
    QStringList names;
    for (int row = 0; row < book.mtBills.RecordCount(); ++row)
        names << book.mtBills.TextAt(row, BillTables::Filename);
    print(u"bills "_s + names.join(u' '));
    print(u"current %1 %2 %3"_s.arg(fieldOf(book, BillTables::Filename).AsString(),
                                    fieldOf(book, BillTables::Amount).AsString(),
                                    fieldOf(book, BillTables::Paid).AsString()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    IgnoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fputs("usage: reliability_driver loop ROOT SEED | edit ROOT FILE AMOUNT | archive "
                   "ROOT FILE\n",
                   stderr);
        return 2;
    }
    const QString mode = args.at(1);
    const QString root = args.at(2);
    TestSupport::FixedClock clock(QDate(2013, 1, 10));
    TestSupport::RegionalGuard regional(TestSupport::usEnglish());
    BillBook book;
    book.BillsFolder = billsFolder(root);
    book.HistoryFolder = historyFolder(root);
    const Log log(logPath(root));
    try {
        book.OpenTables();
    } catch (const AppError &error) {
        // Loading goes on past a file it cannot read; the check treats this as a fault.
        log(u"problem "_s + oneLine(error.message()));
        print(u"problem "_s + oneLine(error.message()));
    }
    try {
        if (mode == u"loop"_s) {
            const bool historyShown = args.at(3).toUInt() % 2 == 1;
            if (historyShown)
                book.OpenHistory();
            log(u"start %1%2"_s.arg(QCoreApplication::applicationPid())
                    .arg(historyShown ? u" history"_s : QString()));
            loop(book, args.at(3).toUInt(), log, clock);
        }
        return changeOne(book, mode, args.at(3), args.value(4));
    } catch (const AppError &error) {
        log(u"error "_s + oneLine(error.message()));
        print(u"error "_s + oneLine(error.message()));
        return 3;
    }
}
