#include "UdpFlooder.h"

#include <QElapsedTimer>

#include <array>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Shorter than an NTP header: the client drops each at once, so the flood
// costs it a read and nothing else, and nothing is logged for it.
constexpr int FloodDatagramSize = 8;
// Datagrams handed to the system in one call, and the threads that send them.
constexpr int Batch = 64;
constexpr int Senders = 3;
}

UdpFlooder::~UdpFlooder()
{
    stop();
}

bool UdpFlooder::start(const QHostAddress& address, int maxFloodMs)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    if (!isIpv4 || descriptor >= 0)
        return false;
    descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    sockaddr_in name {};
    name.sin_family = AF_INET;
    name.sin_addr.s_addr = htonl(ipv4);
    socklen_t length = sizeof name;
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&name), sizeof name) != 0
        || ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&name), &length) != 0) {
        ::close(descriptor);
        descriptor = -1;
        return false;
    }
    boundPort = ntohs(name.sin_port);
    floodMs = maxFloodMs;
    thread = std::thread([this] { waitForClient(); });
    return true;
}

void UdpFlooder::stop()
{
    stopping = true;
    if (thread.joinable())
        thread.join();
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
}

// Until the first datagram comes; then the senders start, and this thread
// waits for them.
void UdpFlooder::waitForClient()
{
    for (;;) {
        if (stopping)
            return;
        pollfd readable { descriptor, POLLIN, 0 };
        if (::poll(&readable, 1, 50) <= 0)
            continue;
        std::array<char, 512> request {};
        socklen_t length = sizeof client;
        if (::recvfrom(descriptor, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&client), &length)
            >= 0)
            break;
    }
    flooding = true;
    for (int i = 0; i < Senders; ++i)
        senders.emplace_back([this] { flood(); });
    for (std::thread& sender : senders)
        sender.join();
    flooding = false;
    flooded = true;
}

void UdpFlooder::flood()
{
    std::array<char, FloodDatagramSize> datagram {};
    std::array<iovec, Batch> vectors {};
    std::array<mmsghdr, Batch> messages {};
    sockaddr_in to = client;
    for (int i = 0; i < Batch; ++i) {
        vectors[size_t(i)] = { datagram.data(), datagram.size() };
        messages[size_t(i)].msg_hdr.msg_name = &to;
        messages[size_t(i)].msg_hdr.msg_namelen = sizeof to;
        messages[size_t(i)].msg_hdr.msg_iov = &vectors[size_t(i)];
        messages[size_t(i)].msg_hdr.msg_iovlen = 1;
    }
    QElapsedTimer clock;
    clock.start();
    while (!stopping && clock.elapsed() < floodMs) {
        const int count = ::sendmmsg(descriptor, messages.data(), Batch, 0);
        if (count > 0)
            sent += count;
    }
}
