#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QScrollArea;

// The program's modal message box: caption, icon, text and either OK or Yes and
// No. However many lines the text holds, the box stays inside the screen's
// available area: the text scrolls and the buttons stay in reach.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    enum Icon { NoIcon, Question, Warning, Critical, Information };

    MessageDialog(const QString &caption, const QString &text, Icon icon, bool yesNo,
                  QWidget *parent = nullptr);

    // Sizes the box to its text, but no larger than the area (a screen's
    // available geometry), and places it inside that area.
    void fitInto(const QRect &available);

    QLabel *textLabel() const { return m_text; }
    QScrollArea *textArea() const { return m_area; }
    QDialogButtonBox *buttons() const { return m_buttons; }
    // OK, or Yes and No.
    QPushButton *button(int id) const;
    // The button pressed: 1 OK, 6 Yes, 7 No; a box closed otherwise gives 2 (no
    // OK button) or No.
    int answer() const { return m_answer; }

private:
    QLabel *m_text = nullptr;
    QScrollArea *m_area = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    bool m_yesNo = false;
    int m_answer = 0;
};
