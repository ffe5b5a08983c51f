#include "ui/BillActions.h"

#include "book/BillBook.h"
#include "model/BillTables.h"
#include "reminders/ReminderSelection.h"
#include "ui/BillEditor.h"
#include "ui/HandlerGuard.h"
#include "ui/editors/DbDropDownEdit.h"
#include "util/Clock.h"
#include "util/ShellServices.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QWidget>

BillActions::BillActions(BillBook &book, BillEditor &editor, QWidget *page)
    : QObject(page)
    , m_book(book)
    , m_editor(editor)
{
    mnUndo = new QAction(page);
    mnUndo->setObjectName(QStringLiteral("mnUndo"));
    mnUndo->setShortcut(QKeySequence::Undo);
    connect(mnUndo, &QAction::triggered, this, &BillActions::mnUndoClick);
    updateUndoAction();

    connect(&m_editor, &BillEditor::saveClicked, this, &BillActions::btSaveClick);
    connect(&m_editor, &BillEditor::paidToggled, this, &BillActions::ckPaidChange);
    m_book.mtBills.AddLink(this);
    watchEditorKeys();
}

void BillActions::watchEditorKeys()
{
    const auto boxes = m_editor.findChildren<QWidget *>();
    for (QWidget *box : boxes) {
        if (box->focusPolicy() != Qt::NoFocus)
            box->installEventFilter(this);
    }
}

namespace {

// One line of text or a choice: Enter has nothing of its own to do there.
bool isSingleLineBox(const QWidget *box)
{
    return qobject_cast<const QLineEdit *>(box) || qobject_cast<const QAbstractSpinBox *>(box) ||
           qobject_cast<const QComboBox *>(box);
}

} // namespace

bool BillActions::editorKeyPress(QWidget *box, int key, Qt::KeyboardModifiers modifiers)
{
    // A drop-down of the editor is a window of its own: its keys are its own.
    if (m_abandoning || box->window() != m_editor.window() || !box->isVisible())
        return false;
    modifiers.setFlag(Qt::KeypadModifier, false);
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier &&
        isSingleLineBox(box)) {
        mnSaveClick();
        return true;
    }
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier)
        return abandonEdit();
    return false;
}

bool BillActions::abandonEdit()
{
    RecordTable &bills = m_book.mtBills;
    const auto boxes = m_editor.findChildren<DbDropDownEdit *>();
    bool typed = bills.IsEditing() && bills.Modified();
    for (const DbDropDownEdit *box : boxes)
        typed = typed || box->hasPendingText();
    if (!typed && !bills.IsEditing())
        return false;
    runGuarded([&] {
        if (typed && AppMessageBox(tr("Abandon the changes to this bill that are not saved?"),
                                   MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        // Text typed into a box and not handed to the bill yet goes too.
        {
            QScopedValueRollback guard(m_abandoning, true);
            for (DbDropDownEdit *box : boxes) {
                if (box->hasPendingText()) {
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(box, &escape);
                }
            }
        }
        bills.Cancel();
        // A change from elsewhere that waited for the edit moves its card now.
        m_book.KeepInOrder();
    });
    return true;
}

BillActions::~BillActions()
{
    m_book.mtBills.RemoveLink(this);
}

void BillActions::fillEditMenu(QMenu &edit)
{
    edit.addAction(mnUndo);
    connect(&edit, &QMenu::aboutToShow, this, &BillActions::updateUndoAction);
    edit.addSeparator();
    mnAddNew = edit.addAction(QString());
    mnAddNew->setObjectName(QStringLiteral("mnAddNew"));
    mnAddNew->setShortcut(QKeySequence::New);
    connect(mnAddNew, &QAction::triggered, this, &BillActions::btAddNewClick);
    mnSave = edit.addAction(QString());
    mnSave->setObjectName(QStringLiteral("mnSave"));
    mnSave->setShortcut(QKeySequence::Save);
    connect(mnSave, &QAction::triggered, this, &BillActions::mnSaveClick);
    // The key works on the card list only (see BillsPage); the menu names it.
    mnDelete = edit.addAction(QString());
    mnDelete->setObjectName(QStringLiteral("mnDelete"));
    connect(mnDelete, &QAction::triggered, this, &BillActions::btDeleteClick);
    retranslateMenu();
    // The menu hears of a new language; its items are this object's to name.
    edit.installEventFilter(this);
}

void BillActions::retranslateMenu()
{
    if (!mnAddNew)
        return;
    mnAddNew->setText(tr("Add &New"));
    mnSave->setText(tr("&Save"));
    // The key named after the tab is in the shortcut column of the menu.
    mnDelete->setText(tr("&Delete") + u'\t' +
                      QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText));
}

bool BillActions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        m_editor.isAncestorOf(static_cast<QWidget *>(watched))) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (editorKeyPress(static_cast<QWidget *>(watched), key->key(), key->modifiers()))
            return true;
    }
    if (event->type() == QEvent::LanguageChange && qobject_cast<QMenu *>(watched)) {
        retranslateMenu();
        updateUndoAction();
    }
    return QObject::eventFilter(watched, event);
}

