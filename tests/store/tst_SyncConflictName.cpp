/*
 * Checks that the names Syncthing, Nextcloud and Dropbox give to conflict copies are told from
 * ordinary bill names, and that folder listings follow this. One table feeds both parse and
 * isConflict, which must agree on each name. Another test passes a name from make back to parse.
 * The last one fills a real folder and compares what ListFolder and ListConflicts report.
 */
#include "store/BillFileReader.h"
#include "store/SyncConflictName.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class tst_SyncConflictName : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void madeNamesAreRecognised();
    void folderListingLeavesConflictsOut();
};

// An empty original marks a name that must be rejected; its program and origin columns are then
// not compared.
void tst_SyncConflictName::parse_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("original"); // empty: not a conflict copy
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("origin");

    const QString bill = u"0A1B2C3D4E5F60718293A4B5C6D7E8F9"_s;
    QTest::newRow("syncthing") << bill + u".sync-conflict-20261215-101500-ABCDEFG.duelark"_s
                               << bill + u".duelark"_s << u"Syncthing"_s << u"ABCDEFG"_s;
    // The mark is cut out between stem and suffix, which leaves Rent.duelark, and the last group,
    // ABCDEFG, becomes the origin.
    QTest::newRow("syncthing, hand-named bill")
        << u"Rent.sync-conflict-20261215-101500-ABCDEFG.duelark"_s << u"Rent.duelark"_s
        << u"Syncthing"_s << u"ABCDEFG"_s;
    // The suffix matches in capitals as well, and the original name keeps them instead of being
    // put in lower case.
    QTest::newRow("syncthing, upper-case suffix")
        << u"Rent.sync-conflict-20261215-101500-ABCDEFG.DUELARK"_s << u"Rent.DUELARK"_s
        << u"Syncthing"_s << u"ABCDEFG"_s;
    // This form carries no device name, so an empty origin is a valid result here and does not
    // mean that parsing failed.
    QTest::newRow("nextcloud") << u"Rent (conflicted copy 2026-12-15 101500).duelark"_s
                               << u"Rent.duelark"_s << u"Nextcloud"_s << QString();
    QTest::newRow("nextcloud, guid name")
        << bill + u" (conflicted copy 2026-12-15 101500).duelark"_s << bill + u".duelark"_s
        << u"Nextcloud"_s << QString();
    QTest::newRow("dropbox") << u"Rent (Laptop's conflicted copy 2026-12-15).duelark"_s
                             << u"Rent.duelark"_s << u"Dropbox"_s << u"Laptop"_s;
    // The number after the bracket belongs to the mark and must not stay in the original name.
    QTest::newRow("dropbox, numbered")
        << u"Rent (Laptop's conflicted copy 2026-12-15) (2).duelark"_s << u"Rent.duelark"_s
        << u"Dropbox"_s << u"Laptop"_s;
    // Uses U+2019 where the rows above have an ASCII apostrophe, and a name with a blank, which
    // must come back whole.
    QTest::newRow("dropbox, typographic apostrophe")
        << u"Rent (Anna Maria’s conflicted copy 2026-12-15).duelark"_s << u"Rent.duelark"_s
        << u"Dropbox"_s << u"Anna Maria"_s;

    QTest::newRow("plain bill") << bill + u".duelark"_s << QString() << QString() << QString();
    QTest::newRow("payee that says conflict")
        << u"conflicted copy.duelark"_s << QString() << QString() << QString();
    // The date has seven digits, 2026121, where the accepted rows have eight.
    QTest::newRow("syncthing form, wrong date")
        << u"Rent.sync-conflict-2026121-101500-ABCDEFG.duelark"_s << QString() << QString()
        << QString();
    QTest::newRow("nextcloud form, another suffix")
        << u"Rent (conflicted copy 2026-12-15 101500).txt"_s << QString() << QString() << QString();
    // Nothing stands before the 's, so the name is rejected and not accepted with an empty origin.
    QTest::newRow("dropbox form without a name")
        << u"Rent ('s conflicted copy 2026-12-15).duelark"_s << QString() << QString() << QString();
    // Cutting out the mark would leave a bare .duelark, which is no bill name.
    QTest::newRow("no name before the mark") << u".sync-conflict-20261215-101500-ABCDEFG.duelark"_s
                                             << QString() << QString() << QString();
}

