#include "ui/editors/CalculatorPopup.h"

#include "text/FieldText.h"
#include "text/RegionalSettings.h"
#include "ui/editors/CalculatorExpression.h"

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
    m_display->setAccessibleName(QStringLiteral("Calculator display"));
    grid->addWidget(m_display, 0, 0, 1, 4);
    connect(m_display, &QLineEdit::returnPressed, this, &CalculatorPopup::evaluate);

    const QString decimal = RegionalSettings::current().decimalSeparator;
    const auto insert = [this](const QString &text) { return [this, text] { insertText(text); }; };
    addKey(1, 0, QStringLiteral("C"), QStringLiteral("Clear"), [this] { m_display->clear(); });
    addKey(1, 1, QStringLiteral("("), QStringLiteral("Open parenthesis"),
           insert(QStringLiteral("(")));
    addKey(1, 2, QStringLiteral(")"), QStringLiteral("Close parenthesis"),
           insert(QStringLiteral(")")));
    addKey(1, 3, QStringLiteral("\u00F7"), QStringLiteral("Divide"),
           insert(QStringLiteral("\u00F7")));
    for (int digit = 1; digit <= 9; ++digit) {
        const QString text = QString::number(digit);
        addKey(4 - (digit - 1) / 3, (digit - 1) % 3, text, text, insert(text));
    }
    addKey(2, 3, QStringLiteral("\u00D7"), QStringLiteral("Multiply"),
           insert(QStringLiteral("\u00D7")));
    addKey(3, 3, QStringLiteral("\u2212"), QStringLiteral("Minus"),
           insert(QStringLiteral("\u2212")));
    addKey(4, 3, QStringLiteral("+"), QStringLiteral("Plus"), insert(QStringLiteral("+")));
    addKey(5, 0, QStringLiteral("0"), QStringLiteral("0"), insert(QStringLiteral("0")));
    addKey(5, 1, decimal, QStringLiteral("Decimal separator"), insert(decimal));
    addKey(5, 2, QStringLiteral("="), QStringLiteral("Equals"), [this] { evaluate(); });
    grid->addWidget(new QWidget(this), 5, 3);
}

void CalculatorPopup::addKey(int row, int column, const QString &text, const QString &name,
                             const std::function<void()> &action)
{
    auto *key = new QToolButton(this);
    key->setText(text);
    key->setAccessibleName(name);
    key->setFocusPolicy(Qt::TabFocus);
    key->setMinimumSize(28, 24);
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(key, &QToolButton::clicked, this, action);
    static_cast<QGridLayout *>(layout())->addWidget(key, row, column);
    m_keys.append(key);
}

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
    m_display->setText(FieldText::floatToText(result.value));
    m_display->setProperty("error", false);
    Q_EMIT resultAccepted(result.value);
}
