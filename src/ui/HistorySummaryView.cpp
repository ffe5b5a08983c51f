/*
 * Shows the paid amounts of the history as a bar chart, a table of months, a table of top payees
 * and two year totals. The table's notifications reach a private link, which starts a timer; when
 * it runs out, refresh computes one summary and fills all the parts from it. Language and palette
 * changes take their own paths and do not recompute the figures.
 */
#include "ui/HistorySummaryView.h"

#include "book/HistorySummary.h"
#include "model/RecordTable.h"
#include "text/FieldText.h"
#include "util/Clock.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Starts with no rows; refresh sets the row count before it fills them.
QTableWidget *figureTable(QWidget *parent)
{
    auto *table = new QTableWidget(0, 2, parent);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    return table;
}

// The row must already exist. The table takes ownership of the new items and deletes those they
// replace, so repeated refreshes do not pile them up.
void setRow(QTableWidget *table, int row, const QString &name, double amount)
{
    auto *first = new QTableWidgetItem(name);
    auto *second = new QTableWidgetItem(FieldText::formatMoney(amount));
    second->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->setItem(row, 0, first);
    table->setItem(row, 1, second);
}

// A round step that gives about four lines up to the highest bar.
double niceStep(double top)
{
    // The logarithm below needs a positive number; with no positive amount the axis still gets a
    // usable step.
    if (top <= 0)
        return 1;
    // For a top of 870, rough is 217.5 and power is 100; 100 and 200 are too small, so the step is
    // 250 and the lines reach 1000.
    const double rough = top / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (m * power >= rough)
            return m * power;
    }
    // By arithmetic rough stays below 10 * power, so the loop's last factor normally returns
    // first.
    return 10 * power;
}

} // namespace

// Turns each kind of table change into the same delayed refresh, because the summary is computed
// as a whole and not row by row.
class HistorySummaryView::Link : public DataLink {
public:
    explicit Link(HistorySummaryView &view)
        : m_view(view)
    {
    }
    void dataChanged(const Field *) override { m_view.refreshSoon(); }
    void rowInserted(int) override { m_view.refreshSoon(); }
    void rowRemoved(int) override { m_view.refreshSoon(); }
    void rowChanged(int) override { m_view.refreshSoon(); }
    void tableReset() override { m_view.refreshSoon(); }

private:
    HistorySummaryView &m_view;
};

