#pragma once

#include <QString>

class BillBook;
class QObject;

// Before the program ends with bills not saved: asks to retry, to save them in
// another folder, or to quit without them. False when the user stays.
bool mayEndWithUnsaved(BillBook &book, const QString &documents);

// The desktop session ending (a log-out) ends the program as Exit would: bills not
// saved are asked about first, where the session lets the program ask.
void askBeforeTheSessionEnds(BillBook &book, const QString &documents, QObject *context);
