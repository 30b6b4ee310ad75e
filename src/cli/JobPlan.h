#pragma once

#include "cli/CliOptions.h"
#include "device/SerialPortDescriptor.h"
#include "session/LoggerSession.h"
#include "session/PresetFormat.h"
#include "session/ReferenceSnapshot.h"
#include "time/TimeZoneEntry.h"

#include <QVector>

#include <optional>

// Everything one logger's thread needs, as plain values taken on the main
// thread before it starts: nothing it uses is shared with another thread but
// the password source and the start question, which guard themselves.
struct JobPlan
{
    int index = 0;
    CliOptions::Command command = CliOptions::Command::Read;
    LoggerSession::ConnectTarget target;
    SerialPortDescriptorList listed; // what the port lister said, once
    bool fastMode = true;
    bool verifyWrites = true;
    bool startAfterWrite = false; // write --start
    bool startConfirmed = false; // --yes
    bool acceptSecurityChanges = false; // --accept-security-changes
    bool forceHalfWritten = false; // start --force
    ReferenceSnapshot reference; // also whether the clocks are set (lSetsClock)
    std::optional<PresetRecord> preset; // write, verify
    std::optional<TimeZoneEntry> zone; // the zone the preset names
    QVector<TimeZoneEntry> zones; // the zone table, for older firmware's clock
};
