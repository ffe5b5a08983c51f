#pragma once

#include <QList>
#include <QObject>

#include <memory>

class BillBook;
class LoginStart;
class QAction;
class QActionGroup;
class QMenu;
class SettingsStore;

// Two choices of the Settings menu: whether the program starts at login (the
// desktop's autostart entry) and how many days before its due date a new bill
// starts reminding (the newbillreminddays key of duelark.ini).
class LoginAndLeadChoices : public QObject {
    Q_OBJECT
public:
    static constexpr const char *leadKey = "newbillreminddays";

    LoginAndLeadChoices(QMenu &settings, SettingsStore &store, BillBook &book,
                        QObject *parent = nullptr);
    ~LoginAndLeadChoices() override;

    // Another place for the autostart entry, for a test; null: the desktop's own.
    void setLoginStart(LoginStart *login);
    // The ticks as the entry and the settings stand now.
    void refresh();
    void retranslateUi();

    // The stored lead, or the built-in one for a missing or unusable value.
    static int storedLead(const SettingsStore &store);

private:
    void startAtLoginClick(bool start);
    void leadClick(int days);

    SettingsStore &m_store;
    BillBook &m_book;
    std::unique_ptr<LoginStart> m_ownLogin;
    LoginStart *m_login;
    QAction *mnStartAtLogin = nullptr;
    QMenu *mnNewBillLead = nullptr;
    QActionGroup *m_leads = nullptr;
};
