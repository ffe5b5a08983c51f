/*
 * Passes message boxes, choosers, error reports and requests to open something to one shared set
 * of handlers, installed with SetShellHandlers. A handler may be unset: the call then does
 * nothing, or returns 0, -1 or an empty text. Whatever is shown to the user runs inside an
 * OpenQuestions::Asking, so work given to OpenQuestions::later waits until the handler returns;
 * opening a target does not count as a question.
 */
#include "util/ShellServices.h"

#include "util/AppInfo.h"
#include "util/OpenQuestions.h"

namespace {
ShellHandlers &handlers()
{
    static ShellHandlers h;
    return h;
}
} // namespace

void SetShellHandlers(ShellHandlers h)
{
    handlers() = std::move(h);
}

const ShellHandlers &GetShellHandlers()
{
    // A reference to the shared set itself, so a later SetShellHandlers changes what a caller
    // still holding it sees.
    return handlers();
}

int AppMessageBox(const QString &text, quint16 flags, const QString &caption)
{
    const QString title = caption.isEmpty() ? AppTitle : caption;
    OpenQuestions::Asking asking;
    return handlers().messageBox ? handlers().messageBox(text, flags, title) : 0;
}

int AppMessageBoxWithDetail(const QString &text, const QString &detail, quint16 flags,
                            const QString &caption)
{
    // AppMessageBox counts its own question and fills in the title, so this comes before either is
    // done here.
    if (detail.isEmpty() || !handlers().detailedMessageBox)
        return AppMessageBox(text, flags, caption);
    const QString title = caption.isEmpty() ? AppTitle : caption;
    OpenQuestions::Asking asking;
    return handlers().detailedMessageBox(text, detail, flags, title);
}

int AppChoiceBox(const QString &text, const QString &detail, const QStringList &choices,
                 const QString &caption)
{
    const QString title = caption.isEmpty() ? AppTitle : caption;
    OpenQuestions::Asking asking;
    return handlers().choiceBox ? handlers().choiceBox(text, detail, choices, title) : -1;
}

QString ChooseFolder(const QString &prompt, const QString &initialFolder)
{
    OpenQuestions::Asking asking;
    return handlers().chooseFolder ? handlers().chooseFolder(prompt, initialFolder) : QString();
}

QString ChooseSaveFile(const QString &caption, const QString &suggestedPath, const QString &filter)
{
    OpenQuestions::Asking asking;
    return handlers().chooseSaveFile ? handlers().chooseSaveFile(caption, suggestedPath, filter)
                                     : QString();
}

void OpenUrl(const QString &url)
{
    ShellOpen(url);
}

void ShellOpen(const QString &target)
{
    // OpenUrl comes through here too, so an empty address is dropped for both.
    if (handlers().open && !target.isEmpty())
        handlers().open(target);
}

void ReportError(const QString &message)
{
    OpenQuestions::Asking asking;
    if (handlers().reportError)
        handlers().reportError(message);
}