void tst_SyncConflictName::parse()
{
    QFETCH(QString, fileName);
    QFETCH(QString, original);
    QFETCH(QString, program);
    QFETCH(QString, origin);
    const auto parsed = SyncConflictName::parse(fileName);
    QCOMPARE(parsed.has_value(), !original.isEmpty());
    QCOMPARE(SyncConflictName::isConflict(fileName), !original.isEmpty());
    // Rows that expect no match end here, since an empty optional must not be dereferenced.
    if (!parsed)
        return;
    QCOMPARE(parsed->originalName, original);
    QCOMPARE(parsed->program, program);
    QCOMPARE(parsed->origin, origin);
}

// The exact form of the made name is not fixed; it only has to parse back to ABC.duelark. A
// failure prints the name.
void tst_SyncConflictName::madeNamesAreRecognised()
{
    const QString made = SyncConflictName::make(u"ABC.duelark"_s, u"DUELARK"_s);
    const auto parsed = SyncConflictName::parse(made);
    QVERIFY2(parsed, qPrintable(made));
    QCOMPARE(parsed->originalName, u"ABC.duelark"_s);
}

void tst_SyncConflictName::folderListingLeavesConflictsOut()
{
    QTemporaryDir dir;
    // The slash is needed because file names are appended directly.
    const QString folder = dir.path() + u'/';
    TestSupport::writeFile(folder + u"Rent.duelark"_s, "[main]\r\nName=Rent\r\n");
    TestSupport::writeFile(folder + u"Rent (conflicted copy 2026-12-15 101500).duelark"_s,
                           "[main]\r\nName=Rent\r\n");
    // There is no Gone.duelark beside it: a copy without its original is still listed as a
    // conflict and not as a bill.
    TestSupport::writeFile(folder + u"Gone.sync-conflict-20261215-101500-ABCDEFG.duelark"_s,
                           "[main]\r\nName=Gone\r\n");
    // The mark counts in capitals too, and the listing returns the name as the folder has it.
    TestSupport::writeFile(folder + u"Gas (CONFLICTED COPY 2026-12-15 101500).duelark"_s,
                           "[main]\r\nName=Gas\r\n");
    // Says "conflict" but is no conflict copy: a bill of its own.
    TestSupport::writeFile(folder + u"conflict.duelark"_s, "[main]\r\nName=Mediation\r\n");
    // A conflict copy's name that is no file is not one either.
    QVERIFY(QDir(folder).mkdir(u"Old.sync-conflict-20261215-101500-ABCDEFG.duelark"_s));
    QStringList conflicts;
    // The last argument collects the names left out of the result. Both lists are sorted before
    // comparing, so the order in which the folder is read does not matter.
    QStringList names = BillFileReader::ListFolder(folder, nullptr, nullptr, &conflicts);
    names.sort();
    // Sorting goes by character code, so the capital R comes before the small c.
    QCOMPARE(names, (QStringList{u"Rent.duelark"_s, u"conflict.duelark"_s}));
    conflicts.sort();
    const QStringList expected = {u"Gas (CONFLICTED COPY 2026-12-15 101500).duelark"_s,
                                  u"Gone.sync-conflict-20261215-101500-ABCDEFG.duelark"_s,
                                  u"Rent (conflicted copy 2026-12-15 101500).duelark"_s};
    QCOMPARE(conflicts, expected);
    // Listing only the conflict copies finds the same ones.
    QStringList copies = BillFileReader::ListConflicts(folder);
    copies.sort();
    QCOMPARE(copies, expected);
}

QTEST_GUILESS_MAIN(tst_SyncConflictName)
#include "tst_SyncConflictName.moc"
