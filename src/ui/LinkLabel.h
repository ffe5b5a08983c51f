#pragma once

#include <QLabel>

// A label that opens a web address: its target when one is set, else its own
// text. Blue and bold, with a hand cursor, underlined while the mouse is over it,
// and usable from the keyboard (Space or Enter when it has the focus).
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    void setTarget(const QString &target) { m_target = target; }
    const QString &target() const { return m_target; }
    // The address a click opens.
    QString address() const { return m_target.isEmpty() ? text() : m_target; }

Q_SIGNALS:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_target;
};
