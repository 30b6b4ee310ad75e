#pragma once

#include <QList>
#include <QString>

// What the operating system reports about one serial port: the fields the
// logger is recognised by. A plain value so that discovery can be fed from
// anywhere, not only from the machine's real ports.
struct SerialPortDescriptor
{
    QString portName;
    QString manufacturer;
    QString description;
    bool hasVendorIdentifier = false;
    quint16 vendorIdentifier = 0;
    bool hasProductIdentifier = false;
    quint16 productIdentifier = 0;
};

using SerialPortDescriptorList = QList<SerialPortDescriptor>;
