#include "ui/TotalsPanel.h"

#include "schedule/DueTotals.h"
#include "text/FieldText.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const struct {
    const char16_t *caption;
    const char16_t *spoken;
    const char16_t *valueName;
    const char16_t *markName;
} kRows[] = {
    {u"Today:", u"Due today", u"laDueToday", u"laTodayEstimateFlag"},
    {u"7 days:", u"Due within 7 days", u"laDueDays7", u"laDays7Estimate"},
    {u"14 days:", u"Due within 14 days", u"laDueDays14", u"laDays14Estimate"},
    {u"30 days:", u"Due within 30 days", u"laDueDays30", u"laDays30Estimate"},
};

} // namespace

TotalsPanel::TotalsPanel(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel3"));
    setFrameShape(QFrame::NoFrame);
    setMinimumHeight(102);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 4);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(8, 2, 8, 0);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(4);
    grid->addWidget(new QLabel(QStringLiteral("Due Totals within:"), this), 0, 0, 1, 3);

    for (size_t i = 0; i < std::size(kRows); ++i) {
        const int row = int(i) + 1;
        auto *value = new QLabel(QStringLiteral("0.00"), this);
        value->setObjectName(QString::fromUtf16(kRows[i].valueName));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setAccessibleName(QString::fromUtf16(kRows[i].spoken));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *mark = new QLabel(QStringLiteral(" *"), this);
        mark->setObjectName(QString::fromUtf16(kRows[i].markName));
        mark->setAccessibleName(QStringLiteral("estimated"));
        grid->addWidget(new QLabel(QString::fromUtf16(kRows[i].caption), this), row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(mark, row, 2);
        m_values[i] = value;
        m_marks[i] = mark;
    }
    auto *legend = new QLabel(QStringLiteral("* estimated"), this);
    legend->setObjectName(QStringLiteral("laEstimateLegend"));
    grid->addWidget(legend, int(std::size(kRows)) + 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
}

void TotalsPanel::showTotals(const DueTotals &totals)
{
    for (size_t i = 0; i < m_values.size(); ++i) {
        const QString text = FieldText::formatMoney(totals.amount[i]);
        m_values[i]->setText(text);
        // A screen reader hears the window, the amount and whether it is estimated.
        m_values[i]->setAccessibleName(QString::fromUtf16(kRows[i].spoken) + QStringLiteral(": ") +
                                       text);
        m_values[i]->setAccessibleDescription(totals.estimate[i] ? QStringLiteral("estimated")
                                                                 : QString());
        m_marks[i]->setVisible(totals.estimate[i]);
    }
}
