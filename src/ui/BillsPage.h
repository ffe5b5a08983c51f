#pragma once

#include <QWidget>

class BillBook;
class BillEditor;
class BillListView;
class TotalsPanel;

// The Bills page: the Add New and Delete buttons over the bill list and its
// totals, and the editor of the current bill beside them.
class BillsPage : public QWidget {
    Q_OBJECT
public:
    explicit BillsPage(BillBook &book, QWidget *parent = nullptr);

    BillEditor *editor() const { return m_editor; }
    BillListView *billList() const { return grBillList; }
    TotalsPanel *totals() const { return m_totals; }

Q_SIGNALS:
    void addNewClicked();
    void deleteClicked();

private:
    BillListView *grBillList = nullptr;
    TotalsPanel *m_totals = nullptr;
    BillEditor *m_editor = nullptr;
};
