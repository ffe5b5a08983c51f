/*
 * Binds a plain text editor to a text field and limits its length in characters. A user edit runs
 * through userChanged, which first trims the text to m_limit and then writes it to the field. A
 * change from the record runs through refresh, which updates the notice, the limit and the text.
 * The m_refreshing flag keeps text set by refresh from being written back as if it had been typed.
 */
#include "ui/editors/DbMemo.h"

#include "text/FieldText.h"

#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

namespace {

// Counts a surrogate pair as one character, so a letter followed by an emoji has size 3 but counts
// 2. A lone surrogate counts as one.
int characterCount(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            ++count;
    }
    return count;
}

} // namespace

DbMemo::DbMemo(RecordTable &table, const QString &fieldName, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_link(table, fieldName, [this] { refresh(); })
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_refreshing)
            userChanged();
    });
    refresh();
}

// The cut comes first so that the field receives the trimmed text.
void DbMemo::userChanged()
{
    cutToWidth();
    const QString text = toPlainText();
    m_link.write([&text](Field &field) { field.SetAsString(text); });
}

void DbMemo::cutToWidth()
{
    const int width = m_limit;
    if (width <= 0)
        return;
    const QString text = toPlainText();
    int excess = characterCount(text) - width;
    if (excess <= 0)
        return;
    // Without this, removing text would emit textChanged and enter userChanged again in the middle
    // of the cut.
    const QSignalBlocker blocker(this);
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    qsizetype from = cursor.position();
    // Walks back from the cursor one character at a time, taking both halves of a surrogate pair
    // together. With a limit of 10, 12 characters and the cursor at 5, positions 3 and 4 go.
    while (excess > 0 && from > 0) {
        --from;
        if (from > 0 && text.at(from).isLowSurrogate() && text.at(from - 1).isHighSurrogate())
            --from;
        --excess;
    }
    cursor.setPosition(int(from), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // Whatever is still too long (a cursor near the start) goes from the end.
    if (excess > 0) {
        // With a limit of 5, 8 characters and the cursor at 2, the step above removes only 2, so
        // the last character goes here. Only the length of the cut text is used, as the start of
        // the selection to remove.
        const QString rest = FieldText::cutToWidth(toPlainText(), width);
        QTextCursor tail(document());
        tail.setPosition(int(rest.size()));
        tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        tail.removeSelectedText();
    }
    setTextCursor(cursor);
}

bool DbMemo::cutNoticeShown() const
{
    // Tests isHidden rather than isVisible, so the answer does not depend on whether the editor
    // itself is on screen.
    return m_cutNotice && !m_cutNotice->isHidden();
}

void DbMemo::updateCutNotice()
{
    const int width = m_link.field().Size();
    const bool show =
        m_link.hasRecord() && width > 0 && characterCount(m_link.field().AsString()) > width;
    // The label is made the first time a text is too long, and afterwards it is only hidden or
    // shown.
    if (!show && !m_cutNotice)
        return;
    if (!m_cutNotice) {
        m_cutNotice = new QLabel(this);
        m_cutNotice->setWordWrap(true);
        m_cutNotice->setAutoFillBackground(true);
        m_cutNotice->setMargin(2);
    }
    const QString text =
        show ? tr("Longer than %1 characters: kept whole. You can shorten these notes, not add "
                  "to them.")
                   .arg(width)
             : QString();
    m_cutNotice->setText(text);
    setAccessibleDescription(text);
    m_cutNotice->setVisible(show);
    // Beside the scroll bar, which runs the whole height of the box.
    const QRect inside = contentsRect();
    const int room =
        inside.width() - (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0);
    const int height = show ? m_cutNotice->heightForWidth(room) : 0;
    // Reserves the notice's height below the text so that it covers no line; a height of 0 gives
    // the space back.
    setViewportMargins(0, 0, 0, height);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: with bottom 100 and
    // height 30 the label starts at 71 and ends on 100.
    m_cutNotice->setGeometry(inside.left(), inside.bottom() + 1 - height, room, height);
}

void DbMemo::resizeEvent(QResizeEvent *event)
{
    // The notice wraps, so a new width can change its height.
    QPlainTextEdit::resizeEvent(event);
    if (cutNoticeShown())
        updateCutNotice();
}

void DbMemo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && cutNoticeShown())
        updateCutNotice();
}

void DbMemo::refresh()
{
    updateCutNotice();
    if (isEnabled() != m_link.active())
        setEnabled(m_link.active());
    const QString shown = m_link.hasRecord() ? m_link.field().AsString() : QString();
    // What the user's own typing wrote does not move the limit; a record does.
    if (!m_link.writing())
        m_limit = std::max(m_link.field().Size(), characterCount(shown));
    // Leave an equal text alone so the cursor, selection and undo history stay.
    if (toPlainText() == shown)
        return;
    m_refreshing = true;
    setPlainText(shown);
    m_refreshing = false;
}
