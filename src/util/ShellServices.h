#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the core asks of the desktop: message boxes, the folder dialog, the
// browser and the error report. The window layer installs the real ones at
// start-up; tests install fakes that record and answer in advance.
struct ShellHandlers {
    // Shows a modal box; flags are the classic message-box flags (36 = Yes/No with a
    // question icon, 48 = OK with a warning icon). Returns the button: 1 OK, 6 Yes, 7 No.
    std::function<int(const QString &text, quint16 flags, const QString &caption)> messageBox;
    // The same box with a detail text under the text (which bill a question is about).
    std::function<int(const QString &text, const QString &detail, quint16 flags,
                      const QString &caption)>
        detailedMessageBox;
    // Offers choices as buttons of their own, and Cancel; gives the place of the one
    // pressed, or -1 for Cancel or a box closed otherwise.
    std::function<int(const QString &text, const QString &detail, const QStringList &choices,
                      const QString &caption)>
        choiceBox;
    // Asks for a folder; empty when the user cancels.
    std::function<QString(const QString &prompt, const QString &initialFolder)> chooseFolder;
    // Asks where to save a file; empty when the user cancels. filter is a file dialog
    // filter such as "CSV files (*.csv)".
    std::function<QString(const QString &caption, const QString &suggestedPath,
                          const QString &filter)>
        chooseSaveFile;
    // Opens an address or a document with the desktop's handler.
    std::function<bool(const QString &target)> open;
    // Shows an error that ended a handler.
    std::function<void(const QString &message)> reportError;
};

void SetShellHandlers(ShellHandlers handlers);
const ShellHandlers &GetShellHandlers();

enum MessageBoxResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };
enum MessageBoxFlags : quint16 {
    MB_OK = 0,
    MB_YESNO = 4,
    MB_ICONERROR = 16,
    MB_ICONQUESTION = 32,
    MB_ICONEXCLAMATION = 48,
    MB_ICONINFORMATION = 64,
    MB_TYPEMASK = 0x0F,
    MB_ICONMASK = 0xF0
};

// A modal box under the program's title (AppTitle when caption is empty).
int AppMessageBox(const QString &text, quint16 flags, const QString &caption = QString());
// The same with a detail text under the text.
int AppMessageBoxWithDetail(const QString &text, const QString &detail, quint16 flags,
                            const QString &caption = QString());
// A box with choices of its own (see ShellHandlers::choiceBox); -1 when none is installed.
int AppChoiceBox(const QString &text, const QString &detail, const QStringList &choices,
                 const QString &caption = QString());
// Asks for a folder; empty when the user cancels or no dialog is installed.
QString ChooseFolder(const QString &prompt, const QString &initialFolder);
// Asks where to save a file; empty when the user cancels or no dialog is installed.
QString ChooseSaveFile(const QString &caption, const QString &suggestedPath, const QString &filter);
// Opens an address in the user's browser; a failure is not reported.
void OpenUrl(const QString &url);
// Opens a document, program or address with the desktop's handler; a failure is not reported.
void ShellOpen(const QString &target);
// The default error report: a box with the error's text.
void ReportError(const QString &message);
