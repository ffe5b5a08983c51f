#pragma once

#include "model/Bill.h"

#include <QMetaType>
#include <QString>

// One card of the bill list: the bill and what the list adds to it, all read in
// one go, so that painting a card decodes its record once.
struct BillCard {
    Bill bill;
    QString mark;         // the computed status mark: "O", "M" or empty
    bool unsaved = false; // the last save failed: the file holds an older version
    bool current = false; // the table's current record
    // The due date as a short date in the regional settings, with the time of day
    // only when it has one, and the amount with the money pattern; each empty
    // where the bill has none.
    QString dueDateText;
    QString amountText;
};
Q_DECLARE_METATYPE(BillCard)
