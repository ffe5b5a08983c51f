#pragma once

#include "model/RecordTable.h"

#include <QObject>

class BillBook;
class BillEditor;
class QAction;
class QMenu;
class QWidget;

// What the user does to the bills from the Bills page and the Edit menu: add, save
// or archive, delete and undo, and the Save button's caption that follows Paid.
// The handlers keep the names of the events they answer.
class BillActions : public QObject, private DataLink {
    Q_OBJECT
public:
    BillActions(BillBook &book, BillEditor &editor, QWidget *page);
    ~BillActions() override;

    // Puts the Edit menu's items in it: Undo, named after what an undo would take
    // back, then Add New, Save and Delete.
    void fillEditMenu(QMenu &edit);

public Q_SLOTS:
    void btAddNewClick();
    void btDeleteClick();
    void btSaveClick();
    void mnSaveClick();
    void mnUndoClick();
    // Names the undo item after the next undo; other paths than these handlers
    // (a notice's action, another program's change) move the undo too.
    void updateUndoAction();

private Q_SLOTS:
    void ckPaidChange();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Enter in a one-line box of the editor saves as Ctrl+S does; Escape anywhere in
    // the editor abandons the whole unsaved edit.
    void watchEditorKeys();
    bool editorKeyPress(QWidget *box, int key, Qt::KeyboardModifiers modifiers);
    // False when there is no edit to abandon.
    bool abandonEdit();
    // Brings the page of the editor forward when another page is shown.
    void showEditorPage();
    void retranslateMenu();
    void dataChanged(const Field *field) override;
    void dataSetScrolled() override;
    void SetSaveCaption();
    // Tries again to save the bills whose save failed, and says how it went.
    void saveUnsaved();

    BillBook &m_book;
    BillEditor &m_editor;
    QAction *mnUndo = nullptr;
    // The Edit menu's items, once fillEditMenu made them.
    QAction *mnAddNew = nullptr;
    QAction *mnSave = nullptr;
    QAction *mnDelete = nullptr;
    bool m_abandoning = false; // handing Escape to a box on its own
};
