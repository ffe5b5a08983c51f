#pragma once

#include <QByteArray>
#include <QString>

// Bill files made up for the benchmark, written in the store's own format under
// the regional settings of this run.
namespace BenchData {

enum class Mix {
    // A tenth of the bills inside their reminder window, the rest outside it.
    TenthDue,
    // Every bill inside its reminder window and never announced.
    AllDue,
    // No bill inside its reminder window.
    NoneDue,
    // Archived bills, as the history folder holds them: paid over the past years.
    Archived,
};

// Writes n bill files into folder (which must exist and end with a separator) and returns their
// total size in bytes. The same n, mix and today always give the same files.
qint64 makeBills(const QString &folder, int n, Mix mix, double today);

// Copies every file of one folder into another, which is created when missing.
void copyFolder(const QString &from, const QString &to);

} // namespace BenchData
