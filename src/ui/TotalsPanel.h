#pragma once

#include "schedule/DueTotals.h"

#include <QFrame>
#include <QStringList>

#include <array>
#include <optional>

class QFontMetrics;
class QLabel;

// Under the bill list: what falls due today and within 7, 14 and 30 days, with
// a mark on each sum that counts an estimated amount. The legend under the sums
// says what the mark means and shows only while some sum carries it; each sum
// lists what it holds in its tooltip and its accessible description, and shows
// that list when reached by the keyboard.
class TotalsPanel : public QFrame {
    Q_OBJECT
public:
    explicit TotalsPanel(QWidget *parent = nullptr);

    void showTotals(const DueTotals &totals);
    // Widest the captions and their figures spread, in the panel's font.
    static int maxReadingWidth(const QFontMetrics &metrics);

    // What a total holds, one line for each amount: its date, payee and amount, the
    // estimated ones marked with why. Long lists end with how many more there are.
    static QStringList heldLines(const QList<DueItem> &items);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslateUi();
    // What a screen reader says for each total, from the totals last shown.
    void showWords();

    QLabel *m_title = nullptr;
    QLabel *m_legend = nullptr;
    // Today, 7, 14 and 30 days.
    std::array<QLabel *, 4> m_captions{};
    std::array<QLabel *, 4> m_values{};
    std::array<QLabel *, 4> m_marks{};
    std::optional<DueTotals> m_shown;
};
