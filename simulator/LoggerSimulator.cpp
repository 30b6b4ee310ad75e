#include "LoggerSimulator.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Closing the master discards what the client has not read yet, so a device
// that vanishes right after an answer waits this long for the client to take
// it first. The client reads in its own event loop turn, long before this.
constexpr int kHangUpDelayMs = 20;
const QByteArray kGarbage = "#?x!";

} // namespace

LoggerSimulator::LoggerSimulator(QObject* parent)
    : QObject(parent)
    // Children, so that the simulator can be moved to a thread of its own.
    , quietTimer(this)
    , chunkTimer(this)
    , babbleTimer(this)
    , replugTimer(this)
{
    quietTimer.setSingleShot(true);
    quietTimer.setTimerType(Qt::PreciseTimer);
    chunkTimer.setSingleShot(true);
    chunkTimer.setTimerType(Qt::PreciseTimer);
    connect(&quietTimer, &QTimer::timeout, this, &LoggerSimulator::plQuietGapElapsed);
    connect(&chunkTimer, &QTimer::timeout, this, &LoggerSimulator::plSendDueChunks);
    babbleTimer.setTimerType(Qt::PreciseTimer);
    connect(&babbleTimer, &QTimer::timeout, this, &LoggerSimulator::plBabble);
    replugTimer.setSingleShot(true);
    connect(&replugTimer, &QTimer::timeout, this, &LoggerSimulator::lReplug);
    clock.start();
}

LoggerSimulator::~LoggerSimulator()
{
    closeMaster();
    closeSlave();
}

bool LoggerSimulator::lOpen()
{
    if (masterFd >= 0) {
        return true;
    }
    closeSlave();
    masterFd = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (masterFd < 0) {
        return fail("posix_openpt");
    }
    char name[128] = {};
    if (::grantpt(masterFd) != 0 || ::unlockpt(masterFd) != 0 || ::ptsname_r(masterFd, name, sizeof(name)) != 0) {
        return fail("pty setup");
    }
    slaveFd = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slaveFd < 0) {
        return fail(QString("open ") + name);
    }
    termios settings {};
    if (::tcgetattr(slaveFd, &settings) != 0) {
        return fail("tcgetattr");
    }
    ::cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    ::cfsetispeed(&settings, B115200);
    ::cfsetospeed(&settings, B115200);
    if (::tcsetattr(slaveFd, TCSANOW, &settings) != 0) {
        return fail("tcsetattr");
    }
    if (::fcntl(masterFd, F_SETFL, ::fcntl(masterFd, F_GETFL) | O_NONBLOCK) != 0
        || ::fcntl(masterFd, F_SETFD, FD_CLOEXEC) != 0) {
        return fail("fcntl");
    }
    slavePath = QString::fromLocal8Bit(name);
    vanished = false;
    commandsSinceOpen = 0;
    readNotifier = new QSocketNotifier(masterFd, QSocketNotifier::Read, this);
    connect(readNotifier, &QSocketNotifier::activated, this, &LoggerSimulator::plReadMaster);
    errorString.clear();
    if (faults.babbleAfterCommands == 0) {
        startBabbling();
    }
    return true;
}

bool LoggerSimulator::fail(const QString& what)
{
    errorString = what + ": " + QString::fromLocal8Bit(std::strerror(errno));
    closeMaster();
    closeSlave();
    return false;
}

QString LoggerSimulator::lErrorString() const
{
    return errorString;
}

QString LoggerSimulator::lSlavePath() const
{
    return slavePath;
}

SerialPortDescriptor LoggerSimulator::lPortDescriptor() const
{
    SerialPortDescriptor port;
    port.portName = slavePath;
    port.manufacturer = QStringLiteral("Norvale");
    port.description = QStringLiteral("Velmora USB");
    port.hasVendorIdentifier = port.hasProductIdentifier = true;
    port.vendorIdentifier = 0x03EB;
    port.productIdentifier = 0x8015;
    return port;
}

