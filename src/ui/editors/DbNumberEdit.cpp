/*
 * Turns typed amounts into numbers and back for a number box, and supplies its calculator. Reading
 * trims the text, checks and removes grouping separators, and leaves the conversion to FieldText;
 * typed text gets a second attempt with point and comma exchanged. The overrides give
 * DbDropDownEdit its reading, display, storing and drop-down steps.
 */
#include "ui/editors/DbNumberEdit.h"

#include "text/FieldText.h"
#include "ui/editors/CalculatorPopup.h"

#include <QLineEdit>

namespace {

// Drops the grouping separators of the whole-number part when they stand between
// groups of three digits; false when one stands anywhere else.
bool dropGrouping(QString &text, const RegionalSettings &rs)
{
    const QString &group = rs.groupSeparator;
    // Where the separator is a (no-break) space, a typed plain space counts as one.
    if (group.size() == 1 && group.at(0).isSpace() && group.at(0) != u' ')
        text.replace(u' ', group.at(0));
    if (group.isEmpty() || group == rs.decimalSeparator || !text.contains(group))
        return true;
    qsizetype wholeEnd = rs.decimalSeparator.isEmpty() ? -1 : text.indexOf(rs.decimalSeparator);
    if (wholeEnd < 0)
        wholeEnd = text.size();
    // A grouping separator after the decimal separator makes the text unreadable.
    if (text.indexOf(group, wholeEnd) >= 0)
        return false;
    qsizetype start = 0;
    if (start < wholeEnd && (text.at(start) == u'-' || text.at(start) == u'+'))
        ++start;
    const QStringList groups = text.mid(start, wholeEnd - start).split(group);
    // The first group may have one to three digits, each later one exactly three: "1,234,567"
    // passes, "12,34" fails.
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype size = groups.at(i).size();
        if (i == 0 ? (size < 1 || size > 3) : size != 3)
            return false;
    }
    // With a comma for grouping, "-1,234.5" splits after the sign into "1" and "234" and becomes
    // "-1234.5".
    text = text.left(start) + groups.join(QString()) + text.mid(wholeEnd);
    return true;
}

} // namespace

DbNumberEdit::DbNumberEdit(RecordTable &table, const QString &fieldName, QWidget *parent)
    : DbDropDownEdit(table, fieldName, QT_TRANSLATE_NOOP("DbDropDownEdit", "Open calculator"),
                     parent)
{
    setAlignment(Qt::AlignRight);
    // Called here because virtual calls made while the base is being constructed do not reach this
    // class's overrides, such as textOf.
    refresh();
}

namespace {

bool readAmountUnder(const QString &text, double &value, const RegionalSettings &rs)
{
    // Works on a copy, so a second attempt under other settings starts from the text as typed.
    QString t = text.trimmed();
    if (!dropGrouping(t, rs))
        return false;
    return FieldText::tryTextToFloat(t, value, rs);
}

} // namespace

bool DbNumberEdit::readAmount(const QString &text, double &value)
{
    return readAmountUnder(text, value, RegionalSettings::current());
}

bool DbNumberEdit::readTypedAmount(const QString &text, double &value)
{
    const RegionalSettings &rs = RegionalSettings::current();
    if (readAmountUnder(text, value, rs))
        return true;
    // "84.37" under a decimal comma, "84,37" under a decimal point: a text that reads
    // only with the other one of the two separators can only mean that.
    const QString point = QStringLiteral(".");
    const QString comma = QStringLiteral(",");
    if (rs.decimalSeparator != point && rs.decimalSeparator != comma)
        return false;
    // With "." for decimals and "," for grouping, "84,37" fails at first because "37" is not a
    // group of three, and then reads as 84.37 here. "1,234" already reads as 1234 in the first
    // attempt and never gets this far.
    RegionalSettings swapped = rs;
    swapped.decimalSeparator = rs.decimalSeparator == point ? comma : point;
    swapped.groupSeparator = rs.decimalSeparator;
    return readAmountUnder(text, value, swapped);
}

QString DbNumberEdit::expectedText() const
{
    //: %1 is an example amount in the regional format
    return tr("Type an amount such as %1").arg(FieldText::formatMoney(1234.56));
}

DbDropDownEdit::Reading DbNumberEdit::read(const QString &text, double &value) const
{
    if (text.trimmed().isEmpty())
        return Reading::Empty;
    return readTypedAmount(text, value) ? Reading::Value : Reading::Invalid;
}

QString DbNumberEdit::textOf(double value, bool editing) const
{
    // The money pattern is only for display; while editing, the plain number is shown.
    if (!editing && link().field().Def().money)
        return FieldText::formatMoney(value);
    return FieldText::floatToText(value);
}

void DbNumberEdit::assign(Field &field, double value) const
{
    field.SetAsFloat(value);
}

CalculatorPopup *DbNumberEdit::calculator()
{
    // Called for its side effect: creating the drop-down runs createPopup, which sets
    // m_calculator.
    popup();
    return m_calculator;
}

DropDownPopup *DbNumberEdit::createPopup()
{
    m_calculator = new CalculatorPopup(this);
    // The popup closes and the box takes the focus back before the result is written through pick.
    connect(m_calculator, &CalculatorPopup::resultAccepted, this, [this](double value) {
        hidePopup();
        setFocus(Qt::PopupFocusReason);
        pick(value);
    });
    return m_calculator;
}

QWidget *DbNumberEdit::preparePopup()
{
    double value = 0;
    // Text that does not read is handed to the calculator as typed; otherwise it starts from the
    // current value, or empty when there is none.
    if (hasPendingText() && read(text(), value) == Reading::Invalid)
        m_calculator->start(text());
    else
        m_calculator->start(currentValue(value) ? FieldText::floatToText(value) : QString());
    return m_calculator->display();
}
