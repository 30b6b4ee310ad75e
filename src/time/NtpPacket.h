#pragma once

#include <QtGlobal>

// The layout of an NTP packet as the client sends it and servers answer it:
// one home for the field offsets, shared by the client, its replies and the
// loopback servers of the demo and the tests. Multi-byte fields are
// big-endian; a timestamp is 32 bits of seconds followed by 32 bits of
// fraction.
namespace NtpPacket {
constexpr int HeaderSize = 48;
// The header plus the optional 4-byte key identifier and 16-byte digest.
constexpr int PacketSize = 68;

constexpr int FlagsOffset = 0; // leap indicator (bits 7-6), version (5-3), mode (2-0)
constexpr int StratumOffset = 1;
constexpr int PollOffset = 2;
constexpr int PrecisionOffset = 3;
constexpr int RootDelayOffset = 4;
constexpr int RootDispersionOffset = 8;
constexpr int ReferenceIdOffset = 12;
constexpr int ReferenceOffset = 16;
constexpr int OriginOffset = 24;
constexpr int ReceiveOffset = 32;
constexpr int TransmitOffset = 40;
constexpr int TimestampSize = 8;

constexpr int ClientMode = 3;
constexpr int ServerMode = 4;
constexpr int Version = 4;
constexpr int AlarmLeap = 3; // the server's clock is not synchronised

constexpr quint8 flags(int leap, int version, int mode)
{
    return quint8(((leap & 0x3) << 6) | ((version & 0x7) << 3) | (mode & 0x7));
}
}
