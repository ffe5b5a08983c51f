#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <initializer_list>
#include <utility>

// The one error type of the program. It carries the text the user sees in the
// error report; handlers let it travel up to the nearest report.
class AppError : public std::exception {
public:
    explicit AppError(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    {
    }

    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Throws one AppError with each heading and its lines, for the lists that have any;
// returns when all are empty.
inline void ThrowListedProblems(std::initializer_list<std::pair<QString, QStringList>> lists)
{
    QStringList parts;
    for (const auto &[heading, lines] : lists) {
        if (!lines.isEmpty())
            parts << heading + u'\n' + lines.join(u'\n');
    }
    if (!parts.isEmpty())
        throw AppError(parts.join(u'\n'));
}
