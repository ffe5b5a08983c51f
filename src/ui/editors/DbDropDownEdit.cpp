#include "ui/editors/DbDropDownEdit.h"

#include "ui/editors/DropDownPopup.h"
#include "util/AppError.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

DbDropDownEdit::DbDropDownEdit(RecordTable &table, const QString &fieldName, const char *buttonName,
                               QWidget *parent)
    : QLineEdit(parent)
    , m_link(
          table, fieldName, [this] { refresh(); },
          [this] {
              // A record is never posted past text the box could not read.
              if (!commit())
                  throw AppError(expectedText());
          })
    , m_buttonName(buttonName)
{
    m_mark = new QAction(style()->standardIcon(QStyle::SP_MessageBoxWarning), QString(), this);
    addAction(m_mark, QLineEdit::LeadingPosition);
    // Hidden only once added: the box shows the button of an action that was never
    // visibly changed.
    m_mark->setVisible(false);
    m_dropAction = new QAction(style()->standardIcon(QStyle::SP_ArrowDown), QString(), this);
    addAction(m_dropAction, QLineEdit::TrailingPosition);
    const auto buttons = findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
    for (QToolButton *button : buttons) {
        if (button->defaultAction() == m_dropAction)
            m_dropButton = button;
    }
    if (m_dropButton) {
        m_dropButton->setFocusPolicy(Qt::NoFocus);
        m_dropButton->setCursor(Qt::ArrowCursor);
    }
    connect(m_dropAction, &QAction::triggered, this, [this] {
        if (popupVisible())
            hidePopup();
        else
            showPopup();
    });
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_pending = true;
        updateMark();
    });
    retranslateUi();
}

DbDropDownEdit::~DbDropDownEdit() = default;

void DbDropDownEdit::retranslateUi()
{
    const QString name = tr(m_buttonName);
    m_dropAction->setText(name);
    if (m_dropButton) {
        m_dropButton->setAccessibleName(name);
        m_dropButton->setToolTip(name + QStringLiteral(" (Alt+Down)"));
    }
}

DropDownPopup *DbDropDownEdit::popup()
{
    if (!m_popup) {
        m_popup = createPopup();
        m_popup->setToggleButton(m_dropButton);
    }
    return m_popup;
}

bool DbDropDownEdit::popupVisible() const
{
    return m_popup && m_popup->isVisible();
}

void DbDropDownEdit::showPopup()
{
    if (!isEnabled() || popupVisible())
        return;
    DropDownPopup *p = popup();
    QWidget *focus = preparePopup();
    p->popUp(focus);
}

void DbDropDownEdit::hidePopup()
{
    if (popupVisible())
        m_popup->hide();
}

bool DbDropDownEdit::currentValue(double &value) const
{
    if (m_pending && read(text(), value) == Reading::Value)
        return true;
    const Field &field = m_link.field();
    if (!m_link.hasRecord() || field.IsNull())
        return false;
    value = field.AsFloat();
    return true;
}

bool DbDropDownEdit::commit()
{
    if (!m_pending)
        return true;
    double value = 0;
    const Reading reading = read(text(), value);
    if (reading == Reading::Invalid) {
        m_invalidRecord = currentRecordId();
        setMarked(true);
        // An edit in progress makes every post or move to another bill hand the
        // text over first, and so stop at it instead of dropping it.
        if (m_link.hasRecord() && !m_link.table().IsEditing())
            m_link.write([](Field &) {});
        return false;
    }
    return writeReading(reading, value);
}

quint64 DbDropDownEdit::currentRecordId() const
{
    return m_link.hasRecord() ? m_link.table().GetBookmark().recordId : 0;
}

void DbDropDownEdit::setMarked(bool invalid)
{
    const bool changed = m_invalid != invalid;
    m_invalid = invalid;
    updateMark();
    if (invalid && changed && isVisible())
        QToolTip::showText(mapToGlobal(QPoint(0, height())), expectedText(), this);
}

void DbDropDownEdit::setEmptyNote(const QString &note)
{
    m_emptyNote = note;
    updateMark();
}

bool DbDropDownEdit::isMarkedEmpty() const
{
    return !m_invalid && !m_emptyNote.isEmpty() && !m_pending && m_link.hasRecord() &&
           m_link.field().IsNull();
}

void DbDropDownEdit::updateMark()
{
    const QString note = m_invalid ? expectedText() : isMarkedEmpty() ? m_emptyNote : QString();
    m_mark->setVisible(!note.isEmpty());
    m_mark->setToolTip(note);
    setToolTip(note);
    setAccessibleDescription(note);
}

void DbDropDownEdit::pick(double value)
{
    writeReading(Reading::Value, value);
}

bool DbDropDownEdit::writeReading(Reading reading, double value)
{
    m_pending = false;
    const Field &field = m_link.field();
    const bool stored = m_link.hasRecord() && !field.IsNull();
    bool ok = true;
    // Only a change is an edit: an unchanged value leaves the record alone.
    if (reading == Reading::Empty) {
        if (stored)
            ok = m_link.write([](Field &f) { f.Clear(); });
    } else if (!stored || field.AsFloat() != value) {
        ok = m_link.write([this, value](Field &f) { assign(f, value); });
    }
    // The link does not refresh the writer; show the value in its stored form.
    refresh();
    return ok;
}

void DbDropDownEdit::refresh()
{
    const bool active = m_link.active();
    if (isEnabled() != active)
        setEnabled(active);
    if (!active)
        hidePopup();
    // Unreadable text stays while its bill is current (a cancelled edit, a reload).
    if (m_invalid && m_pending && active && currentRecordId() == m_invalidRecord) {
        updateMark();
        return;
    }
    m_pending = false;
    m_invalid = false;
    showStored();
    updateMark();
}

void DbDropDownEdit::showStored()
{
    const Field &field = m_link.field();
    QString shown;
    if (m_link.hasRecord() && !field.IsNull())
        shown = textOf(field.AsFloat(), hasFocus());
    if (text() != shown) {
        const QSignalBlocker blocker(this);
        setText(shown);
    }
}

void DbDropDownEdit::keyPressEvent(QKeyEvent *event)
{
    const bool altArrow = (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) &&
                          (event->modifiers() & Qt::AltModifier);
    if (event->key() == Qt::Key_F4 || altArrow) {
        event->accept();
        showPopup();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!commit())
            QApplication::beep();
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape && m_pending) {
        event->accept();
        m_invalid = false;
        refresh();
        selectAll();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DbDropDownEdit::focusInEvent(QFocusEvent *event)
{
    // While the box has the focus it shows the value in its plain editing form.
    if (!m_pending)
        showStored();
    QLineEdit::focusInEvent(event);
}

void DbDropDownEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Opening the drop-down keeps the edit going; any other focus change ends it.
    if (event->reason() == Qt::PopupFocusReason && popupVisible())
        return;
    if (!commit())
        return;
    if (!m_pending)
        showStored();
}

void DbDropDownEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        hidePopup();
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The note on unreadable or missing text says what is expected, in words.
        updateMark();
    }
}
