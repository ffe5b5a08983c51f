#pragma once

#include <QString>

// The program's title and version text, set once at start before any window exists.
extern QString AppTitle;
extern QString AppVersion;

// Sets AppVersion from the program's own version and then AppTitle to "Duelark".
void InitAppInfo();

// "Duelark (<version>)": the main window's title, and the title of its notices and balloons.
QString AppCaption();

// The folder the program file lies in, without a trailing separator; the current
// folder before the application object exists.
QString ProgramFolder();

// The version text carried inside a program file, or empty when the file has
// none or cannot be read. An empty name means this program.
QString GetFileVersionString(const QString &fileName = QString());
