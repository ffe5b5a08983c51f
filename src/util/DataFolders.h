#pragma once

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>

// Shell folder numbers the program asks for.
enum SpecialFolder { CSIDL_PERSONAL = 5, CSIDL_APPDATA = 26 };

// The text with exactly one trailing folder separator added (an empty text becomes one separator).
QString IncludeTrailingPathDelimiter(const QString &path);

// The path of a shell folder without a trailing separator; empty when unknown.
QString GetSpecialFolder(int csidl);
// The folder the user's files of that kind go to, without a trailing separator.
QString SpecialFolder(QStandardPaths::StandardLocation location);

// Where a data folder named folderName is looked for first: below base, or below the
// documents folder when base is empty. No separator at the end.
QString FirstDataFolderCandidate(const QString &folderName, const QString &base);
// The folder GetDataFolder gives when the first place it looks holds it already,
// found without making a folder or asking for one; empty when it is not there.
QString ExistingDataFolder(const QString &folderName, const QString &base);

// Prompts of the folder dialog at start-up. GetDataFolder shows them translated in
// the context "DataFolders"; kFolderPromptSources holds the same texts for lupdate.
inline const char16_t *const kBillsFolderPrompt = u"Select a folder to save data files";
inline const char16_t *const kHistoryFolderPrompt = u"Select a folder to save history files";
inline const char *const kFolderPromptSources[] = {
    QT_TRANSLATE_NOOP("DataFolders", "Select a folder to save data files"),
    QT_TRANSLATE_NOOP("DataFolders", "Select a folder to save history files")};
