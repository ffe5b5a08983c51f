/*
 * Makes the process ignore SIGXFSZ on platforms that define it.
 */
#include "util/FileSizeSignal.h"

#include <csignal>

void IgnoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
