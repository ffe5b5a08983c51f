#include "store/SyncConflicts.h"

#include "store/BillFileReader.h"
#include "store/BillStore.h"
#include "store/IniFile.h"
#include "store/SyncConflictName.h"
#include "text/FieldText.h"
#include "util/NativeFileName.h"
#include "util/Trash.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace {

// Keys with a "." record how the values were written, not what they are.
bool isFormatKey(const QString &key)
{
    return key.contains(u'.');
}

bool sameValue(const QString &mine, const BillFileReader::Result &mineRead, const QString &other,
               const BillFileReader::Result &otherRead)
{
    if (mine == other)
        return true;
    // Two machines with other regional formats write one value two ways.
    double a = 0;
    double b = 0;
    if (FieldText::tryTextToDateTime(mine, a, mineRead.settings()) &&
        FieldText::tryTextToDateTime(other, b, otherRead.settings()))
        return a == b;
    if (FieldText::tryTextToFloat(mine, a, mineRead.settings()) &&
        FieldText::tryTextToFloat(other, b, otherRead.settings()))
        return a == b;
    return false;
}

// A stamp's date, whichever way the file wrote it; 0 when empty or unreadable.
double stampDate(const QString &text, const BillFileReader::Result &read)
{
    double date = 0;
    if (FieldText::tryIsoDateTime(text, date) ||
        FieldText::tryTextToDateTime(text, date, read.settings()))
        return date;
    return 0;
}

QString valueOf(const IniFile &ini, const QString &key)
{
    return ini.readString(kMainSection, key, QString());
}

// The keys of both versions that say something about the bill, first file's order first.
QStringList valueKeys(const IniFile &mine, const IniFile &other)
{
    QStringList keys;
    for (const IniFile *ini : {&mine, &other}) {
        for (const QString &key : ini->keys(kMainSection)) {
            if (!isFormatKey(key) && !keys.contains(key, Qt::CaseInsensitive))
                keys << key;
        }
    }
    return keys;
}

} // namespace

const QStringList &SyncConflicts::stampKeys()
{
    static const QStringList keys{QStringLiteral("LastNotified"), QStringLiteral("SnoozedUntil")};
    return keys;
}

void SyncConflicts::discard(const QString &path)
{
    if (!MoveToTrash(path))
        ::unlink(NativeFileName(path).constData());
}

QList<SyncConflict> SyncConflicts::settle(const QString &folder, const QStringList &copyNames,
                                          int *merged)
{
    QList<SyncConflict> left;
    for (const QString &copyName : copyNames) {
        const auto parsed = SyncConflictName::parse(copyName);
        if (!parsed)
            continue;
        SyncConflict conflict;
        conflict.folder = folder;
        conflict.copyName = copyName;
        conflict.originalName = parsed->originalName;
        conflict.program = parsed->program;
        const BillFileReader::Result copy = BillFileReader::Read(folder + copyName);
        if (copy.status == BillFileReader::Vanished)
            continue;
        const BillFileReader::Result original = BillFileReader::Read(folder + parsed->originalName);
        conflict.originalExists = original.status == BillFileReader::Ok;
        bool onlyStamps = conflict.originalExists && copy.status == BillFileReader::Ok;
        for (const QString &key : valueKeys(original.ini, copy.ini)) {
            const QString mine = valueOf(original.ini, key);
            const QString other = valueOf(copy.ini, key);
            conflict.rows.append({key, mine, other});
            if (onlyStamps && !stampKeys().contains(key, Qt::CaseInsensitive) &&
                !sameValue(mine, original, other, copy))
                onlyStamps = false;
        }
        if (!onlyStamps) {
            left.append(conflict);
            continue;
        }
        // Only the stamps differ: the later of each goes into the file.
        IniFile result = original.ini;
        bool changed = false;
        for (const QString &key : stampKeys()) {
            const QString mine = valueOf(original.ini, key);
            const QString other = valueOf(copy.ini, key);
            if (stampDate(other, copy) <= stampDate(mine, original))
                continue;
            // The file's own formats, so the file stays readable as it says.
            QString text = other;
            if (key == QLatin1String("LastNotified"))
                text = FieldText::dateToText(stampDate(other, copy), original.settings());
            result.writeString(kMainSection, key, text);
            changed = true;
        }
        if (changed && !result.trySave(folder + conflict.originalName)) {
            left.append(conflict);
            continue;
        }
        discard(folder + copyName);
        if (merged)
            ++*merged;
    }
    return left;
}

QStringList SyncConflicts::apply(const SyncConflict &conflict, SyncConflictChoice choice,
                                 QString *error)
{
    const QString copyPath = conflict.folder + conflict.copyName;
    const QString originalPath = conflict.folder + conflict.originalName;
    const auto renameTo = [&](const QString &name) -> bool {
        if (::rename(NativeFileName(copyPath).constData(),
                     NativeFileName(conflict.folder + name).constData()) == 0)
            return true;
        if (error)
            *error = QStringLiteral("%1 could not be renamed to %2: %3")
                         .arg(copyPath, name, qt_error_string(errno));
        return false;
    };
    switch (choice) {
    case SyncConflictChoice::Undecided:
        return {};
    case SyncConflictChoice::KeepThis:
        discard(copyPath);
        return {};
    case SyncConflictChoice::KeepOther:
        if (conflict.originalExists)
            discard(originalPath);
        return renameTo(conflict.originalName) ? QStringList{conflict.originalName} : QStringList{};
    case SyncConflictChoice::KeepBoth: {
        if (!conflict.originalExists)
            return renameTo(conflict.originalName) ? QStringList{conflict.originalName}
                                                   : QStringList{};
        const QString name = BillStore::NewFileName();
        return renameTo(name) ? QStringList{name} : QStringList{};
    }
    }
    return {};
}
