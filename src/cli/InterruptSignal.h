#pragma once

#include <QObject>

#include <atomic>
#include <csignal>

class QSocketNotifier;

// Ctrl+C (SIGINT) and SIGTERM while velmora-cli works: the handler only sets
// a flag and writes a byte to a pipe, as nothing else is safe inside a signal
// handler; the event loop reads the byte and tells sRaised(). The loggers are
// then stopped between two commands, never in the middle of one. A second
// signal tells sRaisedAgain(), for the program to name what it leaves
// half-written and end at once; it also puts the default handlers back, so
// that a third ends the program even when its event loop is stuck.
// One at a time; the previous handlers come back when it is destroyed.
class InterruptSignal : public QObject
{
    Q_OBJECT

public:
    explicit InterruptSignal(QObject* parent = nullptr);
    ~InterruptSignal() override;

    static bool lIsRaised();
    // Readable from the signal on, for a wait outside the event loop (poll).
    int lDescriptor() const;

signals:
    void sRaised();
    void sRaisedAgain();

private:
    void plOnPipe();

    bool owner = false;
    int told = 0; // signals told so far
    QSocketNotifier* notifier = nullptr;
    struct sigaction previousInterrupt
    {
    };
    struct sigaction previousTerminate
    {
    };
};
