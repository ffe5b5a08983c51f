#include "ui/TotalsPanel.h"

#include "schedule/DueTotals.h"
#include "text/FieldText.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const struct {
    const char *caption;
    const char *spoken;
    const char16_t *valueName;
    const char16_t *markName;
} kRows[] = {
    {QT_TRANSLATE_NOOP("TotalsPanel", "Today:"), QT_TRANSLATE_NOOP("TotalsPanel", "Due today"),
     u"laDueToday", u"laTodayEstimateFlag"},
    {QT_TRANSLATE_NOOP("TotalsPanel", "7 days:"),
     QT_TRANSLATE_NOOP("TotalsPanel", "Due within 7 days"), u"laDueDays7", u"laDays7Estimate"},
    {QT_TRANSLATE_NOOP("TotalsPanel", "14 days:"),
     QT_TRANSLATE_NOOP("TotalsPanel", "Due within 14 days"), u"laDueDays14", u"laDays14Estimate"},
    {QT_TRANSLATE_NOOP("TotalsPanel", "30 days:"),
     QT_TRANSLATE_NOOP("TotalsPanel", "Due within 30 days"), u"laDueDays30", u"laDays30Estimate"},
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

    // The figures keep near their captions however wide the column grows.
    auto *figures = new QWidget(this);
    figures->setObjectName(QStringLiteral("TotalsFigures"));
    figures->setMaximumWidth(maxReadingWidth(fontMetrics()));
    auto *grid = new QGridLayout(figures);
    grid->setContentsMargins(8, 2, 8, 0);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(4);
    m_title = new QLabel(figures);
    grid->addWidget(m_title, 0, 0, 1, 3);

    for (size_t i = 0; i < std::size(kRows); ++i) {
        const int row = int(i) + 1;
        auto *value = new QLabel(QStringLiteral("0.00"), figures);
        value->setObjectName(QString::fromUtf16(kRows[i].valueName));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *mark = new QLabel(QStringLiteral(" *"), figures);
        mark->setObjectName(QString::fromUtf16(kRows[i].markName));
        auto *caption = new QLabel(figures);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(mark, row, 2);
        m_captions[i] = caption;
        m_values[i] = value;
        m_marks[i] = mark;
    }
    m_legend = new QLabel(figures);
    m_legend->setObjectName(QStringLiteral("laEstimateLegend"));
    grid->addWidget(m_legend, int(std::size(kRows)) + 1, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(figures, 1);
    row->addStretch(0);
    outer->addLayout(row);
    outer->addStretch(1);
    retranslateUi();
}

int TotalsPanel::maxReadingWidth(const QFontMetrics &metrics)
{
    return metrics.averageCharWidth() * 40;
}

void TotalsPanel::retranslateUi()
{
    m_title->setText(tr("Due Totals within:"));
    //: The mark of a total that holds an amount not yet certain
    m_legend->setText(tr("* estimated"));
    for (size_t i = 0; i < std::size(kRows); ++i) {
        m_captions[i]->setText(tr(kRows[i].caption));
        m_marks[i]->setAccessibleName(tr("estimated"));
    }
    showWords();
}

void TotalsPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TotalsPanel::showTotals(const DueTotals &totals)
{
    m_shown = totals;
    for (size_t i = 0; i < m_values.size(); ++i) {
        m_values[i]->setText(FieldText::formatMoney(totals.amount[i]));
        m_marks[i]->setVisible(totals.estimate[i]);
    }
    showWords();
}

void TotalsPanel::showWords()
{
    for (size_t i = 0; i < m_values.size(); ++i) {
        // A screen reader hears the window, the amount and whether it is estimated;
        // before the first totals, only the window.
        const QString spoken = tr(kRows[i].spoken);
        if (!m_shown) {
            m_values[i]->setAccessibleName(spoken);
            continue;
        }
        //: What a screen reader says for a total: %1 the period, %2 the amount
        m_values[i]->setAccessibleName(tr("%1: %2").arg(spoken, m_values[i]->text()));
        m_values[i]->setAccessibleDescription(m_shown->estimate[i] ? tr("estimated") : QString());
    }
}
