#pragma once

#include "book/BillBook.h"
#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "support/TestSupport.h"
#include "util/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A bill book over its own folders below a temporary folder, set up the way the
// main window sets up its book: both folders end with "/", the history folder
// inside the bills folder.
namespace BookTest {

using namespace Qt::Literals::StringLiterals;

// A file name as the store makes them: 32 upper-case hexadecimal digits and ".duelark".
inline QString hexName(int n)
{
    return u"%1.duelark"_s.arg(QString::number(n, 16).toUpper(), 32, QLatin1Char('0'));
}

// Runs f and gives the text of the AppError it throws, or "(no error)".
template<typename F> QString errorOf(F &&f)
{
    try {
        f();
    } catch (const AppError &error) {
        return error.message();
    }
    return u"(no error)"_s;
}

// The heading of the message after loading that names dates of files without their
// date format whose day and month could be the other way round.
inline const QString kDatesReadOneWay = u"These dates were read in your current regional "
                                        u"format and could be meant the other way round:"_s;

// A bill file with a payee and an amount of 5.
inline QByteArray simpleBill(const QString &name)
{
    return (u"[main]\r\nName="_s + name + u"\r\nAmount=5\r\n"_s).toUtf8();
}

// The bill files of a folder, by name.
inline QStringList filesIn(const QString &folder)
{
    QStringList names =
        QDir(folder).entryList({u"*.duelark"_s}, QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

// The lines of a file written with CR LF endings, without the empty text after the last one.
inline QStringList fileLines(const QString &path)
{
    QStringList lines = QString::fromUtf8(TestSupport::readFile(path)).split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The keys of a file in their order.
inline QStringList keysOf(const QString &path)
{
    QStringList keys;
    for (const QString &line : fileLines(path)) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0)
            keys << line.left(eq);
    }
    return keys;
}

// The names of the fields that go into a file, in field order.
inline QStringList fileKeys(const RecordTable &table)
{
    QStringList keys;
    for (const auto &field : table.Fields()) {
        if (field->Tag() == 0)
            keys << field->FieldName();
    }
    return keys;
}

// The keys a file written without a time of day ends with: the regional formats of
// its values, after the given keys of its fields.
inline QStringList withFormatKeys(QStringList keys)
{
    return keys << u"Regional.ShortDate"_s << u"Regional.Decimal"_s;
}

inline QStringList filenames(RecordTable &table)
{
    QStringList names;
    const int column = table.FieldByName(u"filename"_s).Index();
    for (int row = 0; row < table.RecordCount(); ++row)
        names << table.TextAt(row, column);
    return names;
}

// Makes the record with that file name current; false when there is none.
inline bool moveTo(RecordTable &table, const QString &filename)
{
    const int row = int(filenames(table).indexOf(filename));
    if (row < 0)
        return false;
    table.MoveTo(row);
    return true;
}

// The fields of the current record that hold a value, as "name=text", the file name left out.
inline QString describe(const RecordTable &table)
{
    QStringList parts;
    for (const auto &field : table.Fields()) {
        if (field->FieldName() != u"filename"_s && !field->AsString().isEmpty())
            parts << field->FieldName() + u'=' + field->AsString();
    }
    return parts.join(u"; "_s);
}

inline void setField(RecordTable &table, const QString &name, const QString &text)
{
    table.FieldByName(name).SetAsString(text);
}

inline QString field(const RecordTable &table, const QString &name)
{
    return table.FieldByName(name).AsString();
}

struct Book {
    QTemporaryDir dir;
    std::unique_ptr<BillBook> owned = std::make_unique<BillBook>();
    BillBook &book = *owned;
    RecordTable &bills = book.mtBills;
    RecordTable &history = book.mtHistory;

    Book()
    {
        book.BillsFolder = dir.path() + u"/Duelark/"_s;
        book.HistoryFolder = book.BillsFolder + u"History/"_s;
        QDir().mkpath(book.HistoryFolder);
    }

    QString billPath(const QString &name) const { return book.BillsFolder + name; }
    QString historyPath(const QString &name) const { return book.HistoryFolder + name; }
    QStringList billFiles() const { return filesIn(book.BillsFolder); }
    QStringList historyFiles() const { return filesIn(book.HistoryFolder); }

    QString addBill(const QString &name, const QByteArray &bytes)
    {
        return TestSupport::writeFile(billPath(name), bytes);
    }
    QString addBillFixture(const QString &name, const QString &fixture)
    {
        return addBill(name, TestSupport::readFile(TestSupport::fixture(fixture)));
    }
    QString addHistory(const QString &name, const QByteArray &bytes)
    {
        return TestSupport::writeFile(historyPath(name), bytes);
    }
    QString addHistoryFixture(const QString &name, const QString &fixture)
    {
        return addHistory(name, TestSupport::readFile(TestSupport::fixture(fixture)));
    }

    // Another book over the same folders, as the next start of the program sees them.
    std::unique_ptr<BillBook> nextStart() const
    {
        auto next = std::make_unique<BillBook>();
        next->BillsFolder = book.BillsFolder;
        next->HistoryFolder = book.HistoryFolder;
        return next;
    }

    // Replaces a folder by a plain file of the same name, so nothing can be written into it.
    static void replaceFolderByFile(const QString &folder)
    {
        QDir(folder).removeRecursively();
        QString path = folder;
        path.chop(1);
        TestSupport::writeFile(path, "not a folder");
    }
};

} // namespace BookTest
