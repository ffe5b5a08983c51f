// While the window asks the user something, nothing moves what the question is about:
// the hourly check, changes other programs make in the folders and the conflict copies
// they leave wait until the question is closed, and run after it.

#include "model/BillTables.h"
#include "store/SettingsStore.h"
#include "store/SyncConflictName.h"
#include "support/TestSupport.h"
#include "ui/BillActions.h"
#include "ui/BillsPage.h"
#include "ui/SyncConflictsBox.h"
#include "ui/TfmMain.h"
#include "util/AppInfo.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace TestSupport;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString kRent = u"00000000000000000000000000000001.duelark"_s;
const QString kGas = u"00000000000000000000000000000002.duelark"_s;
const QString kWater = u"00000000000000000000000000000003.duelark"_s;

// Rent is due tomorrow and inside its reminder window: the hourly check announces it.
QByteArray bill(const QString &name, const QString &amount, const QString &due = u"1/31/2014"_s)
{
    return (u"[main]\r\nDueDate="_s + due + u"\r\nRemindStartingDaysBefore=3\r\nName="_s + name +
            u"\r\nAmount="_s + amount + u"\r\n"_s)
        .toUtf8();
}

// Puts a file in place as synchronisation programs do: a new file renamed over it.
void replace(const QString &path, const QByteArray &bytes)
{
    writeFile(path + u".part"_s, bytes);
    QVERIFY(std::rename(QFile::encodeName(path + u".part"_s).constData(),
                        QFile::encodeName(path).constData()) == 0);
}

QString amountOf(RecordTable &bills, const QString &fileName)
{
    const int row = bills.FindRow(BillTables::Filename, fileName);
    return row < 0 ? u"(not open)"_s : bills.TextAt(row, BillTables::Amount);
}

} // namespace

class tst_QuestionsWait : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<FakeShell> m_shell;
    std::unique_ptr<RegionalGuard> m_regional;
    std::unique_ptr<FixedClock> m_clock;

    QString bills() const { return m_dir.path() + u"/Duelark/"_s; }

    std::unique_ptr<TfmMain> shownWindow()
    {
        m_settings = std::make_unique<SettingsStore>(m_dir.path() + u"/duelark.ini"_s);
        auto window = std::make_unique<TfmMain>(AppPlaces{*m_settings, m_dir.path()});
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        // The first idle moment's check and settling are over.
        QTest::qWait(300);
        return window;
    }

    // What a box's own event loop lets run: the hourly timer, fired at once, and the
    // folder watch's reports of a file another program replaced.
    static void letTimerAndFolderRun(TfmMain &window, const QString &path, const QByteArray &bytes)
    {
        auto *timer = window.findChild<QTimer *>(u"Timer1"_s);
        QVERIFY(timer);
        timer->setInterval(1);
        replace(path, bytes);
        QTest::qWait(600);
        timer->setInterval(3600000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        InitAppInfo();
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + u"/data"_s));
    }
    void init()
    {
        QDir(bills()).removeRecursively();
        QFile::remove(m_dir.path() + u"/duelark.ini"_s);
        m_shell = std::make_unique<FakeShell>();
        m_regional = std::make_unique<RegionalGuard>(usEnglish());
        m_clock = std::make_unique<FixedClock>(QDateTime(QDate(2013, 12, 20), QTime(9, 0)));
        writeFile(bills() + kRent, bill(u"Rent"_s, u"100"_s, u"12/21/2013"_s));
        writeFile(bills() + kGas, bill(u"Gas"_s, u"20"_s));
        writeFile(bills() + kWater, bill(u"Water"_s, u"30"_s));
    }
    void cleanup()
    {
        SyncConflictsBox::setAnswerer({});
        m_clock.reset();
        m_regional.reset();
        m_shell.reset();
        m_settings.reset();
    }

    void deleteRecordQuestion();
    void conflictsBox();
};

