/*
 * Adds two entries to the Settings menu and keeps them in step with the state they stand for. A
 * click writes through at once, to the autostart entry or to the settings and the book; refresh()
 * goes the other way and sets the ticks from what is stored. It runs at construction and each time
 * the menu is about to show.
 */
#include "ui/LoginAndLeadChoices.h"

#include "book/BillBook.h"
#include "model/BillTables.h"
#include "store/SettingsStore.h"
#include "ui/desktop/LoginStart.h"
#include "util/ShellServices.h"

#include <QActionGroup>
#include <QMenu>

#include <algorithm>

namespace {

// The leads offered; a value written by hand joins them.
const QList<int> kOfferedLeads{1, 2, 3, 5, 7, 10, 14, 21, 30};
constexpr int kMaxLead = 365;

} // namespace

LoginAndLeadChoices::LoginAndLeadChoices(QMenu &settings, SettingsStore &store, BillBook &book,
                                         QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_book(book)
    , m_ownLogin(std::make_unique<XdgLoginStart>())
    , m_login(m_ownLogin.get())
{
    mnStartAtLogin = settings.addAction(QString());
    mnStartAtLogin->setObjectName(QStringLiteral("mnStartAtLogin"));
    mnStartAtLogin->setCheckable(true);
    // triggered comes from the user's click and not from setChecked(), so refresh() can set the
    // tick without writing the entry again.
    connect(mnStartAtLogin, &QAction::triggered, this, &LoginAndLeadChoices::startAtLoginClick);

    mnNewBillLead = settings.addMenu(QString());
    mnNewBillLead->setObjectName(QStringLiteral("mnNewBillLead"));
    m_leads = new QActionGroup(this);
    QList<int> leads = kOfferedLeads;
    const int stored = storedLead(store);
    // A stored 4 is not offered, so it gets its own entry between 3 and 5.
    if (!leads.contains(stored)) {
        leads.append(stored);
        std::sort(leads.begin(), leads.end());
    }
    for (const int days : leads) {
        QAction *choice = mnNewBillLead->addAction(QString());
        choice->setObjectName(QStringLiteral("mnNewBillLead_%1").arg(days));
        choice->setData(days);
        choice->setCheckable(true);
        // The group is exclusive, as is Qt's default: ticking one lead unticks the one before,
        // which refresh() relies on.
        m_leads->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, days] { leadClick(days); });
    }
    // The autostart entry can change while the program runs.
    connect(&settings, &QMenu::aboutToShow, this, &LoginAndLeadChoices::refresh);
    refresh();
    retranslateUi();
}

LoginAndLeadChoices::~LoginAndLeadChoices() = default;

void LoginAndLeadChoices::setLoginStart(LoginStart *login)
{
    m_login = login ? login : m_ownLogin.get();
    refresh();
}

int LoginAndLeadChoices::storedLead(const SettingsStore &store)
{
    bool ok = false;
    const int days = store.ReadString(QString::fromLatin1(leadKey), QString()).trimmed().toInt(&ok);
    // A missing key reads as empty text, which toInt() refuses. 0 and 365 are accepted; -1, 366
    // and "abc" give the default.
    return ok && days >= 0 && days <= kMaxLead ? days : BillTables::kDefaultRemindDaysBefore;
}

void LoginAndLeadChoices::refresh()
{
    mnStartAtLogin->setChecked(m_login->enabled());
    const int lead = storedLead(m_store);
    // The book gets the lead here too, so the constructor's call already sets it.
    m_book.setNewBillRemindDays(lead);
    for (QAction *choice : m_leads->actions()) {
        if (choice->data().toInt() == lead)
            choice->setChecked(true);
    }
}

void LoginAndLeadChoices::retranslateUi()
{
    mnStartAtLogin->setText(tr("&Start at login"));
    mnNewBillLead->setTitle(tr("&Reminders of new bills start"));
    for (QAction *choice : m_leads->actions()) {
        const int days = choice->data().toInt();
        choice->setText(days == 1 ? tr("1 day before the due date")
                                  : tr("%n days before the due date", nullptr, days));
    }
}

void LoginAndLeadChoices::startAtLoginClick(bool start)
{
    QString why;
    if (!m_login->setEnabled(start, &why))
        ReportError(why);
    // The click has already flipped the tick; reading the entry back shows the real state when the
    // change failed.
    mnStartAtLogin->setChecked(m_login->enabled());
}

void LoginAndLeadChoices::leadClick(int days)
{
    m_store.WriteString(QString::fromLatin1(leadKey), QString::number(days));
    m_book.setNewBillRemindDays(days);
}
