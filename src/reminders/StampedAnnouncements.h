#pragma once

#include "reminders/ReminderSelection.h"

#include <QList>
#include <QString>

class BillStore;
class RecordTable;

// The reminder check's pass over the bills: those due to be announced today are
// selected, and each is stamped and saved. The stamp is the program's own note: it
// changes that one key of each file, and the files are put in place together, with
// one sync of the disk instead of one per bill. A stamp that did not reach its file
// leaves the bill as the file has it, to be announced again by a later check. The
// pass goes on past a failure; the first one goes into error unless it holds one.
QList<Announcement> StampAnnouncements(RecordTable &bills, BillStore &store, double today,
                                       QString &error);
