/*
 * Brings SIGINT and SIGTERM into the Qt event loop through a non-blocking pipe. The handler raises
 * a flag, writes a byte and counts the signal; the notifier then wakes plOnPipe, which empties the
 * pipe and compares the count with what it has told so far. Flag, count and pipe are at file level
 * because a signal handler is given no object.
 */
#include "cli/InterruptSignal.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

namespace {
std::atomic<bool> raised { false };
std::atomic<int> signalCount { 0 };
int pipeEnds[2] = { -1, -1 };

extern "C" void onSignal(int)
{
    raised.store(true);
    const char byte = 1;
    // The result is not needed: a pipe too full for another byte is readable already, so the event
    // loop wakes all the same.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    // fetch_add returns the count before this signal: the first gives 0 + 1 = 1 and returns here,
    // the second 1 + 1 = 2 and goes on.
    if (signalCount.fetch_add(1) + 1 < 2)
        return;
    // sigaction is safe in a handler: the next signal takes the default way.
    struct sigaction fallback
    {
    };
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(SIGINT, &fallback, nullptr);
    ::sigaction(SIGTERM, &fallback, nullptr);
}
}

InterruptSignal::InterruptSignal(QObject* parent)
    : QObject(parent)
{
    raised.store(false);
    signalCount.store(0);
    // Open pipe ends belong to another instance; this one then stays without ownership, and its
    // destructor leaves pipe and handlers alone.
    if (pipeEnds[0] >= 0 || ::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    owner = true;
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &InterruptSignal::plOnPipe);
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Lets restartable system calls go on after the handler instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGINT, &action, &previousInterrupt) == 0)
        ::sigaction(SIGTERM, &action, &previousTerminate);
}

InterruptSignal::~InterruptSignal()
{
    if (!owner)
        return;
    ::sigaction(SIGINT, &previousInterrupt, nullptr);
    ::sigaction(SIGTERM, &previousTerminate, nullptr);
    // Deleted before the pipe is closed, so that the notifier does not watch a closed descriptor.
    delete notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

bool InterruptSignal::lIsRaised()
{
    return raised.load();
}

int InterruptSignal::lDescriptor() const
{
    return owner ? pipeEnds[0] : -1;
}

void InterruptSignal::plOnPipe()
{
    char byte = 0;
    // The read end does not block, so the loop ends once the pipe is empty instead of holding up
    // the event loop.
    while (::read(pipeEnds[0], &byte, 1) > 0) { }
    // Both may have come before the event loop looked.
    const int count = signalCount.load();
    // If the count is already 2, this branch sets told to 1 and the next one runs in the same
    // call, so both signals go out in order.
    if (told == 0 && count >= 1) {
        told = 1;
        emit sRaised();
    }
    if (told == 1 && count >= 2) {
        told = 2;
        notifier->setEnabled(false);
        emit sRaisedAgain();
    }
}
