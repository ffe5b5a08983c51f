#pragma once

#include <QByteArray>
#include <QString>

class AtomicFileBatch;

// The one way into the bills and history folders: every file the program writes,
// renames or removes there passes here. A name must be a plain name in its folder
// (no separator, not "." or "..") and, where it is a symbolic link, one whose file
// lies in that same folder; anything else would change a file elsewhere and is
// refused with "Unable to write to <path>". Folders end with a separator.
namespace DataFolderGate {

// Why folder + name may not be written, or empty when it may.
QString Refusal(const QString &folder, const QString &name);
inline bool LeadsInside(const QString &folder, const QString &name)
{
    return Refusal(folder, name).isEmpty();
}

// "Unable to write to <path>", the message of every write here that fails.
QString UnableToWrite(const QString &path);

// Replaces folder + name with bytes, through batch while it is open. A link is
// written through to its file, which lies in the same folder. Throws the message
// above when the write is refused or fails; error, when given, receives the reason.
void Write(const QString &folder, const QString &name, const QByteArray &bytes,
           AtomicFileBatch *batch = nullptr, QString *error = nullptr);
bool TryWrite(const QString &folder, const QString &name, const QByteArray &bytes,
              QString *error = nullptr, AtomicFileBatch *batch = nullptr);

// Writes a file only where the name is free, so that nothing there is ever replaced.
enum class NewFile { Written, Taken, Failed };
NewFile WriteNew(const QString &folder, const QString &name, const QByteArray &bytes,
                 QString *error = nullptr, AtomicFileBatch *batch = nullptr);

// Gives the file fromFolder + fromName the name toFolder + toName (a link moves as
// the link it is). Without replace, a name that is taken stays as it is and the move
// fails.
bool Move(const QString &fromFolder, const QString &fromName, const QString &toFolder,
          const QString &toName, bool replace, QString *error = nullptr);

// Gives the files of two names in one folder each other's name in one step, so that
// both stay there whatever happens. False, changing nothing, where the file system
// cannot (unsupported says so) or a name is not there.
bool Swap(const QString &folder, const QString &first, const QString &second,
          bool *unsupported = nullptr, QString *error = nullptr);

// Takes the name out of the folder (a link itself, never its file). A name that is
// already gone counts as removed.
bool Remove(const QString &folder, const QString &name, QString *error = nullptr);

// Whether MoveToTrash could take the file now; why says why not. Writes nothing.
bool CanTrash(const QString &folder, const QString &name, QString *why = nullptr);
// Moves the file to the desktop trash; pathInTrash receives where it went, why the
// reason when it could not.
bool MoveToTrash(const QString &folder, const QString &name, QString *pathInTrash = nullptr,
                 QString *why = nullptr);
// Brings a file back from the trash as folder + name, never over a file there.
bool RestoreFromTrash(const QString &pathInTrash, const QString &folder, const QString &name);

} // namespace DataFolderGate
