#pragma once

class RecordTable;

// The work of the Save/Archive button on the current bill. In browsing it does
// nothing. An unpaid (or already archived) bill is posted. A paid bill is posted
// as archived, which moves it to the history; a recurring one is then replaced by
// its next occurrence: a copy with the flags cleared, the notes emptied, a file of
// its own and the due date advanced by one period.
void SaveOrArchive(RecordTable &bills);
