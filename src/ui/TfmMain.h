#pragma once

#include "book/BillBook.h"
#include "i18n/InterfaceTranslations.h"
#include "ui/AppPlaces.h"

#include <QMainWindow>

class BillExports;
class BillsPage;
class LoginAndLeadChoices;
class QAction;
class QActionGroup;
class QMenu;
class QTabWidget;
class QTimer;
class ReminderPresenter;
class SettingsStore;
class TrayPresence;

// The main window: the Bills and History pages, the menus, the tray icon and the
// hourly reminder. Its handlers keep the names of the events they answer and leave
// the work to the core and to the parts of the window: the Bills page does what is
// done to the bills, the reminder presenter shows the reminders.
class TfmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfmMain(const AppPlaces &places, QWidget *parent = nullptr);
    ~TfmMain() override;

    BillBook &book() { return m_book; }
    RecordTable &mtBills() { return m_book.mtBills; }
    RecordTable &mtHistory() { return m_book.mtHistory; }
    const QString &BillsFolder() const { return m_book.BillsFolder; }
    const QString &HistoryFolder() const { return m_book.HistoryFolder; }

public Q_SLOTS:
    // Also how a second copy of the program brings this one to the front.
    void ShowMainWindow1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void FormCreate();
    void ApplicationEvents1Idle();
    void Timer1Timer();
    void FormCloseQuery();
    bool FormClose();
    void Exit1Click();
    void JvTrayIcon1Click();
    void mnAboutClick();
    void FormDeactivate();
    void FormResize();
    void pcMainChange(int index);
    void mnFollowChangesClick();
    // An empty code is the automatic choice: the language the system's settings give.
    void mnLanguageClick(const QString &code);

private:
    void buildWindow();
    void buildMenus();
    void buildLanguageMenu(QMenu &settings);
    // Every text of the window and its menus in the current language.
    void retranslateUi();
    void retranslateTabScrollButtons();
    // Puts the translator's language to use for the whole interface and ticks it.
    void useLanguage(const QString &code, bool automatic);
    void hideToTray();
    // The title, which names how many bills could not be saved.
    void updateTitle();

    BillBook m_book;
    SettingsStore &Storage;
    const QString m_documents;

    QTabWidget *pcMain = nullptr;
    BillsPage *tsReminders = nullptr;
    QWidget *tsHistory = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_settingsMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *mnLanguage = nullptr;
    QActionGroup *m_languageChoices = nullptr;
    QAction *mnLanguageAutomatic = nullptr;
    QAction *mnExportCsv = nullptr;
    QAction *mnExportCalendar = nullptr;
    QAction *Exit1 = nullptr;
    QAction *mnAbout = nullptr;
    QAction *Keepminimized1 = nullptr;
    QAction *mnFollowChanges = nullptr;
    QAction *mnKeepCalendarFile = nullptr;
    BillExports *m_exports = nullptr;
    LoginAndLeadChoices *m_loginAndLead = nullptr;
    QTimer *Timer1 = nullptr;
    TrayPresence *m_tray = nullptr;
    ReminderPresenter *m_reminders = nullptr;
    InterfaceTranslations m_translations;

    bool FirstTime = false;
    bool DoClose = false;
    bool m_exposed = false;
    bool m_resizePending = false;
};
