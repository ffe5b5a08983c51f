#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QTableWidget;
class RecordTable;

// Above the History grid: what was paid in each of the last 12 months as a bar
// chart with the same figures in a table beside it, the totals of this year so far
// and of last year, and the five payees that took the most. It follows the
// history table and the palette.
class HistorySummaryView : public QWidget {
    Q_OBJECT
public:
    explicit HistorySummaryView(RecordTable &history, QWidget *parent = nullptr);
    ~HistorySummaryView() override;

    // Computes the figures again now.
    void refresh();

    QChartView *chartView() const { return m_chartView; }
    QTableWidget *monthTable() const { return m_months; }
    QTableWidget *payeeTable() const { return m_payees; }
    QLabel *yearTotals() const { return m_years; }

protected:
    void changeEvent(QEvent *event) override;

private:
    class Link;
    void refreshSoon();
    void applyPalette();
    void retranslateUi();
    // The totals of this year and last year, from the figures last computed.
    void showYears();

    RecordTable &m_history;
    std::unique_ptr<Link> m_link;
    QChart *m_chart = nullptr;
    QChartView *m_chartView = nullptr;
    QBarSeries *m_series = nullptr;
    QBarSet *m_paid = nullptr;
    QBarCategoryAxis *m_monthAxis = nullptr;
    QCategoryAxis *m_moneyAxis = nullptr;
    QTableWidget *m_months = nullptr;
    QTableWidget *m_payees = nullptr;
    QLabel *m_years = nullptr;
    QLabel *m_payeesLabel = nullptr;
    double m_thisYear = 0;
    double m_lastYear = 0;
    // The summary adds up every archived bill: the notices of one change (opening
    // the page reads, sorts and shows the files) are taken together, once they stop
    // or at the latest kMostWaitMs after the first.
    QTimer m_refreshLater;
    QElapsedTimer m_waiting;
    static constexpr int kPauseMs = 30;
    static constexpr int kMostWaitMs = 300;
};
