#include "ui/BillsPage.h"

#include "book/BillBook.h"
#include "ui/BillEditor.h"
#include "ui/TotalsPanel.h"
#include "ui/views/BillListView.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

BillsPage::BillsPage(BillBook &book, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setChildrenCollapsible(false);
    layout->addWidget(Splitter1);

    auto *Panel2 = new QWidget(Splitter1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto *left = new QVBoxLayout(Panel2);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);

    auto *Panel1 = new QFrame(Panel2);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(44);
    auto *buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(8, 8, 8, 8);
    auto *btAddNew = new QPushButton(QStringLiteral("Add New"), Panel1);
    btAddNew->setObjectName(QStringLiteral("btAddNew"));
    btAddNew->setMinimumWidth(60);
    auto *btDelete = new QPushButton(QStringLiteral("Delete"), Panel1);
    btDelete->setObjectName(QStringLiteral("btDelete"));
    btDelete->setFixedWidth(60);
    buttons->addWidget(btAddNew, 1);
    buttons->addWidget(btDelete);
    left->addWidget(Panel1);
    auto *line = new QFrame(Panel2);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    left->addWidget(line);

    auto *Splitter2 = new QSplitter(Qt::Vertical, Panel2);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setHandleWidth(3);
    Splitter2->setChildrenCollapsible(false);
    grBillList = new BillListView(book.mtBills, Splitter2);
    grBillList->setObjectName(QStringLiteral("grBillList"));
    grBillList->setAccessibleName(QStringLiteral("Bills"));
    Splitter2->addWidget(grBillList);
    m_totals = new TotalsPanel(Splitter2);
    Splitter2->addWidget(m_totals);
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    left->addWidget(Splitter2, 1);

    Splitter1->addWidget(Panel2);
    m_editor = new BillEditor(book, Splitter1);
    Splitter1->addWidget(m_editor);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({185, 465});

    btAddNew->setToolTip(
        QStringLiteral("Add a new bill (%1)")
            .arg(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText)));
    btDelete->setToolTip(QStringLiteral("Delete the current bill (%1 in the list)")
                             .arg(QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText)));
    // Delete on the list deletes the current bill, as the button does; elsewhere
    // the key keeps its own meaning (in a text box, the next character).
    auto *deleteKey = new QAction(QStringLiteral("Delete"), grBillList);
    deleteKey->setObjectName(QStringLiteral("grBillListDelete"));
    deleteKey->setShortcut(QKeySequence(Qt::Key_Delete));
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    grBillList->addAction(deleteKey);
    connect(deleteKey, &QAction::triggered, this, &BillsPage::deleteClicked);

    connect(btAddNew, &QPushButton::clicked, this, &BillsPage::addNewClicked);
    connect(btDelete, &QPushButton::clicked, this, &BillsPage::deleteClicked);
}
