#pragma once

#include <QByteArray>
#include <QList>

// Cuts the byte stream from the client into commands. A fixed-length command
// is complete as soon as its last byte is in; everything else (text setters,
// passwords, a truncated command, bytes that start no command) is complete
// only when the line has been quiet for a while, which the owner reports with
// lFlush().
class CommandFramer
{
public:
    // Takes newly received bytes; returns the commands they complete, in order.
    QList<QByteArray> lFeed(const QByteArray& bytes);

    // The line went quiet: whatever is still pending is one command (empty when
    // nothing is pending).
    QByteArray lFlush();

    bool lHasPending() const;
    void lClear();

private:
    QByteArray pending;
};
