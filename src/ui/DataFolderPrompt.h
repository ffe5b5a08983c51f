#pragma once

#include <QString>

// The folder FolderName below Base (the documents folder when Base is empty),
// created when missing; else the same name beside the program; else the folder
// the user picks. A place that holds a folder which cannot be read is passed over
// after a box that names it and the reason. The prompt is shown translated in the
// context "DataFolders" (kBillsFolderPrompt, kHistoryFolderPrompt). Always ends with a
// separator.
QString GetDataFolder(const QString &folderName, const QString &prompt, const QString &base);
