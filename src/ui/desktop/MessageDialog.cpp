/*
 * Builds a modal message box and fits it to the screen. The constructor lays out icon, scrollable
 * text and button row; setChoices() and setDetail() add to that layout, and fitInto() measures the
 * result, so it comes last before exec(). A click stores its outcome in m_answer and m_choice and
 * closes the box, and callers read these afterwards. Closed any other way, the box keeps the
 * values it started with.
 */
#include "ui/desktop/MessageDialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The default also takes NoIcon, but the constructor does not ask for a picture in that case.
QStyle::StandardPixmap pixmapOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

// Room for the window manager's title bar and frame, which the window does not know
// before it is shown.
constexpr int kFrameAllowance = 48;

} // namespace

// m_answer starts as the reply for a box closed without a click: No where there is a No button,
// otherwise Cancel. A Yes/No question is thus never answered Yes by closing it.
MessageDialog::MessageDialog(const QString &caption, const QString &text, QMessageBox::Icon icon,
                             QDialogButtonBox::StandardButtons buttons, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_answer(buttons.testFlag(QDialogButtonBox::No) ? QDialogButtonBox::No
                                                      : QDialogButtonBox::Cancel)
{
    setWindowTitle(caption);
    setAccessibleName(caption);
    setAccessibleDescription(text);

    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    // A style may answer -1 when it has no single spacing; that gives -1 * 2 + 6 = 4, still a
    // usable gap. A spacing of 6 gives 18.
    row->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2 + 6);
    if (icon != QMessageBox::NoIcon) {
        auto *iconLabel = new QLabel(this);
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel->setPixmap(style()
                                 ->standardIcon(pixmapOf(icon), nullptr, this)
                                 .pixmap(QSize(size, size), devicePixelRatioF()));
        iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        row->addWidget(iconLabel, 0, Qt::AlignTop);
    }

    m_text = new QLabel(text);
    // Left to itself, QLabel guesses whether a text is rich text, and a message holding tags or a
    // file name with angle brackets could be shown as markup.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_text->setContentsMargins(2, 2, 2, 2);
    m_area = new QScrollArea(this);
    m_area->setWidget(m_text);
    // The label follows the area's width, which lets it wrap. With the horizontal bar off,
    // fitInto() has to make the area wide enough for the text.
    m_area->setWidgetResizable(true);
    m_area->setFrameShape(QFrame::NoFrame);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_area->setAccessibleName(tr("Message"));
    m_area->setBackgroundRole(QPalette::Window);
    m_area->viewport()->setBackgroundRole(QPalette::Window);
    row->addWidget(m_area, 1);
    layout->addLayout(row, 1);

    m_buttons = new QDialogButtonBox(this);
    m_buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons));
    // Yes brings No with it, and any other set that is not empty becomes a lone OK. With NoButton,
    // main stays null and setChoices() picks the default button.
    const bool yesNo = buttons.testFlag(QDialogButtonBox::Yes);
    QPushButton *main = nullptr;
    if (yesNo) {
        main = m_buttons->addButton(QDialogButtonBox::Yes);
        m_buttons->addButton(QDialogButtonBox::No);
    } else if (buttons != QDialogButtonBox::NoButton) {
        main = m_buttons->addButton(QDialogButtonBox::Ok);
    }
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton *pressed) {
        // Buttons added by text are not standard ones, so standardButton() gives NoButton for
        // them; a standard button puts m_choice back to -1.
        m_answer = m_buttons->standardButton(pressed);
        m_choice =
            m_answer == QDialogButtonBox::NoButton ? m_buttons->buttons().indexOf(pressed) : -1;
        // For a choice this passes 0, the same result as a rejected dialog, so exec() alone cannot
        // tell the two apart.
        done(m_answer);
    });
    if (main) {
        main->setDefault(true);
        main->setFocus();
    }
}

void MessageDialog::setChoices(const QStringList &choices)
{
    QPushButton *first = nullptr;
    for (const QString &text : choices) {
        QPushButton *button = m_buttons->addButton(text, QDialogButtonBox::ActionRole);
        if (!first)
            first = button;
    }
    m_buttons->addButton(QDialogButtonBox::Cancel);
    // An empty list leaves Cancel as the only button and sets no default here.
    if (first) {
        first->setDefault(true);
        first->setFocus();
    }
}

void MessageDialog::setDetail(const QString &detail)
{
    if (detail.isEmpty())
        return;
    // Under the text, like the informative text of a standard box.
    auto *label = new QLabel(detail, this);
    label->setObjectName(QStringLiteral("detail"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Inserting at the button row's own index pushes the buttons down and keeps them last.
    if (auto *box = qobject_cast<QVBoxLayout *>(layout()))
        box->insertWidget(box->indexOf(m_buttons), label);
    // Replaces the description set by the constructor, so that a screen reader gets both texts.
    setAccessibleDescription(m_text->text() + u'\n' + detail);
}

QPushButton *MessageDialog::button(QDialogButtonBox::StandardButton which) const
{
    return m_buttons->button(which);
}

void MessageDialog::fitInto(const QRect &available)
{
    // A long line wraps at half the screen's width (at least 300 pixels).
    const int widest = std::max(300, available.width() / 2);
    // Wrapping is turned off to learn the natural width first. On an area 1920 wide the limit is
    // 960: a text 400 wide keeps 400, one 1400 wide wraps at 960.
    m_text->setWordWrap(false);
    int textWidth = m_text->sizeHint().width();
    if (textWidth > widest) {
        m_text->setWordWrap(true);
        textWidth = widest;
    }
    const int textHeight = m_text->hasHeightForWidth() ? m_text->heightForWidth(textWidth)
                                                       : m_text->sizeHint().height();

    // What the box needs besides its text: margins, buttons and the frame.
    const QMargins margins = contentsMargins() + layout()->contentsMargins();
    // A layout may report -1 when its spacing is left to the style, which must not shrink the sum.
    const int spacing = std::max(0, layout()->spacing());
    const int chrome = margins.top() + margins.bottom() + spacing + m_buttons->sizeHint().height() +
                       kFrameAllowance;
    // With 700 pixels available and 130 of chrome, a text 2000 high gets an area of 570 and
    // scrolls, while one 200 high gets 200. The 1 keeps the height positive on a tiny screen.
    const int areaHeight = std::max(1, std::min(textHeight, available.height() - chrome));
    const int scrollBar =
        textHeight > areaHeight ? m_area->verticalScrollBar()->sizeHint().width() : 0;
    // The bar's width is added because it takes its room from the text, which would otherwise wrap
    // narrower than it was measured. Equal minimum and maximum heights pin the area, so
    // adjustSize() must come after both.
    m_area->setMinimumSize(textWidth + scrollBar, areaHeight);
    m_area->setMaximumHeight(areaHeight);
    adjustSize();

    QRect frame(QPoint(0, 0), size());
    // size() leaves out the window's frame, so its allowance is taken off the limit. On an area
    // 1000 high the box gets at most 952, and centring puts its top 24 pixels below the area's
    // edge.
    frame.setHeight(std::min(frame.height(), available.height() - kFrameAllowance));
    frame.setWidth(std::min(frame.width(), available.width()));
    resize(frame.size());
    frame.moveCenter(available.center());
    move(frame.topLeft());
}
