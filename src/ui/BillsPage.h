#pragma once

#include <QTimer>
#include <QWidget>

class BillActions;
class BillBook;
class BillEditor;
class BillListView;
class QComboBox;
class QLabel;
class QAction;
class QLineEdit;
class QPushButton;
class QSplitter;
class TotalsPanel;

// The Bills page: the Add New and Delete buttons, the search field and the view
// choice over the bill list, the shown count and sum and the totals under it, and
// the editor of the current bill beside them; it owns what is done to the bills.
class BillsPage : public QWidget {
    Q_OBJECT
public:
    explicit BillsPage(BillBook &book, QWidget *parent = nullptr);

    BillEditor *editor() const { return m_editor; }
    BillActions &actions() const { return *m_actions; }
    BillListView *billList() const { return grBillList; }
    TotalsPanel *totals() const { return m_totals; }
    QLineEdit *searchField() const { return m_search; }
    QComboBox *viewChoice() const { return m_view; }
    QLabel *shownLine() const { return m_shown; }
    QSplitter *columnSplitter() const { return m_columns; }

    // Puts the keyboard focus in the search field with its text selected.
    void focusSearch();
    // Shows every bill again: no search text, the view All.
    void clearFilter();
    // Fits as many whole cards into the list's height as it holds; the window calls it
    // whenever it is resized.
    void CalculateBillListRowHeight();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showShown();
    // Whether the search or the view hides the bill the editor shows, in the editor.
    void showHiddenNote();
    void retranslateUi();

    BillListView *grBillList = nullptr;
    TotalsPanel *m_totals = nullptr;
    BillEditor *m_editor = nullptr;
    BillActions *m_actions = nullptr;
    QPushButton *btAddNew = nullptr;
    QPushButton *btDelete = nullptr;
    QAction *deleteKey = nullptr;
    QLineEdit *m_search = nullptr;
    QLabel *m_searchLabel = nullptr;
    QLabel *m_viewLabel = nullptr;
    QComboBox *m_view = nullptr;
    QLabel *m_shown = nullptr;
    QTimer m_shownLater; // the shown line after the bills changed, once per pass
    QSplitter *m_columns = nullptr;
};
