#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// What the user chose for a conflict.
enum class SyncConflictChoice {
    Undecided, // the copy stays where it is, and is asked about again later
    KeepThis,  // the file stays; the copy goes to the trash
    KeepOther, // the copy takes the file's place; the file goes to the trash
    KeepBoth,  // the copy becomes a bill (or history entry) of its own
};

// A second version of a bill or history file that a synchronisation program
// kept beside it, because the file changed on two machines before they met.
struct SyncConflict {
    QString folder;       // ends with a separator
    QString copyName;     // the conflict copy
    QString originalName; // the file it is a copy of, which may be gone
    QString program;      // the program that named the copy
    bool originalExists = false;
    // Why a side could not be read (bytes that are not text, too large ...), empty when
    // it could: its column is empty for that reason, and it is never kept over a side
    // that was read.
    QString originalProblem;
    QString copyProblem;
    // The choices that keep every readable version; the others are not offered.
    bool allows(SyncConflictChoice choice) const;
    // One line of a side-by-side view: a key and its text in both versions.
    struct Row {
        QString key;
        QString mine;  // in the file itself
        QString other; // in the conflict copy
    };
    QList<Row> rows;
};

// Settling the conflict copies of one folder.
class SyncConflicts {
    Q_DECLARE_TR_FUNCTIONS(SyncConflicts)

public:
    // The keys only the reminder changes: two machines stamping one bill on the
    // same day differ in nothing else, and the later date is right for both.
    static const QStringList &stampKeys();

    // Looks at each conflict copy named in copyNames (in folder, which ends with a
    // separator). One that differs from its file only in the stamp keys is merged
    // into the file at once, the later date of each winning, and goes to the
    // trash; merged counts them. The others are returned, for the user to settle.
    static QList<SyncConflict> settle(const QString &folder, const QStringList &copyNames,
                                      int *merged = nullptr);

    // Carries out a choice. Returns the names in the folder whose contents changed
    // (to read again); error says what failed. A choice that would give up a version
    // that was read for one that was not is refused, as is one that would replace a
    // file that is still there.
    static QStringList apply(const SyncConflict &conflict, SyncConflictChoice choice,
                             QString *error = nullptr);

    // Removes a merged copy: to the trash where there is one, else erased.
    static void discard(const QString &folder, const QString &name);
};
