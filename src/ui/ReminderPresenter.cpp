/*
 * Takes reminders from the book to the user and the user's answers back to the book.
 * NotifyAboutBills() fetches the announcements and shows them in one way: the box, or the notifier
 * with the tray balloon as its fallback. The answers arrive later as signals that carry a file
 * name, so the slots must cope with a bill that has left the list since. Each slot first gives way
 * to an open question, then acts, then reports or withdraws the notice.
 */
#include "ui/ReminderPresenter.h"

#include "book/BillBook.h"
#include "reminders/ReminderWording.h"
#include "ui/Balloons.h"
#include "ui/BillActions.h"
#include "ui/HandlerGuard.h"
#include "ui/TrayPresence.h"
#include "ui/desktop/BillNotifier.h"
#include "ui/desktop/DBusNotificationService.h"
#include "util/AppInfo.h"
#include "util/Clock.h"
#include "util/OpenQuestions.h"
#include "util/ShellServices.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

constexpr int kBalloonMs = 5000;

} // namespace

ReminderPresenter::ReminderPresenter(BillBook &book, BillActions &actions, TrayPresence &tray,
                                     QWidget &window)
    : QObject(&window)
    , m_book(book)
    , m_actions(actions)
    , m_tray(tray)
    , m_window(window)
{
    // A child of the presenter and kept even while another service is set, so that
    // setNotificationService(nullptr) can return to it.
    m_desktopNotifications = new DBusNotificationService(this);
    m_notifier = new BillNotifier(m_desktopNotifications, this);
    connect(m_notifier, &BillNotifier::markPaidRequested, this,
            &ReminderPresenter::notificationMarkPaid);
    connect(m_notifier, &BillNotifier::snoozeRequested, this,
            &ReminderPresenter::notificationSnooze);
    connect(m_notifier, &BillNotifier::openRequested, this, &ReminderPresenter::notificationOpen);
    connect(m_notifier, &BillNotifier::undoRequested, this, &ReminderPresenter::notificationUndo);
    connect(m_notifier, &BillNotifier::staleActionInvoked, this, [this] {
        m_notifier->tell(AppCaption(),
                         tr("That notification is out of date: its bill was archived, "
                            "deleted or snoozed since. Nothing was done."));
    });
    // A bill that leaves the list takes its notice with it.
    connect(&m_book, &BillBook::billRemoved, m_notifier, &BillNotifier::withdraw);
}

void ReminderPresenter::setNotificationService(NotificationService *service)
{
    m_notifier->setService(service ? service : m_desktopNotifications);
}

void ReminderPresenter::NotifyAboutBills()
{
    QList<Announcement> announced;
    QString failure;
    if (!runGuarded([&] { announced = m_book.Announce(&failure); }))
        return;
    // The bills are announced even when a stamp could not be written; the next check
    // announces them again, and says why once more if it still cannot.
    struct ReportLater {
        // Held by reference and told from the destructor, so whichever return is taken below, the
        // failure is reported after the bills were shown, and also when there are none to show.
        const QString &failure;
        ~ReportLater()
        {
            if (!failure.isEmpty())
                ReportError(failure);
        }
    } reportLater{failure};
    if (announced.isEmpty())
        return;
    QStringList lines;
    for (const Announcement &a : announced)
        lines << a.line;
    // Only interrupt with a box when the user is looking at the window and not typing in it.
    const bool windowHasFocus =
        m_window.isVisible() && m_window.isActiveWindow() &&
        (QApplication::focusWidget() == &m_window || !QApplication::focusWidget());
    if (windowHasFocus) {
        // The user has seen these bills: a check reminds once, so no notice follows.
        QString text;
        for (const QString &line : lines)
            text += line + u'\n';
        AppMessageBox(text, MB_ICONEXCLAMATION, tr("Pay your bills!"));
        return;
    }
    // Notices with actions where the desktop shows them; else the balloon, which
    // holds only so much: whole lines and a count of the rest.
    QList<BillNotifier::Bill> bills;
    // A bill without an amount is passed on with 0.
    for (const Announcement &a : announced)
        bills.append({a.fileName, ReminderWording::summary(a), ReminderWording::body(a),
                      a.bill.amount.value_or(0), a.overdue});
    // The fallback keeps its own copies of the texts and a guarded pointer: it can run after this
    // method has returned, and does nothing once the tray object is gone.
    QPointer<TrayPresence> tray(&m_tray);
    const QString title = AppCaption();
    m_notifier->announce(bills, [tray, title, lines] {
        if (tray)
            tray->showBalloon(Balloons::fitTitle(title), Balloons::fitLines(lines),
                              Balloons::Information, kBalloonMs);
    });
}

