#pragma once

#include <QByteArray>
#include <QString>

// Writes a file the user chose to export to, replaced whole so that a failed write
// leaves an earlier file as it was. A bill file ("*.duelark") is never replaced by
// an export, wherever it lies: picking one by mistake must not cost a bill.
bool WriteExportFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);
