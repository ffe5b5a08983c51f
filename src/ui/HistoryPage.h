#pragma once

#include <QWidget>

class HistoryGrid;
class RecordTable;

// The History page: the summary of what was paid over the grid of archived bills.
class HistoryPage : public QWidget {
    Q_OBJECT
public:
    explicit HistoryPage(RecordTable &history, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    HistoryGrid *JvDBUltimGrid1 = nullptr;
};
