#pragma once

#include <QString>

// Moves a file to the desktop trash, where the user's file manager can restore it.
// Returns false, leaving the file where it was, when this file system has no trash
// or the move fails; the caller decides whether to erase it instead.
// pathInTrash, when given, receives where the file went.
bool MoveToTrash(const QString &path, QString *pathInTrash = nullptr);

// Moves a file the trash holds back to path, and drops the trash's note of it.
// False, changing nothing, when it is no longer in the trash or path is taken.
bool RestoreFromTrash(const QString &pathInTrash, const QString &path);
