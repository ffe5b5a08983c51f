/*
 * Makes repeatable sets of bill files for the benchmark and copies folders of them. makeBills
 * seeds one random generator for a whole set and passes it to billText bill by bill, so what a
 * bill gets depends on the draws made for the bills before it: adding, dropping or moving a draw
 * changes the files that follow. billText turns the bill's number and the mix into field texts and
 * writes them through the program's own field table and IniFile.
 */
#include "BenchData.h"

#include "model/BillTables.h"
#include "store/IniFile.h"
#include "text/FieldText.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <random>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace BenchData {

namespace {

const QStringList kPayees = {u"Rent"_s,  u"Electricity"_s, u"Water and sewage"_s,
                             u"Phone"_s, u"Internet"_s,    u"Car insurance"_s,
                             u"Gas"_s,   u"Credit card"_s, u"Municipal tax"_s,
                             u"Gym"_s,   u"Streaming"_s,   u"Home insurance"_s};

QString noteFor(int i, std::mt19937 &random)
{
    switch (i % 3) {
    case 0:
        return QString();
    case 1:
        return u"Account %1-%2"_s.arg(random() % 10000, 4, 10, QChar(u'0'))
            .arg(random() % 10000, 4, 10, QChar(u'0'));
    default:
        return u"Pay by transfer to the account on the letter.\r\nReference %1.\r\n"
               u"Ask about the yearly discount before renewing."_s.arg(random() % 1000000);
    }
}

// 32 upper-case hexadecimal digits and ".duelark", as the store names a bill.
QString fileName(int i)
{
    // The upper-casing covers the number alone, so the extension stays in the lower case that
    // readFloor compares with: bill 26 ends in 1A.duelark.
    return u"B3C4D5E6F7A8B9C0"_s + u"%1"_s.arg(i, 16, 16, QChar(u'0')).toUpper() + u".duelark"_s;
}

QByteArray billText(int i, Mix mix, double today, std::mt19937 &random)
{
    const bool inWindow = mix == Mix::AllDue || (mix == Mix::TenthDue && i % 10 == 0);
    const int daysBefore = 3 + int(random() % 12);
    // With daysBefore 3, a bill in the window falls from today - 5 to today + 1 and one outside it
    // from today + 4 to today + 203, so the half day added below moves none across the edge.
    double due = inWindow ? today - 5 + double(random() % unsigned(daysBefore + 4))
                          : today + daysBefore + 1 + double(random() % 200);
    if (i % 20 == 7)
        due += 0.5; // a time of day now and then
    const int period = i % 6;
    // The repeat must let an announced bill come up again the next day when all are due.
    const int repeat = mix == Mix::AllDue ? (i % 2 ? 6 : 7) : (i % 3 == 0 ? 1 : 6 + i % 2);
    const bool archived = mix == Mix::Archived;
    const bool paid = archived || i % 25 == 3;
    const double paidOn = archived ? today - double(random() % 2000) : today;
    const QString archivedFlag = archived ? u"Y"_s : u"N"_s;
    QString amount;
    // Bills 11, 61, 111 and so on get no amount; the others run from 5.00 to 2504.99.
    if (i % 50 != 11)
        amount = FieldText::floatToText(double(500 + random() % 250000) / 100.0);

    // The order must be that of the field indexes, because the loop below picks by Index(); the
    // static_assert catches a wrong count but not two swapped entries.
    const QString values[] = {
        FieldText::dateTimeToText(due), amount,
        kPayees.at(i % kPayees.size()) + u' ' + QString::number(i), noteFor(i, random),
        QString::number(daysBefore), QString::number(repeat), QString::number(period),
        QString(),               // RemindSMS
        QString(),               // RemindEmail
        QString(),               // filename: never in the file
        i % 2 ? u"Y"_s : u"N"_s, // Received
        QString(),               // RemindMessageBox
        paid ? u"Y"_s : u"N"_s,  // Paid
        QString(),               // icon
        archivedFlag,            // Archived
        paid ? FieldText::dateToText(paidOn) : QString(),
        // Bills outside their window may have been announced long ago.
        !inWindow && i % 4 == 1 ? FieldText::dateToText(today - 40) : QString(),
        QString(), // SnoozedUntil
    };
    static_assert(std::size(values) == BillTables::BillFieldCount);

    const auto bills = BillTables::createBills();
    IniFile ini;
    for (const auto &field : bills->Fields()) {
        if (field->Tag() == 0)
            ini.writeString(u"main"_s, field->FieldName(), values[field->Index()]);
    }
    return ini.toBytes();
}

} // namespace

qint64 makeBills(const QString &folder, int n, Mix mix, double today)
{
    // The mix counts from 0 to 3 and n is multiplied by 7, so neighbouring sizes and mixes do not
    // share a seed: 1000 AllDue bills start from 20130215 + 7000 + 1 = 20137216.
    std::mt19937 random(20130215u + unsigned(n) * 7u + unsigned(mix));
    qint64 total = 0;
    for (int i = 0; i < n; ++i) {
        const QByteArray bytes = billText(i, mix, today, random);
        QFile file(folder + fileName(i));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write the bench's bill files");
        total += bytes.size();
    }
    return total;
}

void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::Files | QDir::Hidden)) {
        // QFile::copy refuses to overwrite, so an earlier copy has to go first.
        QFile::remove(to + u'/' + name);
        if (!QFile::copy(source.filePath(name), to + u'/' + name))
            throw std::runtime_error("cannot copy the bench's bill files");
    }
}

} // namespace BenchData
