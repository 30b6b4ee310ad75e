/*
 * Turns the process's limit on open files into the number of loggers that fit.
 */
#include "cli/DescriptorLimit.h"

#include <limits>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

qint64 DescriptorLimit::lRaise()
{
#ifdef Q_OS_UNIX
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
#endif
    // Asked again, so a raise that failed gives the limit still in effect.
    return lCurrent();
}

qint64 DescriptorLimit::lCurrent()
{
#ifdef Q_OS_UNIX
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    return qint64(qMin<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<qint64>::max())));
#else
    return -1;
#endif
}

qint64 DescriptorLimit::lLoggersWithin(qint64 limit)
{
    if (limit < 0)
        return std::numeric_limits<qint64>::max();
    // A limit of 256 gives (256 - 32) / 3 = 74 loggers; one of 20 gives -4, raised to 0.
    return qMax<qint64>((limit - ProgramOwn) / PerLogger, 0);
}
