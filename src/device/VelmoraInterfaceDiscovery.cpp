/*
 * Finds the logger among the serial ports and opens the link to it. The port lister supplies plain
 * descriptors, lMatchesLogger picks by name or by USB identifiers, and lConnect opens the chosen
 * port and asks for the identity. A matching descriptor is therefore only a candidate: the reply
 * to "i" decides whether the link counts as connected.
 */
#include "device/VelmoraInterface.h"

#include "common/LogText.h"

#include <QDebug>
#include <QSerialPortInfo>

namespace {
const QString LoggerManufacturer = QStringLiteral("Norvale");
const QString LoggerDescription = QStringLiteral("Velmora USB");
constexpr quint16 LoggerVendorId = 0x03EB;
constexpr quint16 LoggerProductId = 0x8015;
constexpr qint32 LoggerBaudRate = 115200;
}

void VelmoraInterface::lSetPortLister(PortLister lister)
{
    // An empty function brings back the system's ports, so portLister can be called without a
    // check.
    portLister = lister ? std::move(lister) : PortLister(&VelmoraInterface::lSystemPorts);
}

SerialPortDescriptorList VelmoraInterface::lSystemPorts()
{
    SerialPortDescriptorList ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : infos) {
        SerialPortDescriptor port;
        port.portName = info.portName();
        port.manufacturer = info.manufacturer();
        port.description = info.description();
        // The flags travel with the numbers because Qt reports 0 for an identifier that is absent.
        port.hasVendorIdentifier = info.hasVendorIdentifier();
        port.vendorIdentifier = info.vendorIdentifier();
        port.hasProductIdentifier = info.hasProductIdentifier();
        port.productIdentifier = info.productIdentifier();
        ports.append(port);
    }
    return ports;
}

bool VelmoraInterface::lMatchesLogger(const SerialPortDescriptor& port)
{
    // Either text is enough by itself. The numbers below count only as a pair, with both reported
    // by the system.
    if (port.manufacturer == LoggerManufacturer || port.description == LoggerDescription)
        return true;
    return port.hasProductIdentifier && port.productIdentifier == LoggerProductId && port.hasVendorIdentifier
        && port.vendorIdentifier == LoggerVendorId;
}

QStringList VelmoraInterface::lLoggerPortNames() const
{
    QStringList names;
    for (const SerialPortDescriptor& port : portLister()) {
        if (lMatchesLogger(port))
            names.append(port.portName);
    }
    return names;
}

// Splitting an empty reply still gives one empty field, so first() has an element to return and
// the comparison simply fails.
bool VelmoraInterface::lReplyIdentifiesLogger() const
{
    // Blanks are trimmed only at the ends of reply lines, so "Velmora USB ,"
    // is another device.
    return replyBuffer.split(QLatin1Char(',')).first() == QLatin1String("Velmora USB");
}

bool VelmoraInterface::lAutoConnect()
{
    // Listed before disconnecting: with no ports at all the call ends here and leaves the present
    // link alone.
    const SerialPortDescriptorList ports = portLister();
    if (ports.isEmpty())
        return false;

    // Needed before lConnect, which returns at once while a port is open and would never get to
    // the candidate.
    lDisconnect();
    for (const SerialPortDescriptor& candidate : ports) {
        // Only the first logger found is tried: with two attached, silently
        // falling back to the other one would configure the wrong device.
        if (lMatchesLogger(candidate))
            return lConnect(candidate.portName);
    }
    return false;
}

bool VelmoraInterface::lConnect(const QString& portName)
{
    if (port->isOpen())
        return true;

    qDebug().noquote() << QStringLiteral("Velmora: Connecting to port ") + LogText::escaped(portName)
            + QStringLiteral("...");
    // A hang-up belongs to the connection before; left set, it would make StartSequence report a
    // later refusal as a vanished logger.
    hungUp = false;
    port->setPortName(portName);
    port->setBaudRate(LoggerBaudRate, QSerialPort::AllDirections);
    const bool opened = port->open(QIODevice::ReadWrite) && port->isWritable();

    // The logger needs a moment after the port opens before it answers.
    waitProcessingEvents(replyWindowMs);

    if (!opened) {
        qWarning().noquote() << QStringLiteral("Velmora: Unable to connect to port ") + LogText::escaped(portName);
        port->close();
        connected = false;
        return false;
    }

    if (!lSendCommand(QStringLiteral("i")) || !lReplyIdentifiesLogger()) {
        qWarning().noquote() << QStringLiteral("Velmora: Port open, but communication unsucessfull");
        connected = false;
        return false;
    }
    qDebug().noquote() << QStringLiteral("Velmora: Succesfully connected to ") + LogText::escaped(portName);
    connected = true;
    return true;
}
