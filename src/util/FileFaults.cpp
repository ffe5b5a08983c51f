/*
 * Keeps one process-wide hook that can make a file step fail; while none is set, steps go ahead
 * and errno stays untouched.
 */
#include "util/FileFaults.h"

#include <cerrno>

namespace FileFaults {

namespace {
Hook &hook()
{
    static Hook installed;
    return installed;
}
} // namespace

void setHook(Hook newHook)
{
    hook() = std::move(newHook);
}

int injected(Step step, const QByteArray &path)
{
    const Hook &h = hook();
    if (!h)
        return 0;
    const int code = h(step, path);
    if (code != 0)
        errno = code;
    return code;
}

} // namespace FileFaults
