#pragma once

#include <QString>

// The desktop trash, as file managers share it: a folder with "files" and "info"
// beside each other. A file goes to the trash of its own file system and is renamed
// there, never copied: the home trash under the user's data folder when it lies on
// that file system, else the trash at the top of the file system it lies on.

// Whether MoveToTrash could take the file at path now: the file is there, and a
// trash on its file system is there or can be made, can be written and has room for
// the note of where the file came from. Writes nothing. why, when given, receives
// the reason when not.
bool TrashCanTake(const QString &path, QString *why = nullptr);

// Moves a file to the trash, where the user's file manager can restore it.
// Returns false, leaving the file where it was, when it cannot; why then says why.
// pathInTrash, when given, receives where the file went.
bool MoveToTrash(const QString &path, QString *pathInTrash = nullptr, QString *why = nullptr);

// Moves a file the trash holds back to path, and drops the trash's note of it.
// False, changing nothing, when it is no longer in the trash or path is taken.
bool RestoreFromTrash(const QString &pathInTrash, const QString &path);
