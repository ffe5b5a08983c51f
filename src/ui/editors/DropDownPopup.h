#pragma once

#include <QFrame>
#include <QPointer>

// A frame that drops down below its owner, like a combo box list: it closes on
// Esc, on a click outside and when the application loses the focus.
class DropDownPopup : public QFrame {
    Q_OBJECT
public:
    explicit DropDownPopup(QWidget *owner);

    // The button that opens the popup: a click on it while open only closes it.
    void setToggleButton(QWidget *button) { m_toggle = button; }
    // Shows the popup under the owner, kept on the owner's screen, and focuses its content.
    void popUp(QWidget *focusTarget);

Q_SIGNALS:
    void hidden();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *m_owner;
    QPointer<QWidget> m_toggle;
};
