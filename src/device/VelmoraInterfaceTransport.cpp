#include "device/VelmoraInterface.h"

#include "common/LogText.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

bool VelmoraInterface::lSendCommand(const QString& command, int waitMs)
{
    if (waitMs < 0)
        waitMs = replyWindowMs;

    replyBuffer.clear();
    replyReceived = false;
    replyBytes = 0;
    dropLogged = false;

    const QByteArray bytes = command.toUtf8();
    if (!port->isOpen())
        return false;
    // A line that came in while this thread was busy between two commands
    // (too late for its own window, and not yet seen by the event loop) is
    // no reply to this command: it goes before this command is written.
    dropWaitingInput();
    const bool secret = command.startsWith(QLatin1Char('!')) || command.startsWith(QLatin1Char('?'));
    lastCommand = secret ? command.left(1) : command;
    ++commandsSent;
    if (port->write(bytes) != bytes.size())
        return false;
    // Push the bytes out now rather than on the next write notification, so
    // the logger's reply window starts with the write.
    port->flush();

    // A command sent from an event handled inside another command's window
    // leaves that window still waiting when it returns.
    const bool outerWindow = awaitingReply;
    awaitingReply = true;
    waitProcessingEvents(waitMs);
    awaitingReply = outerWindow;
    dropLogged = false;
    return replyReceived;
}

void VelmoraInterface::waitProcessingEvents(int waitMs)
{
    // The logger gives no framing, so the whole window is the reply: the wait
    // never ends early. It sleeps in a local event loop instead of spinning;
    // every event is handled as soon as it arrives, and the deadline is
    // checked on a monotonic clock so that midnight or a clock change cannot
    // shorten or stretch it.
    QElapsedTimer elapsed;
    elapsed.start();

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);

    for (qint64 remaining = waitMs; remaining > 0; remaining = waitMs - elapsed.elapsed()) {
        deadline.start(int(remaining));
        loop.exec();
    }

    // A slow event can hold the loop until after the deadline; the deadline may
    // then be handled before the port's notification of bytes that came in
    // within the window. Take those in now, without waiting.
    if (port->isOpen())
        port->waitForReadyRead(0);
}

void VelmoraInterface::lSetFastMode(bool fast)
{
    fastMode = fast;
    if (testReplyWindowMs > 0)
        replyWindowMs = testReplyWindowMs;
    else
        replyWindowMs = fast ? FastReplyWindowMs : SlowReplyWindowMs;
}

void VelmoraInterface::lSetReplyWindowForTests(int ms)
{
    testReplyWindowMs = qMax(ms, 0);
    // Settings that change the mode later keep the tests' window.
    lSetFastMode(fastMode);
}

QString VelmoraInterface::lPortName() const
{
    return port->portName();
}

void VelmoraInterface::lDisconnect()
{
    port->close();
    connected = false;
    qDebug().noquote() << QStringLiteral("Disconnected from port ") + LogText::escaped(port->portName());
}

void VelmoraInterface::plOnReadyRead()
{
    // Bytes that come while no command waits are no one's reply. Kept, they
    // would pile up for as long as a talkative logger keeps sending.
    if (!awaitingReply) {
        discardInput();
        return;
    }
    takeReply();
}

void VelmoraInterface::takeReply()
{
    QString text;
    char line[MaxReplyBytes + 1];
    while (port->bytesAvailable() > 0 && replyBytes < MaxReplyBytes) {
        // Up to and including the next line feed, or what there is; never
        // beyond what the window may still take.
        const qint64 count = port->readLine(line, MaxReplyBytes - replyBytes + 1);
        if (count <= 0)
            break;
        replyBytes += count;
        QByteArray bytes = QByteArray::fromRawData(line, int(count)).trimmed();
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        text += QString::fromUtf8(bytes);
    }
    replyBuffer += text;
    replyReceived = true;
    if (port->bytesAvailable() > 0)
        discardInput();
}

void VelmoraInterface::discardInput()
{
    const qint64 dropped = port->skip(port->bytesAvailable());
    if (dropped <= 0 || dropLogged)
        return;
    dropLogged = true;
    // A reply that long is no reply of the logger's; bytes between two
    // windows may be a reply that came too late, which the window already
    // counted as missing.
    if (awaitingReply)
        qWarning().noquote()
            << QStringLiteral("Velmora: reply longer than %1 bytes, the rest dropped").arg(MaxReplyBytes);
    else
        qDebug().noquote() << QStringLiteral("Velmora: bytes while no command waits, dropped");
}

void VelmoraInterface::dropWaitingInput()
{
    // Both what the port object holds and what the driver holds unread.
    const qint64 held = port->bytesAvailable();
    port->clear(QSerialPort::Input);
    if (held > 0)
        qDebug().noquote() << QStringLiteral("Velmora: %1 bytes waiting before the command, dropped").arg(held);
}

void VelmoraInterface::plOnSerialError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    // A hung-up port (the logger pulled out) keeps reporting read errors for as
    // long as it stays open, so it is closed at the first one; the next
    // commands then fail at once by themselves, and whoever shows the
    // connection is told.
    if (!port->isOpen())
        return;
    qWarning().noquote() << tr("I/O error when reading %1: %2")
                                .arg(LogText::escaped(port->portName()), LogText::escaped(port->errorString()));
    port->close();
    hungUp = true;
    const bool wasConnected = connected;
    connected = false;
    if (wasConnected)
        emit sConnectionLost();
}
