#pragma once

#include <QtGlobal>

// The open files a run of velmora-cli may hold. Each logger holds three for
// its whole run (its port, the port's lock file, the wake-up of its thread's
// event loop); the program keeps some of its own (the standard streams, the
// settings, the records database and its journals, the time servers'
// sockets). Past the limit a port cannot be opened, or a thread cannot start
// its event loop, which ends the program; a tray that does not fit is
// refused before anything is sent.
class DescriptorLimit
{
public:
    static constexpr int PerLogger = 3;
    static constexpr int ProgramOwn = 32;

    // Raises the soft limit to the hard one, which the system lets any
    // process do; the limit in effect afterwards.
    static qint64 lRaise();
    // The soft limit; -1 when there is none.
    static qint64 lCurrent();
    // How many loggers a limit leaves room for; any number without a limit.
    static qint64 lLoggersWithin(qint64 limit);
};
