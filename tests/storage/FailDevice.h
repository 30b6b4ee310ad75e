#pragma once

#include <QByteArray>
#include <QIODevice>

// A write-only device that accepts the first limit bytes and then fails, so
// a test can prove that a write error reaches the caller.
class FailDevice : public QIODevice
{
public:
    explicit FailDevice(qint64 limit);

    QByteArray written() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    const qint64 limit;
    QByteArray accepted;
};
