#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Changes a few keys of an INI file's bytes and nothing else: every other line keeps
// its bytes, its line end and its place, a byte-order mark stays, and a file in the
// Windows code page stays in it while the new values allow. This is how the program's
// own bookkeeping (when a bill was announced, snoozed, merged) writes into a file that
// a person or another program wrote: it must not cut, reformat or re-encode their lines.
struct IniKeyChange {
    QString key;
    std::optional<QString> value; // nothing: the key's line goes
};

// The bytes with the changes made in section. A changed key keeps its line and the
// spelling of its name; a new key goes after the last line of its section that is not
// blank, with the line end the file uses; a missing section is added at the end.
QByteArray PatchIniKeys(const QByteArray &bytes, const QString &section,
                        const QList<IniKeyChange> &changes);
