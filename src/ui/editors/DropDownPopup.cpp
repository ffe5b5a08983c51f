/*
 * Places a popup frame against its owner and closes it again. popUp sizes the frame, picks a
 * position on the owner's screen, shows it and passes on the focus. Keys, outside clicks and the
 * loss of the application's focus all end in hiding, and hideEvent then emits hidden.
 */
#include "ui/editors/DropDownPopup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

DropDownPopup::DropDownPopup(QWidget *owner)
    : QFrame(owner, Qt::Popup)
    , m_owner(owner)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setAttribute(Qt::WA_WindowPropagation);
    // A popup never outlives the program's focus.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    hide();
            });
}

void DropDownPopup::popUp(QWidget *focusTarget)
{
    // Sized first, because the placement below relies on the final width and height.
    adjustSize();
    QPoint at = m_owner->mapToGlobal(QPoint(0, m_owner->height()));
    if (const QScreen *screen = m_owner->screen()) {
        const QRect room = screen->availableGeometry();
        // Open upwards when there is no room below, and never past the screen's edges.
        if (at.y() + height() > room.bottom() &&
            at.y() - m_owner->height() - height() >= room.top())
            at.setY(at.y() - m_owner->height() - height());
        // The qMax keeps the upper bound from falling below the left edge when the popup is wider
        // than the screen; it then starts at the left edge.
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - width())));
    }
    move(at);
    // Clears what mousePressEvent may have set at an earlier closing, which would otherwise stay
    // in force for this showing.
    setAttribute(Qt::WA_NoMouseReplay, false);
    show();
    raise();
    if (focusTarget)
        focusTarget->setFocus(Qt::PopupFocusReason);
}

void DropDownPopup::keyPressEvent(QKeyEvent *event)
{
    const bool altArrow = (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
                          (event->modifiers() & Qt::AltModifier);
    // The closing keys are accepted here so that they go no further.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F4 || altArrow) {
        event->accept();
        hide();
        return;
    }
    QFrame::keyPressEvent(event);
}

void DropDownPopup::mousePressEvent(QMouseEvent *event)
{
    // A click on the owner's drop-down button closes the popup and must not reopen it.
    if (m_toggle && !rect().contains(event->position().toPoint())) {
        const QPoint local = m_toggle->mapFromGlobal(event->globalPosition().toPoint());
        if (m_toggle->rect().contains(local))
            setAttribute(Qt::WA_NoMouseReplay);
    }
    QFrame::mousePressEvent(event);
}

void DropDownPopup::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    Q_EMIT hidden();
}
