/*
 * Builds the keypad and display of the calculator and leads both to one evaluation: most keys
 * insert text at the display's cursor, while Enter and "=" call evaluate(). The display's text is
 * the whole state of the calculation. Its "error" property says that the text is a message and not
 * an expression, so the next inserting key clears it first.
 */
#include "ui/editors/CalculatorPopup.h"

#include "text/FieldText.h"
#include "text/RegionalSettings.h"
#include "ui/editors/CalculatorExpression.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

CalculatorPopup::CalculatorPopup(QWidget *owner)
    : DropDownPopup(owner)
    , m_display(new QLineEdit(this))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    m_display->setAlignment(Qt::AlignRight);
    grid->addWidget(m_display, 0, 0, 1, 4);
    connect(m_display, &QLineEdit::returnPressed, this, &CalculatorPopup::evaluate);

    const QString decimal = RegionalSettings::current().decimalSeparator;
    // Makes the action of an inserting key. The inner lambda holds its own copy of the text,
    // because it runs long after the constructor's locals are gone.
    const auto insert = [this](const QString &text) { return [this, text] { insertText(text); }; };
    addKey(1, 0, QStringLiteral("C"), QT_TR_NOOP("Clear"), [this] { m_display->clear(); });
    addKey(1, 1, QStringLiteral("("), QT_TR_NOOP("Open parenthesis"), insert(QStringLiteral("(")));
    addKey(1, 2, QStringLiteral(")"), QT_TR_NOOP("Close parenthesis"), insert(QStringLiteral(")")));
    addKey(1, 3, QStringLiteral("\u00F7"), QT_TR_NOOP("Divide"), insert(QStringLiteral("\u00F7")));
    for (int digit = 1; digit <= 9; ++digit) {
        const QString text = QString::number(digit);
        // Puts 1 at the lower left, as on a number pad: 1 lands in row 4, column 0; 5 in row 3,
        // column 1; 9 in row 2, column 2.
        addKey(4 - (digit - 1) / 3, (digit - 1) % 3, text, nullptr, insert(text));
    }
    addKey(2, 3, QStringLiteral("\u00D7"), QT_TR_NOOP("Multiply"),
           insert(QStringLiteral("\u00D7")));
    addKey(3, 3, QStringLiteral("\u2212"), QT_TR_NOOP("Minus"), insert(QStringLiteral("\u2212")));
    addKey(4, 3, QStringLiteral("+"), QT_TR_NOOP("Plus"), insert(QStringLiteral("+")));
    addKey(5, 0, QStringLiteral("0"), nullptr, insert(QStringLiteral("0")));
    addKey(5, 1, decimal, QT_TR_NOOP("Decimal separator"), insert(decimal));
    addKey(5, 2, QStringLiteral("="), QT_TR_NOOP("Equals"), [this] { evaluate(); });
    grid->addWidget(new QWidget(this), 5, 3);
    // Has to follow the last addKey(), which stores the names but does not apply them.
    retranslateUi();
}

void CalculatorPopup::retranslateUi()
{
    m_display->setAccessibleName(tr("Calculator display"));
    // A digit key is named by its digit, the others by what they do.
    for (qsizetype i = 0; i < m_keys.size(); ++i)
        m_keys[i]->setAccessibleName(m_keyNames[i] ? tr(m_keyNames[i]) : m_keys[i]->text());
}

void CalculatorPopup::changeEvent(QEvent *event)
{
    DropDownPopup::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void CalculatorPopup::addKey(int row, int column, const QString &text, const char *name,
                             const std::function<void()> &action)
{
    auto *key = new QToolButton(this);
    key->setText(text);
    // A click leaves the focus where it was, while Tab still reaches the key.
    key->setFocusPolicy(Qt::TabFocus);
    key->setMinimumSize(28, 24);
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(key, &QToolButton::clicked, this, action);
    // The cast relies on the constructor having installed the grid before it adds keys.
    static_cast<QGridLayout *>(layout())->addWidget(key, row, column);
    m_keys.append(key);
    // Appended for every key, even when null, so that the same index in both lists means the same
    // key.
    m_keyNames.append(name);
}

// Compares with the translated name, so the match depends on the current language; digits match by
// their own text. Returns null when no key fits.
QToolButton *CalculatorPopup::key(const QString &accessibleName) const
{
    for (QToolButton *key : m_keys) {
        if (key->accessibleName() == accessibleName)
            return key;
    }
    return nullptr;
}

void CalculatorPopup::start(const QString &text)
{
    m_display->setText(text);
    m_display->setProperty("error", false);
    m_display->selectAll();
}

void CalculatorPopup::insertText(const QString &text)
{
    // An error message in the display gives way to the next key.
    if (m_display->property("error").toBool()) {
        m_display->clear();
        m_display->setProperty("error", false);
    }
    // Replaces a selection if there is one, so right after start() the first key overwrites the
    // given text.
    m_display->insert(text);
    m_display->setFocus(Qt::OtherFocusReason);
}

void CalculatorPopup::evaluate()
{
    const auto result = CalculatorExpression::evaluate(
        m_display->text(), RegionalSettings::current().decimalSeparator);
    if (!result.ok) {
        m_display->setText(result.error);
        m_display->setProperty("error", true);
        m_display->selectAll();
        m_display->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The display is settled before the signal goes out, so whatever a slot puts there is not
    // overwritten afterwards.
    m_display->setText(FieldText::floatToText(result.value));
    m_display->setProperty("error", false);
    Q_EMIT resultAccepted(result.value);
}
