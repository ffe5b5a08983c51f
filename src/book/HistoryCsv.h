#pragma once

#include <QByteArray>

class RecordTable;

// The history table as CSV (RFC 4180): UTF-8, CRLF line ends, a column for each
// field in the table's order under a header row of the field names, dates in ISO
// 8601 (yyyy-MM-dd, with THH:mm:ss for a due date with a time of day) and amounts
// with a plain "." decimal, whatever the regional settings. A value that cannot be
// written truthfully (an amount that is not a finite number, a date outside the
// years 1 to 9999) becomes an empty field. A text that a spreadsheet would take for
// a formula (it starts with "=", "+", "-", "@", a tab or a carriage return) is
// written quoted after a "'", so that it shows as text.
class HistoryCsv {
public:
    // emptied, when given, gets the number of such values.
    static QByteArray build(RecordTable &history, int *emptied = nullptr);
    // A field quoted where RFC 4180 asks for it, or always.
    static QByteArray quoted(const QString &value, bool always = false);
};
