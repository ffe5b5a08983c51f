#include "ui/BillsPage.h"

#include "book/BillBook.h"
#include "book/BillFilter.h"
#include "text/FieldText.h"
#include "ui/BillActions.h"
#include "ui/BillEditor.h"
#include "ui/TotalsPanel.h"
#include "ui/views/BillFilterModel.h"
#include "ui/views/BillListModel.h"
#include "ui/views/BillListView.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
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
    m_columns = Splitter1;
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
    btAddNew = new QPushButton(Panel1);
    btAddNew->setObjectName(QStringLiteral("btAddNew"));
    btAddNew->setMinimumWidth(60);
    btDelete = new QPushButton(Panel1);
    btDelete->setObjectName(QStringLiteral("btDelete"));
    // At least as wide as before, and as wide as its word in any language.
    btDelete->setMinimumWidth(60);
    btDelete->setSizePolicy(QSizePolicy::Fixed, btDelete->sizePolicy().verticalPolicy());
    buttons->addWidget(btAddNew, 1);
    buttons->addWidget(btDelete);
    left->addWidget(Panel1);
    auto *line = new QFrame(Panel2);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    left->addWidget(line);

    // The search field and the view choice beside it.
    auto *findRow = new QHBoxLayout;
    findRow->setContentsMargins(4, 4, 4, 4);
    findRow->setSpacing(4);
    m_search = new QLineEdit(Panel2);
    m_search->setObjectName(QStringLiteral("edSearch"));
    m_search->setClearButtonEnabled(true);
    // However narrow the card column is made, a word typed into it stays readable.
    m_search->setMinimumWidth(m_search->fontMetrics().averageCharWidth() * 14);
    m_searchLabel = new QLabel(Panel2);
    m_searchLabel->setBuddy(m_search);
    m_view = new QComboBox(Panel2);
    m_view->setObjectName(QStringLiteral("cbShow"));
    for (const BillFilter::View view : {BillFilter::All, BillFilter::Overdue,
                                        BillFilter::DueWithin7Days, BillFilter::NotReceived})
        m_view->addItem(QString(), int(view));
    m_viewLabel = new QLabel(Panel2);
    m_viewLabel->setBuddy(m_view);
    findRow->addWidget(m_searchLabel);
    findRow->addWidget(m_search, 1);
    findRow->addWidget(m_viewLabel);
    findRow->addWidget(m_view);
    left->addLayout(findRow);

    auto *Splitter2 = new QSplitter(Qt::Vertical, Panel2);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setHandleWidth(3);
    Splitter2->setChildrenCollapsible(false);
    auto *listArea = new QWidget(Splitter2);
    auto *listLayout = new QVBoxLayout(listArea);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(2);
    grBillList = new BillListView(book.mtBills, listArea);
    grBillList->setObjectName(QStringLiteral("grBillList"));
    // A bill whose save failed says so on its card until a save of it succeeds.
    grBillList->billModel()->setUnsavedTest(
        [&book](const QString &fileName) { return book.IsUnsaved(fileName); });
    listLayout->addWidget(grBillList, 1);
    m_shown = new QLabel(listArea);
    m_shown->setObjectName(QStringLiteral("laShown"));
    m_shown->setContentsMargins(6, 0, 6, 0);
    listLayout->addWidget(m_shown);
    Splitter2->addWidget(listArea);
    m_totals = new TotalsPanel(Splitter2);
    Splitter2->addWidget(m_totals);
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    left->addWidget(Splitter2, 1);

    Splitter1->addWidget(Panel2);
    m_editor = new BillEditor(book, Splitter1);
    Splitter1->addWidget(m_editor);
    // The card column takes what the window grows by; the editor keeps a readable width.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({185, 465});
    // After the list and the editor: the Save button's caption follows Paid once they have.
    m_actions = new BillActions(book, *m_editor, this);

    // Delete on the list deletes the current bill, as the button does; elsewhere
    // the key keeps its own meaning (in a text box, the next character).
    deleteKey = new QAction(grBillList);
    deleteKey->setObjectName(QStringLiteral("grBillListDelete"));
    deleteKey->setShortcut(QKeySequence(Qt::Key_Delete));
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    grBillList->addAction(deleteKey);
    connect(deleteKey, &QAction::triggered, m_actions, &BillActions::btDeleteClick);

    connect(btAddNew, &QPushButton::clicked, this, [this] {
        // The new bill is blank: it would pass no search, and the user must see it.
        clearFilter();
        m_actions->btAddNewClick();
    });
    connect(btDelete, &QPushButton::clicked, m_actions, &BillActions::btDeleteClick);

    connect(m_search, &QLineEdit::textChanged, grBillList, &BillListView::setSearchText);
    connect(m_view, &QComboBox::currentIndexChanged, this,
            [this] { grBillList->setView(m_view->currentData().toInt()); });
    m_search->installEventFilter(this);

    auto *find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, &BillsPage::focusSearch);

    // An action such as an archive changes a bill many times over and moves rows;
    // the shown line, which adds up every shown bill, follows once it is done.
    // A new search text or view shows its count at once.
    m_shownLater.setSingleShot(true);
    m_shownLater.setInterval(0);
    connect(&m_shownLater, &QTimer::timeout, this, &BillsPage::showShown);
    retranslateUi();
    BillFilterModel *shown = grBillList->filterModel();
    const auto later = [this] { m_shownLater.start(); };
    connect(shown, &QAbstractItemModel::rowsInserted, this, later);
    connect(shown, &QAbstractItemModel::rowsRemoved, this, later);
    connect(shown, &QAbstractItemModel::modelReset, this, later);
    connect(shown, &QAbstractItemModel::layoutChanged, this, later);
    connect(shown, &QAbstractItemModel::dataChanged, this, later);
    connect(shown, &BillFilterModel::filterChanged, this, &BillsPage::showShown);
    connect(grBillList->billModel(), &BillListModel::currentRowChanged, this, later);
    showShown();
}

