#pragma once

#include <QString>

#include <optional>

// The names file-synchronisation programs give the second version of a file that
// was changed on two machines before they met:
//   Syncthing          Rent.sync-conflict-20261215-101500-ABCDEFG.duelark
//   Nextcloud/ownCloud Rent (conflicted copy 2026-12-15 101500).duelark
//   Dropbox            Rent (Laptop's conflicted copy 2026-12-15).duelark, " (2)" for more
// Such a file is never a bill of its own.
class SyncConflictName {
public:
    // The conflict copy's parts, or nothing when the name is an ordinary one.
    static std::optional<SyncConflictName> parse(const QString &fileName);
    static bool isConflict(const QString &fileName) { return parse(fileName).has_value(); }
    // A name for a conflict copy of originalName that this program itself makes,
    // in the Syncthing form so that every machine recognises it.
    static QString make(const QString &originalName, const QString &device);

    // The name of the file this is a copy of, e.g. "Rent.duelark".
    QString originalName;
    // "Syncthing", "Nextcloud" or "Dropbox".
    QString program;
    // Who or what made the other version: a device id or a person's name; may be empty.
    QString origin;
};
