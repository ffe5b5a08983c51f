#pragma once

#include "model/Bill.h"

class RecordTable;

// Bills in and out of the bill table of BillTables. Each member of Bill is
// bound to its field by the field's name, in one list in BillCodec.cpp.
namespace BillCodec {

// The bill in the bill table's current record, or inside RecordTable::WithRow in
// the row being read.
Bill currentBill(const RecordTable &bills);
// The bill in a row of the bill table; the current record does not move.
Bill billAt(RecordTable &bills, int row);

// Sets every stored field of the current record, which is being edited or
// inserted, to the bill's value; an empty value clears its field.
void writeCurrent(RecordTable &bills, const Bill &bill);

} // namespace BillCodec
