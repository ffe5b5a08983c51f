#include "ui/TotalsPanel.h"

#include "schedule/DueTotals.h"
#include "text/FieldText.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolTip>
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

// A tooltip stays readable: past this many amounts it says how many more there are.
constexpr qsizetype kMostLinesShown = 20;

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
        // Reached by Tab too, so a keyboard user can hear and see what it holds.
        value->setFocusPolicy(Qt::StrongFocus);
        value->installEventFilter(this);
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
    // Longer than the figures are wide in most languages: it wraps rather than being cut.
    m_legend->setWordWrap(true);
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
    //: The legend of the mark on a total that holds an amount not yet certain
    m_legend->setText(tr("* includes amounts not yet received or projected"));
    for (size_t i = 0; i < std::size(kRows); ++i) {
        m_captions[i]->setText(tr(kRows[i].caption));
        m_marks[i]->setAccessibleName(tr("estimated"));
        m_marks[i]->setAccessibleDescription(tr("includes amounts not yet received or projected"));
        m_marks[i]->setToolTip(m_legend->text());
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
    bool anyMark = false;
    for (size_t i = 0; i < m_values.size(); ++i) {
        m_values[i]->setText(FieldText::formatMoney(totals.amount[i]));
        m_marks[i]->setVisible(totals.estimate[i]);
        anyMark = anyMark || totals.estimate[i];
    }
    // The legend explains the mark, so it is there exactly when a mark is.
    m_legend->setVisible(anyMark);
    showWords();
}

QStringList TotalsPanel::heldLines(const QList<DueItem> &items)
{
    if (items.isEmpty())
        return {tr("Nothing falls due in this period.")};
    QStringList lines;
    for (const DueItem &item : items.first(std::min(items.size(), kMostLinesShown))) {
        //: A bill counted in a total without a due date
        const QString date = item.date == 0 ? tr("no due date") : FieldText::dateToText(item.date);
        //: A bill counted in a total that has no payee
        const QString payee = item.payee.isEmpty() ? tr("(no payee)") : item.payee;
        const QString amount = FieldText::formatMoney(item.amount);
        switch (item.kind) {
        case DueItem::Received:
            //: One amount a total holds: %1 the due date, %2 the payee, %3 the amount
            lines << tr("%1, %2: %3").arg(date, payee, amount);
            break;
        case DueItem::NotReceived:
            //: One estimated amount a total holds: %1 the due date, %2 the payee, %3 the amount
            lines << tr("%1, %2: %3 * not yet received").arg(date, payee, amount);
            break;
        case DueItem::Projected:
            //: A later occurrence of a recurring bill that a total counts in advance
            lines << tr("%1, %2: %3 * projected").arg(date, payee, amount);
            break;
        }
    }
    if (const qsizetype more = items.size() - kMostLinesShown; more > 0)
        lines << tr("and %n more", nullptr, int(more));
    return lines;
}

bool TotalsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A total reached by the keyboard shows what it holds as hovering would.
    auto *value = qobject_cast<QLabel *>(watched);
    if (value && event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Once the focus has settled: a tooltip hides at any change of focus.
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            QTimer::singleShot(0, value, [value] {
                if (value->hasFocus())
                    QToolTip::showText(value->mapToGlobal(QPoint(0, value->height())),
                                       value->toolTip(), value);
            });
    } else if (value && event->type() == QEvent::FocusOut) {
        // The tooltip's own window may take the activation; only a move away hides it.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QToolTip::hideText();
    }
    return QFrame::eventFilter(watched, event);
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
        const QString named = tr("%1: %2").arg(spoken, m_values[i]->text());
        m_values[i]->setAccessibleName(named);
        // Then whether it is estimated and what it holds; the tooltip shows the same.
        const QStringList held = heldLines(m_shown->itemsIn(DueWindow(i)));
        const QStringList described =
            m_shown->estimate[i] ? QStringList{tr("estimated")} + held : held;
        m_values[i]->setAccessibleDescription(described.join(u'\n'));
        const QString tip = (QStringList{named} + held).join(u'\n');
        m_values[i]->setToolTip(tip);
        m_captions[i]->setToolTip(tip);
    }
}