void tst_QuestionsWait::deleteRecordQuestion()
{
    // Announced once at start: the next check has nothing new to say of Rent.
    auto w = shownWindow();
    QVERIFY(w);
    RecordTable &t = w->mtBills();
    QVERIFY(w->book().MakeCurrent(kGas));
    t.Edit();
    t.Fields()[BillTables::Notes]->SetAsString(u"typed, not saved"_s);
    const int boxesBefore = int(m_shell->boxes.size());

    bool checked = false;
    m_shell->answers = {IDYES};
    m_shell->onBox = [&] {
        if (std::exchange(checked, true))
            return;
        letTimerAndFolderRun(*w, bills() + kWater, bill(u"Water"_s, u"35"_s));
        QCOMPARE(t.Fields()[BillTables::Filename]->AsString(), kGas);
        QVERIFY(t.IsEditing());
        QCOMPARE(t.Fields()[BillTables::Notes]->AsString(), u"typed, not saved"_s);
        QCOMPARE(amountOf(t, kWater), u"30"_s);
    };
    w->findChild<BillsPage *>(u"tsReminders"_s)->actions().btDeleteClick();
    QVERIFY(checked);
    QCOMPARE(m_shell->boxes.size(), boxesBefore + 1);
    QVERIFY(m_shell->boxes.last().text.startsWith(u"Delete record?"_s));

    // The answer went to the bill it was asked about, and to that one alone.
    QVERIFY(!QFile::exists(bills() + kGas));
    QCOMPARE(amountOf(t, kGas), u"(not open)"_s);
    QVERIFY(QFile::exists(bills() + kRent));
    // What waited runs once the question is closed.
    QTRY_COMPARE_WITH_TIMEOUT(amountOf(t, kWater), u"35"_s, 2000);
    QVERIFY(m_shell->errors.isEmpty());
}

void tst_QuestionsWait::conflictsBox()
{
    const QString copy = SyncConflictName::make(kGas, u"ABCDEFG"_s);
    writeFile(bills() + copy, bill(u"Gas"_s, u"25"_s));
    std::unique_ptr<TfmMain> w;
    bool checked = false;
    SyncConflictsBox::setAnswerer([&](const QList<SyncConflict> &conflicts) {
        RecordTable &t = w->mtBills();
        // The user was typing into Rent when the box came.
        const QString current = t.Fields()[BillTables::Filename]->AsString();
        const bool editing = t.IsEditing();
        const QString notes = t.Fields()[BillTables::Notes]->AsString();
        letTimerAndFolderRun(*w, bills() + kWater, bill(u"Water"_s, u"35"_s));
        [&] {
            QCOMPARE(t.Fields()[BillTables::Filename]->AsString(), current);
            QCOMPARE(t.IsEditing(), editing);
            QCOMPARE(t.Fields()[BillTables::Notes]->AsString(), notes);
            QCOMPARE(amountOf(t, kWater), u"30"_s);
            QCOMPARE(amountOf(t, kGas), u"20"_s);
            QVERIFY(QFile::exists(bills() + copy));
            checked = true;
        }();
        return QList<SyncConflictChoice>(conflicts.size(), SyncConflictChoice::KeepOther);
    });
    m_settings = std::make_unique<SettingsStore>(m_dir.path() + u"/duelark.ini"_s);
    w = std::make_unique<TfmMain>(AppPlaces{*m_settings, m_dir.path()});
    RecordTable &t = w->mtBills();
    QVERIFY(w->book().MakeCurrent(kRent));
    t.Edit();
    t.Fields()[BillTables::Notes]->SetAsString(u"typed, not saved"_s);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTRY_VERIFY_WITH_TIMEOUT(checked, 3000);

    // The choice went to Gas, the bill it was asked about.
    QTRY_COMPARE_WITH_TIMEOUT(amountOf(t, kGas), u"25"_s, 2000);
    QVERIFY(!QFile::exists(bills() + copy));
    QTRY_COMPARE_WITH_TIMEOUT(amountOf(t, kWater), u"35"_s, 2000);
    QVERIFY(m_shell->errors.isEmpty());
}

QTEST_MAIN(tst_QuestionsWait)
#include "tst_QuestionsWait.moc"
