/*
 * Turns an AppError or a std::exception from a handler into an error report and false; exceptions
 * of other types pass to the caller.
 */
#include "ui/HandlerGuard.h"

#include "util/AppError.h"
#include "util/ShellServices.h"

#include <QString>

#include <exception>

bool runGuarded(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const AppError &error) {
        ReportError(error.message());
    } catch (const std::exception &error) {
        ReportError(QString::fromLocal8Bit(error.what()));
    }
    return false;
}
