/*
 * Drives MessageDialog directly and through AppMessageBox(). The direct tests construct a box, fit
 * it into a given screen rectangle, show it without blocking, send a click or key and then read
 * answer(). The last test installs the desktop shell and calls AppMessageBox(), which blocks, so a
 * timer queued beforehand has to find the box and close it.
 */
#include "ui/desktop/DesktopShell.h"
#include "ui/desktop/MessageDialog.h"
#include "util/ShellServices.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The day runs from 1 to 28 and starts again, so it is valid in any month: i = 27 gives 28 and i =
// 28 gives 1. The second number is i itself, which keeps every line different.
QString manyLines(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += u"12/%1/2027 1,234.50 Payee number %2\n"_s.arg(i % 28 + 1).arg(i);
    return text;
}

} // namespace

// The program's message box, as the reminders, the delete question and the error
// report show it.
class TestMessageDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fitsTheScreen_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("scrolls");

        QTest::newRow("200 reminders on an 800-pixel screen")
            << 200 << QRect(0, 0, 1280, 800) << true;
        // The screen starts at y = 32, so a box placed as if screens began at 0 fails the
        // contains() checks. Its height may be at most 568 - 48 = 520 pixels.
        QTest::newRow("200 reminders on a small screen beside a panel")
            << 200 << QRect(0, 32, 1024, 568) << true;
        QTest::newRow("two reminders") << 2 << QRect(0, 0, 1280, 800) << false;
    }

    void fitsTheScreen()
    {
        QFETCH(int, lines);
        QFETCH(QRect, screen);
        QFETCH(bool, scrolls);

        const QString text = manyLines(lines);
        MessageDialog box(u"Pay your bills!"_s, text, QMessageBox::Warning, QDialogButtonBox::Ok);
        box.fitInto(screen);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        // Caption, every line, one OK button.
        QCOMPARE(box.windowTitle(), u"Pay your bills!"_s);
        QCOMPARE(box.textLabel()->text(), text);
        QCOMPARE(box.buttons()->buttons().size(), 1);
        QPushButton *ok = box.button(QDialogButtonBox::Ok);
        QVERIFY(ok && ok->isVisible());

        // The box, with room for a title bar, lies inside the screen, and so does OK.
        QVERIFY2(box.height() + 48 <= screen.height(), qPrintable(QString::number(box.height())));
        QVERIFY(screen.contains(box.geometry()));
        // mapTo() gives the button's place inside the box; adding the top left corner of the box's
        // geometry turns that into screen coordinates, the ones that the screen rectangle uses.
        const QRect okOnScreen(ok->mapTo(&box, QPoint(0, 0)) + box.geometry().topLeft(),
                               ok->size());
        QVERIFY(screen.contains(okOnScreen));
        // A scroll bar's maximum is above 0 only when the text is taller than the area that shows
        // it.
        QCOMPARE(box.textArea()->verticalScrollBar()->maximum() > 0, scrolls);

        // Enter presses OK.
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.answer(), QDialogButtonBox::Ok);
    }

    void yesNoAnswers_data()
    {
        QTest::addColumn<QDialogButtonBox::StandardButton>("pressed"); // NoButton: closed with Esc
        QTest::addColumn<QDialogButtonBox::StandardButton>("answer");
        QTest::newRow("Yes") << QDialogButtonBox::Yes << QDialogButtonBox::Yes;
        QTest::newRow("No") << QDialogButtonBox::No << QDialogButtonBox::No;
        // NoButton stands for "press Esc instead of a button"; the test below branches on it.
        QTest::newRow("Esc counts as No") << QDialogButtonBox::NoButton << QDialogButtonBox::No;
    }

    void yesNoAnswers()
    {
        QFETCH(QDialogButtonBox::StandardButton, pressed);
        QFETCH(QDialogButtonBox::StandardButton, answer);
        MessageDialog box(u"Duelark"_s, u"Delete record?"_s, QMessageBox::Question,
                          QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(box.buttons()->buttons().size(), 2);
        QVERIFY(box.button(QDialogButtonBox::Yes)->isDefault());
        box.fitInto(QRect(0, 0, 1280, 800));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        if (pressed != QDialogButtonBox::NoButton)
            box.button(pressed)->click();
        else
            QTest::keyClick(&box, Qt::Key_Escape);
        QCOMPARE(box.answer(), answer);
        QVERIFY(!box.isVisible());
    }

    void desktopShellShowsItModally()
    {
        InstallDesktopShell();
        int answer = 0;
        bool seen = false;
        // Queued before the call that blocks: it fires inside the box's own event loop. Queued
        // after that call, it would never run while the box is open.
        QTimer::singleShot(0, this, [&] {
            // Closed first, checked after, so that a failure never leaves the box open.
            auto *box = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
            // A modal widget of another kind is closed as well, or AppMessageBox() would wait for
            // ever; seen then stays false and the test fails.
            if (QWidget *modal = QApplication::activeModalWidget(); modal && !box)
                modal->close();
            if (!box)
                return;
            seen = box->windowTitle() == u"Pay your bills!"_s;
            box->button(QDialogButtonBox::Ok)->click();
        });
        answer = AppMessageBox(manyLines(200), MB_ICONEXCLAMATION, u"Pay your bills!"_s);
        QVERIFY(seen);
        QCOMPARE(answer, int(IDOK));
        // Puts an empty set of handlers in place of those that InstallDesktopShell() set, so they
        // do not outlast this test.
        SetShellHandlers({});
    }
};

QTEST_MAIN(TestMessageDialog)
#include "tst_MessageDialog.moc"
