#include "VelmoraInterface.h"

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

    const QByteArray bytes = command.toUtf8();
    if (!port->isOpen() || port->write(bytes) != bytes.size())
        return false;
    // Push the bytes out now rather than on the next write notification, so
    // the logger's reply window starts with the write.
    port->flush();

    waitProcessingEvents(waitMs);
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
    replyWindowMs = fast ? FastReplyWindowMs : SlowReplyWindowMs;
}

QString VelmoraInterface::lPortName() const
{
    return port->portName();
}

void VelmoraInterface::lDisconnect()
{
    port->close();
    connected = false;
    qDebug().noquote() << QStringLiteral("Disconnected from port ") + port->portName();
}

void VelmoraInterface::plOnReadyRead()
{
    QString text;
    while (port->bytesAvailable() > 0) {
        QByteArray line = port->readLine().trimmed();
        const int nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        text += QString::fromUtf8(line);
    }
    replyBuffer += text;
    replyReceived = true;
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
    qWarning().noquote() << tr("I/O error when reading %1: %2").arg(port->portName(), port->errorString());
    port->close();
    hungUp = true;
    const bool wasConnected = connected;
    connected = false;
    if (wasConnected)
        emit sConnectionLost();
}