void BillActions::btAddNewClick()
{
    runGuarded([this] {
        m_book.AddNew();
        showEditorPage();
        m_editor.focusFirstControl();
    });
}

void BillActions::showEditorPage()
{
    for (QWidget *page = &m_editor; page; page = page->parentWidget()) {
        for (QWidget *above = page->parentWidget(); above; above = above->parentWidget()) {
            auto *pages = qobject_cast<QTabWidget *>(above);
            if (pages && pages->indexOf(page) >= 0) {
                pages->setCurrentWidget(page);
                return;
            }
        }
    }
}

void BillActions::btDeleteClick()
{
    runGuarded([this] {
        RecordTable &bills = m_book.mtBills;
        if (bills.GetState() == RecordTable::State::Insert) {
            // A new bill that was never saved has no file: it only leaves the list. What
            // was typed into it is asked about first.
            if (m_book.PendingBillIsBlank() ||
                AppMessageBoxWithDetail(tr("Delete record?"), ReminderLine(bills),
                                        MB_YESNO | MB_ICONQUESTION) == IDYES)
                bills.Cancel();
            return;
        }
        if (bills.Eof())
            return;
        // Told before, not after: a delete that Undo cannot take back says so.
        QString why;
        const bool undoable = m_book.CanTrashCurrent(&why);
        QString question = tr("Delete record?");
        if (!undoable)
            //: %1 says why the bill cannot go to the trash
            question = tr("Delete record?\n\nThis bill cannot be moved to the trash, so the "
                          "delete cannot be undone (%1).")
                           .arg(why);
        if (AppMessageBoxWithDetail(question, ReminderLine(bills), MB_YESNO | MB_ICONQUESTION) ==
            IDYES)
            m_book.DeleteCurrent(!undoable);
    });
    updateUndoAction();
}

void BillActions::btSaveClick()
{
    runGuarded([this] {
        m_editor.commitTypedText();
        m_book.SaveOrArchive();
        saveUnsaved();
    });
    updateUndoAction();
}

void BillActions::mnSaveClick()
{
    runGuarded([this] {
        m_editor.commitTypedText();
        m_book.SaveChanges();
        saveUnsaved();
    });
}

void BillActions::saveUnsaved()
{
    if (!m_book.HasUnsaved())
        return;
    // A save that failed before is tried again, and the user hears how it went: an
    // error names the file again, success is said here.
    const int saved = m_book.SaveUnsaved();
    if (saved > 0)
        m_editor.showNotice(saved == 1 ? tr("The bill that could not be saved before is saved now.")
                                       : tr("The %n bills that could not be saved before are "
                                            "saved now.",
                                            nullptr, saved));
}

void BillActions::updateUndoAction()
{
    const QString payee = m_book.Undo().nextPayee();
    switch (m_book.Undo().nextKind()) {
    case BillUndo::Kind::Archive:
        //: Menu item; %1 is the payee of the bill archived last
        mnUndo->setText(tr("&Undo archive of %1").arg(payee));
        break;
    case BillUndo::Kind::Delete:
        //: Menu item; %1 is the payee of the bill deleted last
        mnUndo->setText(tr("&Undo delete of %1").arg(payee));
        break;
    case BillUndo::Kind::None:
        mnUndo->setText(tr("&Undo"));
        break;
    }
    mnUndo->setEnabled(m_book.Undo().nextKind() != BillUndo::Kind::None);
}

void BillActions::mnUndoClick()
{
    runGuarded([this] {
        m_editor.commitTypedText();
        BillUndo::Result result = m_book.UndoLast();
        if (!result.askDeleteChangedNext.isEmpty()) {
            const bool deleteNext =
                AppMessageBoxWithDetail(tr("The next occurrence was changed since the archive. "
                                           "Delete it?"),
                                        result.askDeleteChangedNext,
                                        MB_YESNO | MB_ICONQUESTION) == IDYES;
            result = m_book.UndoLast(deleteNext);
        }
        if (!result.done)
            AppMessageBox(result.message, MB_ICONEXCLAMATION);
    });
    updateUndoAction();
}

void BillActions::ckPaidChange()
{
    runGuarded([this] { SetSaveCaption(); });
}

void BillActions::dataChanged(const Field *field)
{
    if (field && field->Index() == BillTables::Paid)
        runGuarded([this] { SetSaveCaption(); });
}

void BillActions::dataSetScrolled()
{
    m_editor.showNotice(QString());
    runGuarded([this] { SetSaveCaption(); });
}

void BillActions::SetSaveCaption()
{
    RecordTable &bills = m_book.mtBills;
    const bool paid = bills.Fields()[BillTables::Paid]->IsFlagSet();
    m_editor.showPaid(paid);
    if (paid && bills.IsEditing())
        bills.Fields()[BillTables::PaidOn]->SetAsDateTime(Clock::today());
}
