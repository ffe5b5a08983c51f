#pragma once

#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class RecordTable;

// Says, in the editor's right column, that the current bill is snoozed and until
// when, with a button below that clears the snooze; hidden while the bill is not
// snoozed.
class SnoozeNote : public QWidget {
    Q_OBJECT
public:
    explicit SnoozeNote(RecordTable &bills, QWidget *parent = nullptr);
    ~SnoozeNote() override;

    QPushButton *clearButton() const { return m_clear; }
    // Shows the current bill's snooze, or hides.
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    class Link;
    RecordTable &m_bills;
    std::unique_ptr<Link> m_link;
    QLabel *m_text = nullptr;
    QPushButton *m_clear = nullptr;
};
