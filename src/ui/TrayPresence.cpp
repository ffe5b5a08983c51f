#include "ui/TrayPresence.h"

#include "ui/AppIcon.h"
#include "util/AppInfo.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

TrayPresence::TrayPresence(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    PopupMenu1 = new QMenu(window);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *Duelark1 = PopupMenu1->addAction(AppIcon::icon(), AppTitle);
    Duelark1->setObjectName(QStringLiteral("Duelark1"));
    PopupMenu1->setDefaultAction(Duelark1);
    PopupMenu1->addSeparator();
    ShowMainWindow1 = PopupMenu1->addAction(QString());
    ShowMainWindow1->setObjectName(QStringLiteral("ShowMainWindow1"));
    Exit2 = PopupMenu1->addAction(QString());
    Exit2->setObjectName(QStringLiteral("Exit2"));
    retranslateUi();
    // The menu belongs to the window, not to this object: it tells of a new language.
    PopupMenu1->installEventFilter(this);
    connect(Duelark1, &QAction::triggered, this, &TrayPresence::showWindowRequested);
    connect(ShowMainWindow1, &QAction::triggered, this, &TrayPresence::showWindowRequested);
    connect(Exit2, &QAction::triggered, this, &TrayPresence::exitRequested);

    JvTrayIcon1 = new QSystemTrayIcon(AppIcon::icon(), this);
    JvTrayIcon1->setObjectName(QStringLiteral("JvTrayIcon1"));
    JvTrayIcon1->setToolTip(AppTitle);
    JvTrayIcon1->setContextMenu(PopupMenu1);
    connect(JvTrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) {
                    Q_EMIT showWindowRequested();
                    return;
                }
                const bool wasHidden = !m_window->isVisible() || m_window->isMinimized();
                Q_EMIT clicked();
                // Bringing the window back takes the focus from a menu the tray
                // opened at the same moment; open it again once the window is up.
                if (reason == QSystemTrayIcon::Context && wasHidden)
                    QTimer::singleShot(0, this, [this] { showMenu(QCursor::pos()); });
            });
    JvTrayIcon1->show();
    m_desktopBalloons = std::make_unique<DesktopBalloons>(JvTrayIcon1);
    m_balloons = m_desktopBalloons.get();
}

void TrayPresence::retranslateUi()
{
    ShowMainWindow1->setText(tr("Show Main Window"));
    //: the tray menu item that ends the program
    Exit2->setText(tr("Exit"));
}

bool TrayPresence::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PopupMenu1 && event->type() == QEvent::LanguageChange)
        retranslateUi();
    return QObject::eventFilter(watched, event);
}

TrayPresence::~TrayPresence()
{
    hide();
}

void TrayPresence::setBalloons(Balloons *balloons)
{
    m_balloons = balloons ? balloons : m_desktopBalloons.get();
}

void TrayPresence::showBalloon(const QString &title, const QString &text, Balloons::Icon icon,
                               int msecs)
{
    if (m_balloons)
        m_balloons->show(title, text, icon, msecs);
}

void TrayPresence::showMenu(const QPoint &at)
{
    if (!PopupMenu1->isVisible())
        PopupMenu1->popup(at);
}

void TrayPresence::hide()
{
    JvTrayIcon1->hide();
}

bool TrayPresence::available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}