void ReminderPresenter::tellGone()
{
    m_notifier->tell(AppCaption(), tr("That bill is no longer among the open bills (archived or "
                                      "deleted meanwhile). Nothing was done."));
}

// True means the action was put off and the caller must return at once. The slot later runs again
// from its start, so it meets the bill as it is then and waits once more if another question is
// open.
bool ReminderPresenter::waitsForQuestions(const QString &action, std::function<void()> again)
{
    if (!OpenQuestions::any())
        return false;
    OpenQuestions::later(this, action.toUtf8(), std::move(again));
    return true;
}

void ReminderPresenter::notificationMarkPaid(const QString &fileName)
{
    if (waitsForQuestions(QStringLiteral("paid ") + fileName,
                          [=, this] { notificationMarkPaid(fileName); }))
        return;
    // There are three outcomes: a guarded call that fails ends the slot, an empty payee means the
    // bill was not found open, and a payee means it was archived and names it in the notice.
    std::optional<QString> payee;
    if (!runGuarded([&] { payee = m_book.MarkPaid(fileName); }))
        return;
    // Done before the payee is looked at, so the undo action is brought up to date in both cases.
    m_actions.updateUndoAction();
    if (!payee) {
        tellGone();
        return;
    }
    m_notifier->tellArchived(AppCaption(), fileName, *payee);
}

void ReminderPresenter::notificationSnooze(const QString &fileName, int days)
{
    if (waitsForQuestions(QStringLiteral("snooze ") + fileName,
                          [=, this] { notificationSnooze(fileName, days); }))
        return;
    std::optional<QString> payee;
    // The day is counted from when this line runs, not from the click: 3 days put off from the
    // 10th to the 11th by an open question end on the 14th.
    if (!runGuarded([&] { payee = m_book.Snooze(fileName, Clock::todayDate().addDays(days)); }))
        return;
    if (!payee) {
        tellGone();
        return;
    }
    // The notice has been answered; unlike a payment, a snooze puts no new text in its place.
    m_notifier->withdraw(fileName);
}

void ReminderPresenter::notificationOpen(const QString &fileName)
{
    if (waitsForQuestions(QStringLiteral("open ") + fileName,
                          [=, this] { notificationOpen(fileName); }))
        return;
    // The window is asked for first, so it opens even when the bill turns out to be gone. An empty
    // file name asks for the window alone.
    Q_EMIT showBillsRequested();
    if (fileName.isEmpty())
        return;
    std::optional<QString> payee;
    // The guard's result has to be tested as well: after a failed call payee is empty too, and
    // that would wrongly be told as a bill that is gone.
    if (runGuarded([&] { payee = m_book.MakeCurrent(fileName); }) && !payee)
        tellGone();
}

void ReminderPresenter::notificationUndo(const QString &fileName)
{
    if (waitsForQuestions(QStringLiteral("undo ") + fileName,
                          [=, this] { notificationUndo(fileName); }))
        return;
    // Only while that archive is still the one an undo takes back.
    if (!m_book.Undo().nextIsArchiveOf(fileName)) {
        m_notifier->tell(AppCaption(), tr("That archive can no longer be undone from here. "
                                          "Nothing was done."));
        return;
    }
    // This call takes no file name; only the test above ties it to the bill of the notice.
    m_actions.mnUndoClick();
}
