#include "model/TDateHelper.h"

// Filled in by the date reader work; these stubs keep the build whole meanwhile.
bool TDateHelper::ConvertDate(QString, double &, QString &, const QStringList *) { return false; }
bool TDateHelper::ConvertDate(const QString &, double &) { return false; }
int TDateHelper::LocateMonth(const QString &) { return 0; }
const QStringList &TDateHelper::GetDefaultDateFormats() { static QStringList l; return l; }
const QStringList &TDateHelper::GetDateSeparators() { static QStringList l; return l; }
QString TDateHelper::GetDateFormatByIndex(int, const QStringList *) { return QString(); }
int TDateHelper::GetDateFormatIndex(const QString &) { return -1; }
QString TDateHelper::GetCurrentDateFormat() { return QString(); }
void TDateHelper::ResetSharedLists() {}
