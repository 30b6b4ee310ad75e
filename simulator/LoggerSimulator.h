#pragma once

#include "CommandFramer.h"
#include "SimulatedFirmware.h"
#include "SimulatedLogger.h"
#include "SimulatorFaults.h"

#include "device/SerialPortDescriptor.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

class QSocketNotifier;

// A stand-in for the logger on a pseudo-terminal: a client opens lSlavePath()
// as it would open the logger's serial port and talks to a SimulatedLogger
// through the logger's command protocol.
//
// Everything runs on the caller's event loop (a socket notifier on the master
// side, timers for the answers) and nothing blocks, so a client that waits
// for its replies in a nested event loop on the same thread is served while it
// waits. Create, open and use it on one thread.
//
// Line behaviour:
//  - The pty is raw from the start (no echo, no CR/LF translation), set on the
//    slave side before any client opens it.
//  - The simulator holds a slave descriptor of its own for its whole life, so
//    the master never sees a hang-up when a client closes the port; the
//    client can connect, disconnect and connect again. Only lVanish() ends it,
//    the way pulling the logger out of the USB socket would: the master
//    closes, the client's port hangs up and the slave path disappears. The
//    simulator's own slave descriptor stays open until it is destroyed or
//    opened again, so that the pty number is not reused under a client that
//    still holds its port (and lock file) open.
//  - Destroy the simulator after its clients have closed their ports.
//    Otherwise the client's close frees the pty number, and QSerialPort,
//    which drops its lock file only after closing its descriptor, can for a
//    moment lock out another process's new pty that got the same number.
//  - Framing: a fixed-length command is complete with its last byte; a text
//    setter, a password command, a cut-short command or unknown bytes end when
//    no byte has arrived for faults.quietGapMs. Every command is logged as the
//    exact bytes received, unknown ones too.
//  - Answers are one line ended by CR LF (LF with lfOnly), sent
//    faults.replyDelayMs after the command. Answers leave in the order of their
//    commands.
//  - Answers written while no client has the port open wait in the pty (as
//    far as its buffer goes; the rest is dropped) and are read by the next
//    client that opens it.
//  - vanishAfterCommands = N: the device vanishes 20 ms after the
//    answer to the Nth command has gone out, so that the client still reads
//    it (closing the master discards what the client has not read). Every
//    command received counts, answered or not; an unanswered Nth command
//    vanishes the device at once, and N = 0 vanishes it on the first command.
//    The count starts again with each lOpen().
//  - lOpen() after the device vanished plugs a new device in: a new pty pair
//    with a new slave path, the same model.
//  - faults.babbleAfterCommands = N: after the answer to the Nth command (for
//    0, from lOpen() on) the logger keeps writing faults.babble to the line until it
//    vanishes. Babble is not reported by sReplySent; the count starts again
//    with each lOpen().
//    with a new slave path, the same model. lReplug() does so for a device
//    that vanished (the logger put back into its socket, same serial number);
//    with faults.replugAfterMs it happens by itself that long after any
//    vanish, so a test can pull the logger out mid-command and put it back.
//  - lListedPorts() is what the operating system would list: the port while
//    the device is plugged in, nothing while it is out.
class LoggerSimulator : public QObject
{
    Q_OBJECT

public:
    explicit LoggerSimulator(QObject* parent = nullptr);
    ~LoggerSimulator() override;

    bool lOpen(); // opens the pty pair; false with lErrorString()
    QString lErrorString() const;
    QString lSlavePath() const; // e.g. /dev/pts/7: what a client opens as its serial port
    // The slave path as the operating system describes a real logger's USB
    // serial port, for a device link's port lister.
    SerialPortDescriptor lPortDescriptor() const;
    SimulatedLogger& lModel(); // the live model; tests change it between commands
    SimulatorFaults& lFaults();
    QList<QByteArray> lCommandLog() const; // every command received, exact bytes, in order
    void lClearCommandLog();
    void lVanish(); // the device disappears: the master closes, the client's port hangs up, the path goes
    bool lIsVanished() const;
    bool lReplug(); // a vanished device is plugged in again; false with lErrorString()
    SerialPortDescriptorList lListedPorts() const;

signals:
    void sCommandReceived(const QByteArray& command);
    void sReplySent(const QByteArray& bytes); // bytes just written to the line (one chunk of a split answer)
    void sVanished();
    void sReplugged(const QString& slavePath);

private slots:
    void plReadMaster();
    void plQuietGapElapsed();
    void plSendDueChunks();
    void plBabble();

private:
    struct Chunk
    {
        qint64 dueMs = 0;
        QByteArray bytes;
        bool hangUp = false;
        bool startsBabbling = false;
    };

    bool fail(const QString& what);
    void handleCommand(const QByteArray& command);
    std::optional<QByteArray> answerFor(const QByteArray& command, bool faulty);
    void queueAnswer(const QByteArray& text, bool faulty);
    void queueChunk(qint64 delayMs, const QByteArray& bytes, bool hangUp = false, bool startsBabbling = false);
    void startBabbling();
    qint64 writeToLine(const QByteArray& bytes);
    void closeMaster();
    void closeSlave();

    SimulatedLogger model;
    SimulatorFaults faults;
    SimulatedFirmware firmware { model };
    CommandFramer framer;
    QList<QByteArray> commandLog;
    QString errorString;
    QString slavePath;
    int masterFd = -1;
    int slaveFd = -1;
    bool vanished = false;
    int commandsSinceOpen = 0;
    QSocketNotifier* readNotifier = nullptr; // child; replaced with each pty pair
    QTimer quietTimer;
    QTimer chunkTimer;
    QTimer babbleTimer;
    QTimer replugTimer;
    QElapsedTimer clock;
    QList<Chunk> outgoing;
    qint64 lastDueMs = 0;
};