HistorySummaryView::HistorySummaryView(RecordTable &history, QWidget *parent)
    : QWidget(parent)
    , m_history(history)
    , m_link(std::make_unique<Link>(*this))
{
    setObjectName(QStringLiteral("HistorySummary"));
    // The set, series, chart and axes get no parent here: the series takes the set, the chart
    // takes the series and axes, and the view takes the chart.
    m_paid = new QBarSet(QString());
    m_series = new QBarSeries;
    m_series->append(m_paid);
    m_chart = new QChart;
    m_chart->addSeries(m_series);
    m_chart->legend()->hide();
    m_chart->setMargins(QMargins(4, 4, 4, 4));
    m_monthAxis = new QBarCategoryAxis;
    // Twelve month names side by side do not fit a narrow chart; standing up they do.
    m_monthAxis->setLabelsAngle(-90);
    m_monthAxis->setTruncateLabels(false);
    m_moneyAxis = new QCategoryAxis;
    // Puts each label at its own value, beside the grid line, and not in the middle of the
    // category below it.
    m_moneyAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_chart->addAxis(m_monthAxis, Qt::AlignBottom);
    m_chart->addAxis(m_moneyAxis, Qt::AlignLeft);
    // A series can be attached only to axes the chart already has, so this follows both addAxis
    // calls.
    m_series->attachAxis(m_monthAxis);
    m_series->attachAxis(m_moneyAxis);
    m_chartView = new QChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("chPaidPerMonth"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumSize(260, 160);
    // The table beside it holds the same figures for the keyboard and screen readers.
    m_chartView->setFocusPolicy(Qt::NoFocus);
    m_chartView->viewport()->setFocusPolicy(Qt::NoFocus);

    m_months = figureTable(this);
    m_months->setObjectName(QStringLiteral("grPaidPerMonth"));
    m_payees = figureTable(this);
    m_payees->setObjectName(QStringLiteral("grTopPayees"));
    m_years = new QLabel(this);
    m_years->setObjectName(QStringLiteral("laYearTotals"));
    m_years->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto *side = new QVBoxLayout;
    side->addWidget(m_years);
    m_payeesLabel = new QLabel(this);
    // The buddy lets the mnemonic of the label's text move the keyboard focus to the payee table.
    m_payeesLabel->setBuddy(m_payees);
    side->addWidget(m_payeesLabel);
    side->addWidget(m_payees, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_chartView, 3);
    layout->addWidget(m_months, 2);
    layout->addLayout(side, 2);

    m_refreshLater.setSingleShot(true);
    m_refreshLater.setInterval(kPauseMs);
    connect(&m_refreshLater, &QTimer::timeout, this, &HistorySummaryView::refresh);
    // The history is given a bare pointer while m_link keeps ownership, which is why the
    // destructor takes it out again.
    m_history.AddLink(m_link.get());
    applyPalette();
    retranslateUi();
    // The first figures are filled in at once, without waiting for the timer.
    refresh();
}

void HistorySummaryView::retranslateUi()
{
    //: The amount paid, in the chart of the months
    m_paid->setLabel(tr("Paid"));
    const QString perMonth = tr("Paid per month");
    m_chart->setTitle(perMonth);
    //: The chart's name for a screen reader; %1 is "Paid per month"
    m_chartView->setAccessibleName(tr("%1, chart").arg(perMonth));
    //: %1 is the name of the table, "Paid per month"
    m_chartView->setAccessibleDescription(
        tr("The same figures are in the table \"%1\" beside it").arg(perMonth));
    m_months->setAccessibleName(perMonth);
    //: Column titles of the table of the months
    m_months->setHorizontalHeaderLabels({tr("Month"), tr("Paid")});
    m_payees->setAccessibleName(tr("Top payees"));
    m_payees->setHorizontalHeaderLabels({tr("Payee"), tr("Paid")});
    m_payeesLabel->setText(tr("&Top payees:"));
    showYears();
}

void HistorySummaryView::showYears()
{
    // Formats the totals kept from the last refresh, so a language change can redo the text
    // without a new summary.
    m_years->setText(
        tr("This year so far: %1\nLast year: %2")
            .arg(FieldText::formatMoney(m_thisYear), FieldText::formatMoney(m_lastYear)));
    m_years->setAccessibleName(m_years->text());
}

HistorySummaryView::~HistorySummaryView()
{
    // Done before the members are destroyed, so the history is not left with a pointer to a dead
    // link.
    m_history.RemoveLink(m_link.get());
}

void HistorySummaryView::refreshSoon()
{
    // The first change of a burst starts the clock, and each later one restarts the timer so that
    // the refresh waits for a pause. Once kMostWaitMs has passed the timer is left to run out, so
    // a steady stream of changes cannot put the refresh off for good.
    if (!m_refreshLater.isActive())
        m_waiting.start();
    else if (m_waiting.elapsed() >= kMostWaitMs)
        return; // it runs soon anyway
    m_refreshLater.start();
}

void HistorySummaryView::refresh()
{
    // A direct call covers whatever a pending timer was waiting to show.
    m_refreshLater.stop();
    const QDate today = Clock::todayDate();
    const HistorySummary summary = HistorySummary::compute(m_history, today);
    QLocale locale;
    QStringList categories;
    QList<qreal> values;
    // Starting from zero, a run of negative months leaves top at zero and niceStep returns 1.
    double top = 0;
    m_months->setRowCount(int(summary.months.size()));
    for (int i = 0; i < summary.months.size(); ++i) {
        const auto &month = summary.months[i];
        categories << locale.toString(month.first, QStringLiteral("MMM"));
        values << month.paid;
        top = std::max(top, month.paid);
        setRow(m_months, i, locale.toString(month.first, QStringLiteral("MMM yyyy")), month.paid);
    }
    // The same bar set is emptied and refilled, which keeps its colour, its label and its place in
    // the series.
    m_paid->remove(0, m_paid->count());
    m_paid->append(values);
    m_monthAxis->clear();
    m_monthAxis->append(categories);

    // The money axis is labelled in the regional money format.
    const double step = niceStep(top);
    // Rounds up to a whole step: 870 with step 250 gives 1000. With no positive month the result
    // is one step, so the axis range is never empty.
    const double highest = std::max(step, std::ceil(top / step) * step);
    double low = 0;
    for (const auto &month : summary.months)
        low = std::min(low, month.paid);
    // A month below zero extends the axis downwards by whole steps: -30 with step 250 gives -250.
    const double lowest = low < 0 ? std::floor(low / step) * step : 0;
    // Old labels go first, as the axis refuses a label it already holds.
    for (const QString &label : m_moneyAxis->categoriesLabels())
        m_moneyAxis->remove(label);
    m_moneyAxis->setStartValue(lowest);
    // The half step of slack keeps rounding from losing the top label: from 0 to 1000 by 250 gives
    // five labels, and 1250 lies past the limit of 1125. Values are added in rising order, as the
    // axis requires.
    for (double v = lowest; v <= highest + step / 2; v += step)
        m_moneyAxis->append(FieldText::formatMoney(v), v);
    m_moneyAxis->setRange(lowest, highest);

    m_payees->setRowCount(int(summary.topPayees.size()));
    for (int i = 0; i < summary.topPayees.size(); ++i)
        setRow(m_payees, i, summary.topPayees[i].first, summary.topPayees[i].second);

    // Kept in members because showYears also runs from retranslateUi, where no summary is at hand.
    m_thisYear = summary.thisYear;
    m_lastYear = summary.lastYear;
    showYears();
}

// Copies the widget's palette colours into the chart, which holds them as fixed values; they have
// to be copied again whenever the palette changes. It needs the axes and the bar set to exist.
void HistorySummaryView::applyPalette()
{
    const QPalette &p = palette();
    m_chart->setBackgroundBrush(p.color(QPalette::Base));
    m_chart->setPlotAreaBackgroundVisible(false);
    m_chart->setTitleBrush(p.color(QPalette::Text));
    for (QAbstractAxis *axis :
         {static_cast<QAbstractAxis *>(m_monthAxis), static_cast<QAbstractAxis *>(m_moneyAxis)}) {
        axis->setLabelsBrush(p.color(QPalette::Text));
        axis->setLinePenColor(p.color(QPalette::Mid));
        axis->setGridLineColor(p.color(QPalette::Midlight));
    }
    m_paid->setColor(p.color(QPalette::Highlight));
    m_paid->setBorderColor(p.color(QPalette::Highlight));
    m_chartView->setBackgroundBrush(p.color(QPalette::Base));
}

void HistorySummaryView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Covers a palette set on this widget as well as one set for the whole application.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        applyPalette();
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
