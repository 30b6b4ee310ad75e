#pragma once

#include <QHostAddress>

#include <netinet/in.h>

#include <atomic>
#include <thread>
#include <vector>

// A loopback peer that floods whoever sends it a datagram: from the first
// datagram on it sends short datagrams back to the sender as fast as it can,
// from threads of its own (several, so that no reader keeps up), until it is
// stopped or its time is up. It shares no event loop with the program under
// test, as a server on another machine would not.
class UdpFlooder
{
public:
    UdpFlooder() = default;
    ~UdpFlooder();
    UdpFlooder(const UdpFlooder&) = delete;
    UdpFlooder& operator=(const UdpFlooder&) = delete;

    // Binds on the address (port 0: the system chooses) and waits on its
    // thread; the flood lasts at most maxFloodMs.
    bool start(const QHostAddress& address, int maxFloodMs);
    quint16 port() const { return boundPort; }
    bool isFlooding() const { return flooding; }
    // The flood ran and is over, stopped or out of time.
    bool hasFlooded() const { return flooded; }
    qint64 sentCount() const { return sent; }
    void stop();

private:
    void waitForClient();
    void flood();

    int descriptor = -1;
    quint16 boundPort = 0;
    sockaddr_in client {};
    int floodMs = 0;
    std::thread thread;
    std::vector<std::thread> senders;
    std::atomic<bool> stopping { false };
    std::atomic<bool> flooding { false };
    std::atomic<bool> flooded { false };
    std::atomic<qint64> sent { 0 };
};
