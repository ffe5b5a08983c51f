#pragma once

#include "store/BillFileReader.h"
#include "util/AtomicFileBatch.h"

#include <QByteArray>

#include <QString>

class Field;
class IniFile;
class RecordTable;
class RegionalSettings;

// How a bill or history record goes into its INI file.
namespace RecordFile {

// A field's value as a file written with settings holds it.
QString textIn(const Field &field, const RegionalSettings &settings);

// Writes the record's fields with tag 0, in field order, into folder + name
// through the batch, keeping every other line of an existing file. digest, when
// given, receives the digest of the bytes written. onDisk, when given, is what the
// file was just read to hold, so it is not read again. With OnlyNew the file
// must not exist yet and nothing there is ever replaced.
void write(RecordTable &table, const QString &folder, const QString &name, AtomicFileBatch &writes,
           size_t *digest = nullptr, const IniFile *onDisk = nullptr,
           AtomicFileBatch::Placing placing = AtomicFileBatch::Placing::Replace);

// The bytes of base, a bill's file, with the keys of the fields whose values in the
// table's current record differ from those of disk's, base as read, changed alone.
QByteArray patchedCopy(RecordTable &table, RecordTable &disk, const BillFileReader::Result &base);

} // namespace RecordFile