void BillsPage::retranslateUi()
{
    btAddNew->setText(tr("Add New"));
    //: Button: deletes the current bill
    btDelete->setText(tr("Delete"));
    //: %1 is the keyboard shortcut
    btAddNew->setToolTip(
        tr("Add a new bill (%1)")
            .arg(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText)));
    //: %1 is the key that deletes the current card of the list
    btDelete->setToolTip(tr("Delete the current bill (%1 in the list)")
                             .arg(QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText)));
    deleteKey->setText(tr("Delete"));
    m_search->setPlaceholderText(tr("Search (Ctrl+F)"));
    m_search->setAccessibleName(tr("Search bills"));
    m_search->setAccessibleDescription(
        tr("Finds bills by payee, notes or amount; Escape clears it"));
    m_searchLabel->setText(tr("Fin&d:"));
    //: Label of the list of views: which bills the list shows
    m_viewLabel->setText(tr("Sh&ow:"));
    //: Which bills the list shows
    m_view->setAccessibleName(tr("Show"));
    for (int i = 0; i < m_view->count(); ++i)
        m_view->setItemText(i, BillFilter::viewName(BillFilter::View(m_view->itemData(i).toInt())));
    grBillList->setAccessibleName(tr("Bills"));
}

void BillsPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        showShown();
    }
}

void BillsPage::focusSearch()
{
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

void BillsPage::clearFilter()
{
    m_search->clear();
    m_view->setCurrentIndex(0);
}

bool BillsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !m_search->text().isEmpty()) {
        m_search->clear();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void BillsPage::showShown()
{
    m_shownLater.stop();
    const BillFilterModel *shown = grBillList->filterModel();
    const int count = shown->rowCount();
    const QString total = FieldText::formatMoney(shown->shownTotal());
    //: %1 is the sum of the amounts of the bills shown
    const QString text = count == 1 ? tr("Shown: 1 bill, total %1").arg(total)
                                    : tr("Shown: %n bills, total %1", nullptr, count).arg(total);
    m_shown->setText(text);
    m_shown->setAccessibleName(text);
    showHiddenNote();
}

void BillsPage::showHiddenNote()
{
    // The editor goes on showing the current bill when the search or the view hides
    // its card; it says why the list does not.
    const BillFilterModel *shown = grBillList->filterModel();
    const int row = shown->billModel()->currentRow();
    QString note;
    if (row >= 0 && row < shown->billModel()->rowCount() && !shown->cardOf(row).isValid()) {
        note = m_search->text().isEmpty()
                   //: In the editor, when the view chosen under Show hides the current bill;
                   //: %1 is the view that shows every bill ("All")
                   ? tr("Hidden by the chosen view — Show: %1 shows it")
                         .arg(BillFilter::viewName(BillFilter::All))
                   //: In the editor, when the search hides the current bill
                   : tr("Hidden by the search — Escape in the Find box shows it");
    }
    m_editor->showHiddenNote(note);
}

void BillsPage::CalculateBillListRowHeight()
{
    grBillList->calculateRowHeight();
}
