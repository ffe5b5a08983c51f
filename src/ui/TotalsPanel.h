#pragma once

#include <QFrame>

#include <array>

class QLabel;
struct DueTotals;

// Under the bill list: what falls due today and within 7, 14 and 30 days, with
// a mark on each sum that counts an estimated amount.
class TotalsPanel : public QFrame {
    Q_OBJECT
public:
    explicit TotalsPanel(QWidget *parent = nullptr);

    void showTotals(const DueTotals &totals);

private:
    // Today, 7, 14 and 30 days.
    std::array<QLabel *, 4> m_values{};
    std::array<QLabel *, 4> m_marks{};
};
