#pragma once

#include "store/BillFileListing.h"
#include "store/BillFileProblem.h"
#include "store/FolderListing.h"
#include "store/IniFile.h"
#include "store/IniKeyPatch.h"
#include "text/RegionalSettings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Field;
class RecordTable;

// Finding and reading the files of a bills or history folder.
namespace BillFileReader {

// Files larger than this are not bill files; they are reported instead of read.
constexpr qint64 kMaxFileSize = 1024 * 1024;

enum Status { Ok, Vanished, Unreadable };

struct Result {
    Status status = Ok;
    IniFile ini;
    // The file's bytes as they were read, for a change that must keep all but a few keys.
    QByteArray bytes;
    QString error;
    // The regional formats the file says its values were written in, if it says so.
    std::optional<RegionalSettings> formats;
    // The file records the date format its dates were written in (a file of an older
    // version does not, and its dates are read in the current one).
    bool dateFormatRecorded = false;
    // Tells one version of the file's bytes from another.
    size_t digest = 0;
    // The file as it was opened, with the digest of the bytes read; nothing but
    // unknown where it was not read.
    FileStamp stamp;
    // The settings to read the file's values with: its own, else the current ones.
    const RegionalSettings &settings() const
    {
        return formats ? *formats : RegionalSettings::current();
    }
};

// Reads a bill file. A file that is gone gives Vanished; one that is not a regular
// file, cannot be opened, is too large, or holds bytes that are not text gives
// Unreadable with the reason, and is never opened for writing.
Result Read(const QString &path);

// What reading a folder into a table does beyond the common steps.
struct RecordLoader {
    // Gives field the text the file named name holds for it; throws the conversion error.
    std::function<void(Field &field, const QString &text, const Result &read, const QString &name)>
        assign;
    // The file named name stays out of the table because one of its values failed.
    std::function<void(const QString &name)> leftOut;
    // The file named name was read into a record, which is about to be posted.
    std::function<void(const QString &name, const Result &read)> readFile;
    // The file's record, at path, has just been posted and is the current one.
    std::function<void(const QString &path, QStringList &problems)> posted;
    // Gives a field kept after the fields (tag 2) the text the file holds for it.
    // Such a value never keeps the file out of the table: one that does not convert
    // is left out of the record and named in notes instead.
    std::function<void(Field &field, const QString &text, const QString &path, QStringList &notes)>
        assignKept;
};

// Appends a record to table for every file ListFolder finds in folder (removing
// the leftovers it finds): the values of the fields with tag 0 that the file holds,
// missing keys leaving the new record's defaults, and the file's name in the field
// numbered fileNameField. A file that cannot be read or holds a value that fails is
// left untouched on disk and out of the table; the result names each with the reason.
// What reading one file again did to the table.
enum class Reloaded { Unchanged, Added, Changed, Removed, Edited, Failed };
// Reads folder + name again into table after another program changed it: the
// record of that name is replaced, added, or removed when the file is gone. The
// record being edited is left alone (Edited). scratch is an open table of the same
// fields that lends its new-record defaults; it is left empty.
Reloaded ReloadRecord(RecordTable &table, RecordTable &scratch, const QString &folder,
                      const QString &name, int fileNameField, const RecordLoader &loader,
                      QStringList &problems);
// A folder listed and its files read on a thread of their own, as ReadFolder would,
// while the program does other things (builds its window) until ReadFolder takes
// them over. Dropping it stops the reading.
class FolderReadAhead;
struct FolderReadAheadDeleter {
    void operator()(FolderReadAhead *ahead) const;
};
using ReadAhead = std::unique_ptr<FolderReadAhead, FolderReadAheadDeleter>;
ReadAhead StartReadAhead(const QString &folder);

// The names of the conflict copies in the folder go to conflicts when given, and
// the listing the files were read from, as ListFolder gives it, to listed, each
// file read there with the stamp of that read. A read
// ahead of the same folder is taken over instead of reading the folder again; the
// caller drops one whose files may have changed since it started.
QStringList ReadFolder(RecordTable &table, const QString &folder, int fileNameField,
                       const RecordLoader &loader, QStringList *notes = nullptr,
                       QStringList *conflicts = nullptr, ReadAhead ahead = nullptr,
                       FolderListing *listed = nullptr);
// Appends and posts the record of the one file folder + name, as ReadFolder does for
// each; false, with a line in problems unless the file is gone, when it was not read.
bool ReadFile(RecordTable &table, const QString &folder, const QString &name, int fileNameField,
              const RecordLoader &loader, QStringList &problems, QStringList *notes = nullptr);

// Records in ini the regional formats the fields of table's current record are
// written in with the current settings, as keys after the fields. Their names hold
// a "." that no field name has. The time format is recorded when a date of the
// record has a time of day, or is brought up to date when the file recorded one.
void RecordFormats(IniFile &ini, const RecordTable &table);

// The keys that record the time format of settings, for a file that records its
// formats but holds no time of day yet; none when ini records one already.
QList<IniKeyChange> TimeFormatKeys(const IniFile &ini, const RegionalSettings &settings);

// Gives field the value that text holds in a file read with settings. A date or an
// amount those settings cannot read is taken in an unambiguous form (an ISO 8601
// date, a plain amount); anything else throws the conversion error.
void AssignField(Field &field, const QString &text, const RegionalSettings &settings);

} // namespace BillFileReader