SimulatedLogger& LoggerSimulator::lModel()
{
    return model;
}

SimulatorFaults& LoggerSimulator::lFaults()
{
    return faults;
}

QList<QByteArray> LoggerSimulator::lCommandLog() const
{
    return commandLog;
}

void LoggerSimulator::lClearCommandLog()
{
    commandLog.clear();
}

void LoggerSimulator::lVanish()
{
    if (vanished || masterFd < 0) {
        return;
    }
    vanished = true;
    closeMaster();
    if (faults.replugAfterMs >= 0) {
        replugTimer.start(faults.replugAfterMs);
    }
    emit sVanished();
}

bool LoggerSimulator::lIsVanished() const
{
    return vanished;
}

bool LoggerSimulator::lReplug()
{
    replugTimer.stop();
    if (!vanished) {
        return masterFd >= 0;
    }
    if (!lOpen()) {
        return false;
    }
    emit sReplugged(slavePath);
    return true;
}

SerialPortDescriptorList LoggerSimulator::lListedPorts() const
{
    if (vanished || masterFd < 0) {
        return {};
    }
    return { lPortDescriptor() };
}

// Closing the master hangs the client's side up at once and removes the slave
// path, even while the simulator still holds a slave descriptor.
void LoggerSimulator::closeMaster()
{
    // The device may vanish from inside the notifier's own signal, so the
    // notifier is only switched off here and deleted later.
    if (readNotifier) {
        readNotifier->setEnabled(false);
        readNotifier->deleteLater();
        readNotifier = nullptr;
    }
    quietTimer.stop();
    chunkTimer.stop();
    babbleTimer.stop();
    outgoing.clear();
    framer.lClear();
    if (masterFd >= 0) {
        ::close(masterFd);
        masterFd = -1;
    }
}

// The pty's number stays taken while any slave descriptor is open. Held past
// a vanish, it keeps the kernel from giving the number to another pty while
// a client of the vanished one may still be releasing its lock file for it.
void LoggerSimulator::closeSlave()
{
    if (slaveFd >= 0) {
        ::close(slaveFd);
        slaveFd = -1;
    }
}

void LoggerSimulator::plReadMaster()
{
    QByteArray received;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(masterFd, buffer, sizeof(buffer));
        if (count > 0) {
            received.append(buffer, int(count));
            continue;
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            // Cannot happen while the slave descriptor is held; never spin on it.
            readNotifier->setEnabled(false);
        }
        break;
    }
    const QList<QByteArray> commands = framer.lFeed(received);
    for (const QByteArray& command : commands) {
        handleCommand(command);
        if (vanished) {
            return;
        }
    }
    if (framer.lHasPending()) {
        quietTimer.start(faults.quietGapMs);
    } else {
        quietTimer.stop();
    }
}

void LoggerSimulator::plQuietGapElapsed()
{
    const QByteArray command = framer.lFlush();
    if (!command.isEmpty()) {
        handleCommand(command);
    }
}

void LoggerSimulator::handleCommand(const QByteArray& command)
{
    commandLog.append(command);
    ++commandsSinceOpen;
    emit sCommandReceived(command);
    if (vanished) {
        return;
    }
    const bool lastBeforeVanishing = commandsSinceOpen == faults.vanishAfterCommands;
    if (faults.vanishAfterCommands >= 0 && commandsSinceOpen > faults.vanishAfterCommands) {
        lVanish();
        return;
    }
    const auto raw = faults.rawReplies.constFind(command);
    const bool faulty = faults.appliesTo(command);
    std::optional<QByteArray> answer;
    if (raw != faults.rawReplies.constEnd()) {
        answer = *raw;
        queueChunk(faults.replyDelayMs, *raw);
    } else {
        answer = answerFor(command, faulty);
        if (answer) {
            queueAnswer(*answer, faulty);
        }
    }
    if (commandsSinceOpen == faults.babbleAfterCommands) {
        queueChunk(0, QByteArray(), false, true);
    }
    if (lastBeforeVanishing) {
        queueChunk(answer ? kHangUpDelayMs : 0, QByteArray(), true);
    }
}

