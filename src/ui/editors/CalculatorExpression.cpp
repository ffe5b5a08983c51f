/*
 * Evaluates a typed arithmetic expression in a single pass, without building a tree: each grammar
 * rule is a method that returns the number for the text it consumed. The methods share one cursor,
 * m_pos, which only moves forward. An error at whatever depth is thrown as a Failure, and
 * evaluate() turns it into a Result, so callers see a message rather than an exception.
 */
#include "ui/editors/CalculatorExpression.h"

#include "text/FieldText.h"

#include <QCoreApplication>

#include <cmath>

namespace CalculatorExpression {

namespace {

struct Failure {
    QString message;
};

// Recursive descent over the text:
//   sum     = product { ("+" | "-") product }
//   product = unary { ("*" | "/") unary }
//   unary   = ("+" | "-") unary | primary
//   primary = number | "(" sum ")"
class Parser {
public:
    Parser(const QString &text, const QString &decimalSeparator)
        : m_text(text)
        , m_decimal(decimalSeparator)
    {
    }

    double parse()
    {
        const double value = sum();
        skipBlanks();
        // Text left over after a complete sum is an error: "2 3" stops before the 3, and "1)"
        // before the parenthesis.
        if (m_pos < m_text.size())
            throw Failure{
                QCoreApplication::translate("CalculatorExpression", "Invalid expression")};
        return value;
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    // The next operator sign, with the typographic forms mapped to ASCII; 0 when none.
    char16_t peekOperator()
    {
        // Blanks are consumed here but the sign is not: the caller steps over it once it accepts
        // it. Each sign is one UTF-16 unit, so a single ++m_pos is enough.
        skipBlanks();
        if (m_pos >= m_text.size())
            return 0;
        switch (m_text.at(m_pos).unicode()) {
        case u'+':
            return u'+';
        case u'-':
        case u'\u2212':
            return u'-';
        case u'*':
        case u'\u00D7':
            return u'*';
        case u'/':
        case u'\u00F7':
            return u'/';
        case u'(':
            return u'(';
        case u')':
            return u')';
        default:
            return 0;
        }
    }

    static double checked(double value)
    {
        if (!std::isfinite(value))
            throw Failure{QCoreApplication::translate("CalculatorExpression", "Overflow")};
        return value;
    }

    // Applies each operator to the running value at once, which groups from the left: "10-4-3"
    // becomes 6-3 and gives 3. Any other sign, such as ")", stays unread for the caller.
    double sum()
    {
        double value = product();
        for (;;) {
            const char16_t op = peekOperator();
            if (op != u'+' && op != u'-')
                return value;
            ++m_pos;
            const double right = product();
            value = checked(op == u'+' ? value + right : value - right);
        }
    }

    double product()
    {
        double value = unary();
        for (;;) {
            const char16_t op = peekOperator();
            if (op != u'*' && op != u'/')
                return value;
            ++m_pos;
            const double right = unary();
            // Tested before dividing, because 1/0 gives infinity and checked() would report it as
            // an overflow.
            if (op == u'/' && right == 0)
                throw Failure{
                    QCoreApplication::translate("CalculatorExpression", "Division by zero")};
            value = checked(op == u'*' ? value * right : value / right);
        }
    }

    // Guards the stack against a text of thousands of signs or parentheses.
    struct Nesting {
        explicit Nesting(int &depth)
            : m_depth(depth)
        {
            if (++m_depth > maxDepth)
                throw Failure{
                    QCoreApplication::translate("CalculatorExpression", "Expression too complex")};
        }
        ~Nesting() { --m_depth; }
        int &m_depth;
    };

    double unary()
    {
        // Signs and parentheses both recurse through here, so one count bounds them together.
        // "((1))" reaches depth 3, so 199 parentheses around a number still pass and 200 do not.
        // Operands side by side do not add up, as the count drops on return.
        const Nesting nesting(m_depth);
        const char16_t op = peekOperator();
        if (op == u'+' || op == u'-') {
            ++m_pos;
            const double value = unary();
            return op == u'-' ? -value : value;
        }
        return primary();
    }

    double primary()
    {
        const char16_t op = peekOperator();
        if (op == u'(') {
            ++m_pos;
            const double value = sum();
            if (peekOperator() != u')')
                throw Failure{
                    QCoreApplication::translate("CalculatorExpression", "Invalid expression")};
            ++m_pos;
            return value;
        }
        return number();
    }

    bool atDecimalSeparator() const
    {
        if (m_text.at(m_pos) == u'.')
            return true;
        return !m_decimal.isEmpty() && QStringView(m_text).mid(m_pos).startsWith(m_decimal);
    }

    // Rebuilds the number with "." as its point, so the invariant settings can read it whichever
    // separator was typed. Only one separator is taken: "1.2.3" yields 1.2 and leaves ".3" for
    // parse() to reject. A missing operand, as in "2*" or "()", ends here too, with no digits.
    double number()
    {
        skipBlanks();
        QString digits;
        bool point = false;
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (c >= u'0' && c <= u'9') {
                digits += c;
                ++m_pos;
            } else if (!point && atDecimalSeparator()) {
                point = true;
                digits += u'.';
                m_pos += m_text.at(m_pos) == u'.' ? 1 : m_decimal.size();
            } else {
                break;
            }
        }
        double value = 0;
        if (digits.isEmpty() || digits == u"." ||
            !FieldText::tryTextToFloat(digits, value, RegionalSettings::invariant()))
            throw Failure{
                QCoreApplication::translate("CalculatorExpression", "Invalid expression")};
        return checked(value);
    }

    // A reference, so the text must outlive the parser.
    const QString &m_text;
    const QString m_decimal;
    qsizetype m_pos = 0;
    int m_depth = 0;
    static constexpr int maxDepth = 200;
};

} // namespace

Result evaluate(const QString &expression, const QString &decimalSeparator)
{
    Result result;
    if (expression.trimmed().isEmpty()) {
        result.error = QCoreApplication::translate("CalculatorExpression", "Invalid expression");
        return result;
    }
    try {
        Parser parser(expression, decimalSeparator);
        // When parse() throws, the assignment never happens: value stays 0 and ok stays false.
        result.value = parser.parse();
        // No negative zero in the box.
        if (result.value == 0)
            result.value = 0;
        result.ok = true;
    } catch (const Failure &failure) {
        result.error = failure.message;
    }
    return result;
}

} // namespace CalculatorExpression
