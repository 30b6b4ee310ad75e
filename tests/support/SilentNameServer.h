#pragma once

#include <QString>
#include <QStringList>

class QProcess;

// Starts a program on a private network of its own (a network and mount
// namespace, which needs root) whose name server takes queries and never
// answers: the resolv.conf it sees names an address that leads nowhere, and
// the resolver waits 30 s for each query. Nothing outside the process's
// namespace is changed.
class SilentNameServer
{
public:
    static constexpr int ResolverTimeoutSecs = 30;

    // Root, unshare and ip are at hand.
    static bool lIsAvailable();
    // Writes the resolv.conf into folder and starts the program there, with
    // the process's environment as the caller set it; false when it could not.
    static bool lStart(QProcess& process, const QString& folder, const QString& program, const QStringList& arguments);
};
