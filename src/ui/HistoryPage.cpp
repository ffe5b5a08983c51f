#include "ui/HistoryPage.h"

#include "ui/HistorySummaryView.h"
#include "ui/views/HistoryGrid.h"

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
    auto *JvDBUltimGrid1 = new HistoryGrid(history, splitter);
    JvDBUltimGrid1->setObjectName(QStringLiteral("JvDBUltimGrid1"));
    JvDBUltimGrid1->setAccessibleName(QStringLiteral("History"));
    splitter->addWidget(JvDBUltimGrid1);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter);
}
