#include "store/RecordFile.h"

#include "model/BillTables.h"
#include "model/RecordTable.h"
#include "store/BillFileReader.h"
#include "store/DataFolderGate.h"
#include "store/IniFile.h"
#include "store/IniKeyPatch.h"
#include "text/FieldText.h"
#include "util/AppError.h"
#include "util/DateValue.h"

#include <QDir>

QString RecordFile::textIn(const Field &field, const RegionalSettings &settings)
{
    if (field.IsNull())
        return QString();
    switch (field.DataType()) {
    case FieldKind::Float:
        return FieldText::floatToText(field.AsFloat(), settings);
    case FieldKind::Date:
        return FieldText::dateToText(field.AsDateTime(), settings);
    case FieldKind::DateTime:
        return FieldText::dateTimeToText(field.AsDateTime(), settings);
    default:
        return field.AsString();
    }
}

void RecordFile::write(RecordTable &table, const QString &folder, const QString &name,
                       AtomicFileBatch &writes, size_t *digest, const IniFile *onDisk,
                       AtomicFileBatch::Placing placing)
{
    const QString path = folder + name;
    const bool onlyNew = placing == AtomicFileBatch::Placing::OnlyNew;
    // Keep what another program added to the file; never clobber one we cannot read,
    // nor read one outside the folder that the write would be refused anyway. A
    // replacement the batch still keeps is what the file holds now, so it goes in
    // place first.
    if ((!onlyNew && !DataFolderGate::LeadsInside(folder, name)) ||
        (writes.keeps(path) && !writes.commit()))
        throw AppError(DataFolderGate::UnableToWrite(path));
    IniFile ini;
    if (onDisk)
        ini = *onDisk;
    else if (!onlyNew && !ini.load(path))
        throw AppError(DataFolderGate::UnableToWrite(path));
    // A file that was read lies in a folder that exists; only a new one may need it made.
    const bool newFile = ini.isEmpty();
    for (const auto &field : table.Fields()) {
        if (field->Tag() == 0)
            ini.writeString(kMainSection, field->FieldName(), field->AsString());
    }
    BillFileReader::RecordFormats(ini, table);
    for (const auto &field : table.Fields()) {
        if (field->Tag() != 2)
            continue;
        if (!field->IsNull()) {
            ini.writeString(kMainSection, field->FieldName(), field->AsString());
            continue;
        }
        // A value the program could not read was left out of the bill, not taken away
        // from the file: only a snooze the bill had goes when it is cleared.
        QString text;
        if (!ini.tryReadString(kMainSection, field->FieldName(), text) ||
            field->Index() != BillTables::SnoozedUntil || BillTables::SnoozeDay(text).isValid())
            ini.deleteKey(kMainSection, field->FieldName());
    }
    if (newFile)
        QDir().mkpath(folder);
    const QByteArray bytes = ini.toBytes();
    if (onlyNew) {
        if (DataFolderGate::WriteNew(folder, name, bytes, nullptr, &writes) !=
            DataFolderGate::NewFile::Written)
            throw AppError(DataFolderGate::UnableToWrite(path));
    } else {
        DataFolderGate::Write(folder, name, bytes, &writes);
    }
    if (digest)
        *digest = qHash(bytes);
}

QByteArray RecordFile::patchedCopy(RecordTable &table, RecordTable &disk,
                                   const BillFileReader::Result &base)
{
    const RegionalSettings &settings = base.settings();
    QList<IniKeyChange> changes;
    bool withTime = false;
    for (const auto &field : table.Fields()) {
        if ((field->Tag() != 0 && field->Tag() != 2) || field->Def().calculated)
            continue;
        if (field->AsString() == disk.Fields()[size_t(field->Index())]->AsString())
            continue;
        if (field->IsNull() && field->Tag() == 2) {
            changes.append({field->FieldName(), std::nullopt});
            continue;
        }
        changes.append({field->FieldName(), textIn(*field, settings)});
        withTime = withTime || (field->DataType() == FieldKind::DateTime && !field->IsNull() &&
                                DateValue::hasTimeOfDay(field->AsDateTime()));
    }
    // A time of day needs the time format beside it in a file that records its formats.
    if (withTime && base.formats)
        changes += BillFileReader::TimeFormatKeys(base.ini, settings);
    return PatchIniKeys(base.bytes, kMainSection, changes);
}
