/*
 * Decides whether a bill is shown under the chosen view and search text. setText prepares the
 * search once, as a folded needle and, where it reads as a number, as an amount. Both accepts then
 * ask acceptsBeforeTexts for the view, the empty search and the amount, and look through the
 * bill's texts only when that leaves the matter open. The date views count from the day given to
 * setToday, which has to be set before they are used.
 */
#include "book/BillFilter.h"

#include "text/FieldText.h"

#include <cmath>

namespace {

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool isMark(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// An ASCII needle in an ASCII text, letters compared without case: the common
// case, and the one that must stay fast over thousands of bills.
bool containsAsciiFolded(QStringView haystack, QStringView needle)
{
    const qsizetype n = needle.size();
    // Negative when the needle is longer than the text, so the loop does not run and nothing
    // matches.
    const qsizetype last = haystack.size() - n;
    for (qsizetype i = 0; i <= last; ++i) {
        qsizetype j = 0;
        for (; j < n; ++j) {
            char16_t c = haystack[i + j].unicode();
            if (c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
            if (c != needle[j].unicode())
                break;
        }
        if (j == n)
            return true;
    }
    return false;
}

} // namespace

QString BillFilter::fold(QStringView text)
{
    if (isAscii(text))
        return text.toString().toLower();
    // Decomposing parts a letter from its accent, which the loop can then drop: "Café" becomes
    // "cafe". Before it, the accented letter is one character and would stay.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!isMark(c))
            bare.append(c);
    }
    return bare.toCaseFolded();
}

void BillFilter::setText(const QString &text, const RegionalSettings &rs)
{
    m_text = text;
    const QString trimmed = text.trimmed();
    m_needle = fold(trimmed);
    // Judged after folding, so a search for "é", now "e", still takes the quick ASCII path.
    m_needleAscii = isAscii(m_needle);

    m_isNumber = false;
    m_wholeNumber = false;
    QString number = trimmed;
    // "1,200" becomes "1200" where the comma groups digits. If both separators were the same,
    // removing it would lose the decimals.
    if (!rs.groupSeparator.isEmpty() && rs.groupSeparator != rs.decimalSeparator)
        number.remove(rs.groupSeparator);
    bool digits = !number.isEmpty();
    for (const QChar c : number) {
        if (!c.isDigit() && QStringView(rs.decimalSeparator) != QStringView(&c, 1) && c != u'-')
            digits = false;
    }
    double value = 0;
    if (digits && FieldText::tryTextToFloat(number, value, rs) && std::isfinite(value)) {
        m_isNumber = true;
        m_number = value;
        // Typing the decimals asks for the exact amount: "120" also finds 120.75, "120.00" does
        // not.
        m_wholeNumber = !number.contains(rs.decimalSeparator);
    }
}

bool BillFilter::passesView(const Bill &bill) const
{
    switch (m_view) {
    case All:
        return true;
    case Overdue:
        // A bill without a due date counts as day 0 and so as overdue.
        return !bill.paid.isSet() && bill.dueDate.value_or(0) < m_today;
    case DueWithin7Days:
        return !bill.paid.isSet() && bill.dueDate.value_or(0) < m_today + 7;
    case NotReceived:
        return !bill.received.isSet();
    }
    return true;
}

bool BillFilter::matchesText(QStringView haystack, bool folded) const
{
    if (haystack.isEmpty())
        return false;
    if (folded)
        return haystack.contains(m_needle);
    // Spares plain texts the new strings that fold would build for each comparison.
    if (m_needleAscii && isAscii(haystack))
        return containsAsciiFolded(haystack, m_needle);
    return fold(haystack).contains(m_needle);
}

BillFilter::FoldedTexts BillFilter::foldedTexts(const Bill &bill)
{
    FoldedTexts folded;
    const auto texts = Bill::searchedTexts();
    // Position i belongs to the i-th searched text. The result is a copy, to be made again when
    // the bill's texts change.
    for (size_t i = 0; i < texts.size(); ++i)
        folded[i] = fold(bill.*texts[i]);
    return folded;
}

std::optional<bool> BillFilter::acceptsBeforeTexts(const Bill &bill) const
{
    if (!passesView(bill))
        return false;
    if (m_needle.isEmpty())
        return true;
    if (m_isNumber && bill.amount && std::isfinite(*bill.amount)) {
        const double amount = *bill.amount;
        // Comparing rounded cents evens out binary fractions: 1.15 * 100 comes out just below 115.
        const double cents = std::round(amount * 100);
        if (m_wholeNumber ? std::trunc(amount) == m_number : cents == std::round(m_number * 100))
            return true;
    }
    // An amount that differs rejects nothing: the digits may still stand in one of the texts.
    return std::nullopt;
}

bool BillFilter::accepts(const Bill &bill) const
{
    if (const auto decided = acceptsBeforeTexts(bill))
        return *decided;
    for (const auto text : Bill::searchedTexts()) {
        if (matchesText(bill.*text, false))
            return true;
    }
    return false;
}

// The view and the amount are still read from the bill, so folded must come from foldedTexts of
// this same bill.
bool BillFilter::accepts(const Bill &bill, const FoldedTexts &folded) const
{
    if (const auto decided = acceptsBeforeTexts(bill))
        return *decided;
    for (const QString &text : folded) {
        if (matchesText(text, true))
            return true;
    }
    return false;
}

QString BillFilter::viewName(View view)
{
    switch (view) {
    case All:
        //: the view of the bill list that shows every bill
        return tr("All");
    case Overdue:
        //: the view of the bill list that shows only overdue bills
        return tr("Overdue");
    case DueWithin7Days:
        return tr("Due within 7 days");
    case NotReceived:
        //: the view of the bill list that shows the bills not received yet
        return tr("Not received");
    }
    return QString();
}