std::optional<QByteArray> LoggerSimulator::answerFor(const QByteArray& command, bool faulty)
{
    if (!firmware.lRecognises(command)) {
        return std::nullopt;
    }
    if (faulty && faults.kind == SimulatorFaults::Kind::Silent) {
        return std::nullopt;
    }
    if (faulty && faults.kind == SimulatorFaults::Kind::Fail) {
        return QByteArray("err");
    }
    if (faults.keepsOldValue(command) && firmware.lIsSetter(command)) {
        return QByteArray("ok");
    }
    if (faults.refusesEmptyUnlock && command == "?") {
        return QByteArray("nok");
    }
    std::optional<QByteArray> answer = firmware.lExecute(command);
    if (faulty && faults.kind == SimulatorFaults::Kind::UpperCaseOk && answer == QByteArray("ok")) {
        answer = QByteArray("OK");
    }
    if (faulty && faults.kind == SimulatorFaults::Kind::Garbage) {
        answer = kGarbage;
    }
    return answer;
}

void LoggerSimulator::queueAnswer(const QByteArray& text, bool faulty)
{
    const QByteArray line = text + (faults.lfOnly ? "\n" : "\r\n");
    const bool late = faulty && faults.kind == SimulatorFaults::Kind::Late;
    const qint64 delayMs = late ? faults.lateByMs : faults.replyDelayMs;
    if (faulty && faults.kind == SimulatorFaults::Kind::Split && line.size() > 1) {
        const int half = line.size() / 2;
        queueChunk(delayMs, line.left(half));
        queueChunk(faults.splitGapMs, line.mid(half));
        return;
    }
    queueChunk(delayMs, line);
}

// A chunk leaves delayMs from now, but never before the chunk queued ahead of
// it; a chunk queued behind others counts its delay from the last of them.
void LoggerSimulator::queueChunk(qint64 delayMs, const QByteArray& bytes, bool hangUp, bool startsBabbling)
{
    const qint64 now = clock.elapsed();
    const qint64 due = outgoing.isEmpty() ? now + delayMs : qMax(now, lastDueMs) + delayMs;
    outgoing.append(Chunk { due, bytes, hangUp, startsBabbling });
    lastDueMs = due;
    if (!chunkTimer.isActive()) {
        chunkTimer.start(int(qMax<qint64>(0, outgoing.first().dueMs - now)));
    }
}

void LoggerSimulator::plSendDueChunks()
{
    while (!outgoing.isEmpty() && outgoing.first().dueMs <= clock.elapsed()) {
        const Chunk chunk = outgoing.takeFirst();
        if (chunk.hangUp) {
            lVanish();
            return;
        }
        if (chunk.startsBabbling) {
            startBabbling();
            continue;
        }
        emit sReplySent(chunk.bytes.left(int(writeToLine(chunk.bytes))));
    }
    if (!outgoing.isEmpty()) {
        chunkTimer.start(int(qMax<qint64>(0, outgoing.first().dueMs - clock.elapsed())));
    }
}

void LoggerSimulator::startBabbling()
{
    if (!babbleTimer.isActive()) {
        babbleTimer.start(faults.babbleIntervalMs);
    }
}

void LoggerSimulator::plBabble()
{
    if (masterFd < 0 || faults.babble.isEmpty()) {
        babbleTimer.stop();
        return;
    }
    writeToLine(faults.babble);
}

// The line takes what it can; what a full pty buffer refuses (nobody reads
// the port) is lost, as a USB serial driver drops data for a closed port.
qint64 LoggerSimulator::writeToLine(const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(masterFd, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        written += count;
    }
    return written;
}
