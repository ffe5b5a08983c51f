/*
 * Stacks the summary over the grid in a splitter, both reading the same history table, and names
 * the grid again when the language changes.
 */
#include "ui/HistoryPage.h"

#include "ui/HistorySummaryView.h"
#include "ui/views/HistoryGrid.h"

#include <QEvent>
#include <QSplitter>
#include <QVBoxLayout>

HistoryPage::HistoryPage(RecordTable &history, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(new HistorySummaryView(history, splitter));
    JvDBUltimGrid1 = new HistoryGrid(history, splitter);
    JvDBUltimGrid1->setObjectName(QStringLiteral("JvDBUltimGrid1"));
    splitter->addWidget(JvDBUltimGrid1);
    // Height the window gains goes to the grid, while the summary keeps its own.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);
    // Must follow the creation of the grid, whose pointer it uses.
    retranslateUi();
}

void HistoryPage::retranslateUi()
{
    //: The grid of archived bills
    JvDBUltimGrid1->setAccessibleName(tr("History"));
}

void HistoryPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
