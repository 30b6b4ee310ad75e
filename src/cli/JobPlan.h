#pragma once

#include "device/SerialPortDescriptor.h"
#include "session/LoggerSession.h"
#include "session/PresetFormat.h"
#include "session/ReferenceSnapshot.h"
#include "time/TimeZoneEntry.h"

#include <QVector>

#include <optional>

class LoggerJob;
class VelmoraInterface;

// Everything one logger's thread needs, as plain values taken on the main
// thread before it starts: nothing it uses is shared with another thread but
// the password source and the start question, which guard themselves.
struct JobPlan
{
    // What the logger's thread does once the logger is connected: LoggerJob's
    // steps, in the order its verb has them. A plain function, so that the
    // plan stays a value that any thread may hold.
    using Step = void (*)(LoggerJob& job, LoggerSession& session, VelmoraInterface& link);

    int index = 0;
    Step step = nullptr;
    LoggerSession::ConnectTarget target;
    SerialPortDescriptorList listed; // what the port lister said, once
    bool fastMode = true;
    int replyWindowForTestsMs = 0; // 0: the mode's window
    bool verifyWrites = true;
    bool startAfterWrite = false; // write --start
    bool startConfirmed = false; // --yes
    bool forceHalfWritten = false; // start --force
    ReferenceSnapshot reference;
    bool sendClock = false; // a time server gave the reference
    std::optional<PresetRecord> preset; // write, verify
    std::optional<TimeZoneEntry> zone; // the zone the preset names
    QVector<TimeZoneEntry> zones; // the zone table, for older firmware's clock
};
