#include "store/SyncConflicts.h"

#include "store/BillFileReader.h"
#include "store/BillStore.h"
#include "store/DataFolderGate.h"
#include "store/IniFile.h"
#include "store/IniKeyPatch.h"
#include "store/SyncConflictName.h"
#include "text/FieldText.h"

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

bool SyncConflict::allows(SyncConflictChoice choice) const
{
    switch (choice) {
    case SyncConflictChoice::KeepThis:
        return !(originalExists && !originalProblem.isEmpty() && copyProblem.isEmpty());
    case SyncConflictChoice::KeepOther:
        return !(!copyProblem.isEmpty() && originalExists && originalProblem.isEmpty());
    case SyncConflictChoice::KeepBoth:
        return copyProblem.isEmpty();
    case SyncConflictChoice::Undecided:
        return true;
    }
    return false;
}

void SyncConflicts::discard(const QString &folder, const QString &name)
{
    // A copy merged into its file holds nothing the file lacks: erased where no trash is.
    if (!DataFolderGate::MoveToTrash(folder, name))
        DataFolderGate::Remove(folder, name);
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
        conflict.originalExists = original.status != BillFileReader::Vanished;
        if (original.status == BillFileReader::Unreadable)
            conflict.originalProblem = original.error;
        if (copy.status == BillFileReader::Unreadable)
            conflict.copyProblem = copy.error;
        bool onlyStamps =
            original.status == BillFileReader::Ok && copy.status == BillFileReader::Ok;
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
        // Only the stamps differ: the later of each goes into the file, and every other
        // line of it stays as it was.
        QList<IniKeyChange> changes;
        for (const QString &key : stampKeys()) {
            const QString mine = valueOf(original.ini, key);
            const QString other = valueOf(copy.ini, key);
            if (stampDate(other, copy) <= stampDate(mine, original))
                continue;
            // The file's own formats, so the file stays readable as it says.
            QString text = other;
            if (key == QLatin1String("LastNotified"))
                text = FieldText::dateToText(stampDate(other, copy), original.settings());
            changes.append({key, text});
        }
        if (!changes.isEmpty() &&
            !DataFolderGate::TryWrite(folder, conflict.originalName,
                                      PatchIniKeys(original.bytes, kMainSection, changes))) {
            left.append(conflict);
            continue;
        }
        discard(folder, copyName);
        if (merged)
            ++*merged;
    }
    return left;
}

QStringList SyncConflicts::apply(const SyncConflict &conflict, SyncConflictChoice choice,
                                 QString *error)
{
    const QString &folder = conflict.folder;
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = reason;
        return QStringList();
    };
    if (!conflict.allows(choice))
        return fail(tr("%1 was not changed: that choice would give up the version "
                       "that can be read for one that cannot.")
                        .arg(folder + conflict.originalName));
    // Never over a file that is still there: what was not moved away stays.
    const auto moveTo = [&](const QString &name) -> QStringList {
        QString reason;
        if (DataFolderGate::Move(folder, conflict.copyName, folder, name, false, &reason))
            return {name};
        return fail(
            tr("%1 could not be renamed to %2: %3").arg(folder + conflict.copyName, name, reason));
    };
    // What the user lets go goes to the trash, as the box says; where the trash cannot
    // take it, it stays where it is and the error says so.
    const auto toTrash = [&](const QString &name, QString *pathInTrash = nullptr) {
        QString why;
        if (DataFolderGate::MoveToTrash(folder, name, pathInTrash, &why))
            return true;
        fail(tr("%1 could not be moved to the trash (%2), so it was left where it is.")
                 .arg(folder + name, why));
        return false;
    };
    switch (choice) {
    case SyncConflictChoice::Undecided:
        return {};
    case SyncConflictChoice::KeepThis:
        toTrash(conflict.copyName);
        return {};
    case SyncConflictChoice::KeepOther: {
        if (!conflict.originalExists)
            return moveTo(conflict.originalName);
        // The two swap names in one step, then the bill's old version, now under the
        // copy's name, goes to the trash; where that fails it stays a conflict copy.
        bool unsupported = false;
        QString error;
        if (DataFolderGate::Swap(folder, conflict.copyName, conflict.originalName, &unsupported,
                                 &error)) {
            toTrash(conflict.copyName);
            return {conflict.originalName};
        }
        if (!unsupported)
            return fail(tr("%1 could not take the place of %2: %3")
                            .arg(folder + conflict.copyName, conflict.originalName, error));
        // A file system that cannot swap: the old version to the trash first, and back
        // from there when the copy cannot take its place.
        QString inTrash;
        if (!toTrash(conflict.originalName, &inTrash))
            return {};
        const QStringList moved = moveTo(conflict.originalName);
        if (moved.isEmpty())
            DataFolderGate::RestoreFromTrash(inTrash, folder, conflict.originalName);
        return moved;
    }
    case SyncConflictChoice::KeepBoth:
        return moveTo(conflict.originalExists ? BillStore::NewFileName() : conflict.originalName);
    }
    return {};
}
