#include "book/BillFilter.h"
#include "store/SyncConflicts.h"
#include "ui/Balloons.h"
#include "ui/FakeNotificationService.h"
#include "ui/SyncConflictsBox.h"
#include "ui/TrayPresence.h"
#include "ui/desktop/BillNotifier.h"
#include "util/AppInfo.h"
#include "util/DataFolders.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// A language in which every text is its English source in guillemets: a text that
// stays bare was never marked, or never set again when the language changed.
class WrappingTranslator : public QTranslator {
public:
    QString translate(const char *, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        return u"\u00ab"_s + QString::fromUtf8(sourceText) + u"\u00bb"_s;
    }
    bool isEmpty() const override { return false; }
};

// Installs the translator for the life of the object; processes the events of the
// language change both ways.
class WrappedLanguage {
public:
    WrappedLanguage()
    {
        QCoreApplication::installTranslator(&m_translator);
        QCoreApplication::processEvents();
    }
    ~WrappedLanguage()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::processEvents();
    }

private:
    WrappingTranslator m_translator;
};

QString actionText(const QWidget &window, const char *name)
{
    const auto *menu = window.findChild<QMenu *>(u"PopupMenu1"_s);
    const auto *action = menu ? menu->findChild<QAction *>(QLatin1String(name)) : nullptr;
    return action ? action->text() : u"(no action %1)"_s.arg(QLatin1String(name));
}

QList<BillNotifier::Bill> sixBills()
{
    QList<BillNotifier::Bill> bills;
    for (int i = 0; i < 6; ++i)
        bills.append({u"bill%1"_s.arg(i), u"Payee %1"_s.arg(i), u"Body %1"_s.arg(i), 0, false});
    return bills;
}

} // namespace

// The tray's menu follows a change of language at once; notices, balloons and boxes
// built afterwards come in the new language.
class tst_TrayRetranslation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trayMenuFollowsTheLanguage()
    {
        QWidget window;
        TrayPresence tray(&window);
        QCOMPARE(actionText(window, "ShowMainWindow1"), u"Show Main Window"_s);
        {
            WrappedLanguage wrapped;
            QTRY_COMPARE(actionText(window, "ShowMainWindow1"), u"«Show Main Window»"_s);
            QCOMPARE(actionText(window, "Exit2"), u"«Exit»"_s);
            // The program's name is no text to translate.
            QCOMPARE(actionText(window, "Duelark1"), AppTitle);
        }
        QTRY_COMPARE(actionText(window, "ShowMainWindow1"), u"Show Main Window"_s);
        QCOMPARE(actionText(window, "Exit2"), u"Exit"_s);
    }

    void noticesComeInTheCurrentLanguage()
    {
        FakeNotificationService service;
        BillNotifier notifier(&service);
        {
            WrappedLanguage wrapped;
            notifier.announce(sixBills(), [] {});
            notifier.tellArchived(u"Duelark"_s, u"bill0"_s, u"Rent"_s);
        }
        QCOMPARE(service.shown.size(), 6);
        QCOMPARE(service.shown.first().notice.actions,
                 (QStringList{u"mark-paid"_s, u"«Mark paid»"_s, u"snooze"_s, u"«Snooze»"_s,
                              u"open"_s, u"«Open»"_s}));
        // A bill's own words come made.
        QCOMPARE(service.shown.first().notice.title, u"Payee 0"_s);
        QCOMPARE(service.shown.first().notice.body, u"Body 0"_s);
        QCOMPARE(service.shown.at(4).notice.title, u"«2 more bills due»"_s);
        QVERIFY(service.shown.at(4).notice.body.startsWith(u"«"_s));
        QVERIFY(service.shown.at(4).notice.body.endsWith(u" in all»"_s));
        QCOMPARE(service.shown.last().notice.body, u"«%1 archived»"_s.arg(u"Rent"_s));
        QCOMPARE(service.shown.last().notice.actions, (QStringList{u"undo"_s, u"«Undo»"_s}));
    }

    void balloonCountsTheRestInTheCurrentLanguage_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("wrapped");
        // Lines of 100 characters: two fit into a balloon with the count of the rest.
        QTest::newRow("one more") << 3 << u"… and 1 more"_s << u"«… and 1 more»"_s;
        QTest::newRow("several more") << 5 << u"… and 3 more"_s << u"«… and 3 more»"_s;
    }
    void balloonCountsTheRestInTheCurrentLanguage()
    {
        QFETCH(int, lines);
        QFETCH(QString, english);
        QFETCH(QString, wrapped);
        const QStringList text(lines, QString(100, u'x'));
        QVERIFY(Balloons::fitLines(text).endsWith(u'\n' + english));
        WrappedLanguage language;
        QVERIFY2(Balloons::fitLines(text).endsWith(u'\n' + wrapped),
                 qPrintable(Balloons::fitLines(text)));
    }

    void syncConflictsBoxAndFilterNamesComeInTheCurrentLanguage()
    {
        SyncConflict conflict;
        conflict.folder = u"/tmp/"_s;
        conflict.copyName = u"a.sync-conflict-20240101-000000-X.duelark"_s;
        conflict.originalName = u"a.duelark"_s;
        conflict.program = u"Syncthing"_s;
        conflict.originalExists = true;
        conflict.copyProblem = u"the file does not hold text"_s;
        conflict.rows = {{u"Name"_s, u"Rent"_s, QString()}};
        WrappedLanguage wrapped;
        SyncConflictsBox box({conflict});
        QCOMPARE(box.windowTitle(), u"«Sync conflicts»"_s);
        QCOMPARE(box.findChild<QPushButton *>(u"btApply"_s)->text(), u"«&Apply»"_s);
        const auto *why = box.findChild<QLabel *>(u"laUnreadable"_s);
        QVERIFY(why);
        QVERIFY2(why->text().startsWith(u"«The other version cannot be read (the file does not "
                                        u"hold text)"_s),
                 qPrintable(why->text()));
        QCOMPARE(BillFilter::viewName(BillFilter::Overdue), u"«Overdue»"_s);
    }

    // The folder prompts are kept as constants and shown through their copies that
    // lupdate reads: the two must not drift apart.
    void folderPromptsMatchTheirTranslatableCopies()
    {
        QCOMPARE(QString::fromUtf16(kBillsFolderPrompt),
                 QString::fromUtf8(kFolderPromptSources[0]));
        QCOMPARE(QString::fromUtf16(kHistoryFolderPrompt),
                 QString::fromUtf8(kFolderPromptSources[1]));
    }
};

QTEST_MAIN(tst_TrayRetranslation)
#include "tst_TrayRetranslation.moc"
