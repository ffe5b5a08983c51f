/*
 * Shortens balloon texts and titles to the size limits, and shows balloons through the tray icon
 * or, where that cannot show messages, as desktop notifications. The display step passes its
 * strings on uncut, so they have to be fitted beforehand.
 */
#include "ui/Balloons.h"

#include "ui/desktop/DesktopNotification.h"

#include <QSystemTrayIcon>

QString Balloons::fitLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    if (text.size() <= maxText)
        return text;
    // As many whole lines as leave room for the count of the others. The lines are
    // measured, not joined, for each count: thousands of bills may be announced.
    const auto more = [&lines](qsizetype kept) {
        const int rest = int(lines.size() - kept);
        //: the last line of a reminder balloon too small for all bills
        return rest == 1 ? tr("… and 1 more") : tr("… and %n more", nullptr, rest);
    };
    qsizetype best = -1;
    qsizetype headSize = 0;
    for (qsizetype kept = 0; kept < lines.size() && headSize <= maxText; ++kept) {
        // A miss does not end the search, since the count line may get shorter as more lines are
        // kept; the last fit wins.
        if (headSize + more(kept).size() <= maxText)
            best = kept;
        headSize += lines.at(kept).size() + 1;
    }
    // Zero is a valid result: if the first of five lines is too long, the text is just "… and 5
    // more". Only when even that count line does not fit is the joined text cut mid-line.
    if (best >= 0) {
        QString head;
        for (qsizetype i = 0; i < best; ++i)
            head += lines.at(i) + u'\n';
        return head + more(best);
    }
    // One character is given up for the ellipsis, so the result is exactly maxText long.
    return text.left(maxText - 1) + QStringLiteral("\u2026");
}

QString Balloons::fitTitle(const QString &title)
{
    if (title.size() <= maxTitle)
        return title;
    return title.left(maxTitle - 1) + QStringLiteral("\u2026");
}

DesktopBalloons::DesktopBalloons(QSystemTrayIcon *tray)
    : m_tray(tray)
{
}

void DesktopBalloons::show(const QString &title, const QString &text, Icon icon, int msecs)
{
    if (m_tray && m_tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable() &&
        QSystemTrayIcon::supportsMessages()) {
        const auto trayIcon = icon == Warning       ? QSystemTrayIcon::Warning
                              : icon == Information ? QSystemTrayIcon::Information
                                                    : QSystemTrayIcon::NoIcon;
        m_tray->showMessage(title, text, trayIcon, msecs);
        return;
    }
    const QString iconName = icon == Warning       ? QStringLiteral("dialog-warning")
                             : icon == Information ? QStringLiteral("dialog-information")
                                                   : QStringLiteral("org.duelark.Duelark");
    SendDesktopNotification(title, text, iconName, msecs);
}
