#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>

class QLabel;
class QPushButton;
class QScrollArea;

// The program's modal message box: caption, icon, text and either OK or Yes and
// No. However many lines the text holds, the box stays inside the screen's
// available area: the text scrolls and the buttons stay in reach.
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    // Buttons are Ok, or Yes and No, or none (NoButton) for a box with choices of its own.
    MessageDialog(const QString &caption, const QString &text, QMessageBox::Icon icon,
                  QDialogButtonBox::StandardButtons buttons, QWidget *parent = nullptr);

    // Sizes the box to its text, but no larger than the area (a screen's
    // available geometry), and places it inside that area.
    void fitInto(const QRect &available);

    // A detail text under the text, such as which bill a question is about.
    void setDetail(const QString &detail);

    QLabel *textLabel() const { return m_text; }
    QScrollArea *textArea() const { return m_area; }
    QDialogButtonBox *buttons() const { return m_buttons; }
    QPushButton *button(QDialogButtonBox::StandardButton which) const;
    // The button pressed; a box closed otherwise gives No, or Cancel when it has no No.
    QDialogButtonBox::StandardButton answer() const { return m_answer; }

    // Buttons with texts of their own, the first the default, and Cancel after them.
    void setChoices(const QStringList &choices);
    // The choice pressed, by its place; -1 for Cancel or a box closed otherwise.
    int choice() const { return m_choice; }

private:
    QLabel *m_text = nullptr;
    QScrollArea *m_area = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QDialogButtonBox::StandardButton m_answer = QDialogButtonBox::Cancel;
    int m_choice = -1;
};
