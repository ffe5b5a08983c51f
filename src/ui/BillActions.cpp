#include "ui/BillActions.h"

#include "book/BillBook.h"
#include "model/BillTables.h"
#include "reminders/ReminderSelection.h"
#include "ui/BillEditor.h"
#include "ui/HandlerGuard.h"
#include "util/Clock.h"
#include "util/ShellServices.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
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
        m_editor.focusFirstControl();
    });
}

void BillActions::btDeleteClick()
{
    runGuarded([this] {
        RecordTable &bills = m_book.mtBills;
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
