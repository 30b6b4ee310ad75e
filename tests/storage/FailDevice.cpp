/*
 * Takes bytes until a set limit is reached, cutting short the write that crosses it, and fails
 * later writes with an error string; reads always fail.
 */
#include "FailDevice.h"

FailDevice::FailDevice(qint64 limit)
    : limit(limit)
{
}

QByteArray FailDevice::written() const
{
    return accepted;
}

qint64 FailDevice::readData(char*, qint64)
{
    return -1;
}

qint64 FailDevice::writeData(const char* data, qint64 size)
{
    const qint64 room = limit - accepted.size();
    if (room <= 0) {
        setErrorString(QStringLiteral("No space left on device"));
        return -1;
    }
    const qint64 taken = qMin(room, size);
    accepted.append(data, int(taken));
    return taken;
}
