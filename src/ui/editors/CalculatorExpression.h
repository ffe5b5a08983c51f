#pragma once

#include <QString>

// Arithmetic of the calculator pop-up: numbers, + - * / (also the signs × ÷ −),
// parentheses and unary signs, with the usual precedence.
namespace CalculatorExpression {

struct Result {
    bool ok = false;
    double value = 0;
    QString error; // what the calculator shows when ok is false
};

// Numbers take "." or the given decimal separator.
Result evaluate(const QString &expression, const QString &decimalSeparator);

} // namespace CalculatorExpression
