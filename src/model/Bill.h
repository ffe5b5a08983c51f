#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// A Y/N value of a bill. It counts as set only when it holds exactly "Y"; the
// letter is kept as it came ("N", none, or another one a hand edit left), so that
// a bill read and written again keeps it.
class BillFlag {
public:
    BillFlag() = default;
    explicit BillFlag(QString letter)
        : m_letter(std::move(letter))
    {
    }
    static BillFlag yes() { return BillFlag(QStringLiteral("Y")); }
    static BillFlag no() { return BillFlag(QStringLiteral("N")); }

    bool isSet() const { return m_letter == u"Y"; }
    // Empty when the bill holds none.
    const QString &letter() const { return m_letter; }

    bool operator==(const BillFlag &) const = default;

private:
    QString m_letter;
};

// One bill, as its record holds it. Dates are day values (see util/DateValue.h): a
// due date may carry a time of day, the other dates are whole days. An empty
// optional or text is a field the record leaves empty. The computed fields of the
// record are not part of a bill, and neither are keys of its file that the program
// does not know: the file keeps those itself.
struct Bill {
    QString fileName; // names the bill; not written into its file
    QString payee;
    std::optional<double> dueDate;
    std::optional<double> amount;
    QString notes;
    std::optional<qint32> remindDaysBefore; // the reminder window opens this many days early
    std::optional<qint32> repeatReminder;   // period id of the step between reminders
    std::optional<qint32> period;           // period id; 0 is a bill due once
    QString remindEmail;
    BillFlag received;
    BillFlag remindMessageBox;
    BillFlag paid;
    BillFlag archived;
    std::optional<double> paidOn;
    std::optional<double> lastNotified;
    // yyyy-MM-dd as the record holds it, or another text a hand edit left.
    QString snoozedUntil;

    // The day snoozedUntil names; invalid when it names none.
    QDate snoozeDay() const;

    // The texts a search looks through, in the order it tries them.
    static constexpr auto searchedTexts() { return std::array{&Bill::payee, &Bill::notes}; }

    bool operator==(const Bill &) const = default;
};
