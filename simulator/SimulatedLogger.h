#pragma once

#include "device/DeviceState.h"

#include <QString>
#include <QStringList>

// What the simulator knows about the logger it pretends to be: a plain model
// whose fields tests change freely between two commands. The firmware logic
// that reads and writes it lives in SimulatedFirmware.
//
// Defaults describe a fresh single-use logger with extended firmware, in the
// IDLE state, with the factory configuration (ten-minute sampling and start
// delay, -20 to 8 degrees, software and button START allowed, no password).
struct SimulatedLogger
{
    // The tool's own list of the "x" codes.
    static constexpr int kStateIdle = DeviceState::Idle;
    static constexpr int kStateRecording = DeviceState::Recording;
    static constexpr int kStateDone = DeviceState::Done;
    static constexpr int kStateFinished = DeviceState::Finished;

    QString deviceName = "Velmora USB";
    QString firmwareVersion = "1.2.0";
    QString hardwareRevision = "B";
    QString serialNumber = "VM2026000123";
    bool multiuse = false;
    // The logger's clock reading minus real time, in seconds. The reading is
    // its wall clock: the time it keeps plus its zone offset. "u" sets the
    // time it keeps (so the reading becomes the value sent plus the zone);
    // "Sz" changes the zone and so the reading, not the time it keeps.
    qint64 clockOffsetSecs = 0;
    int timeZoneOffset = 0; // seconds east of UTC
    int samplingTime = 600; // seconds
    int startDelay = 600; // seconds
    int minTempMilli = -20000; // thousandths of a degree
    int maxTempMilli = 8000;
    bool buttonLock = false;
    QStringList texts = { "", "", "", " ", "" }; // slots 0..4 (3 is the shipment type code " ", "Air", "Land", "Sea")
    quint16 policies = 0x0103;
    QString password; // empty: no password
    bool locked = false; // "#" answers 1 while locked; "?" with the right password unlocks
    int state = kStateIdle; // "x": 2 IDLE, 4 RECORDING, 8 DONE, 16 FINISHED; "a" moves IDLE to RECORDING
    bool lowBattery = false;
    qint64 lastReset = 0; // seconds since epoch, 0 = none
    qint64 startTimestamp = 0; // automatic START, 0 = none
    qint64 stopTimestamp = 0;
    int oValues[3] = { 1, 2, 3 }; // "o"
    int rValue = 0; // last value accepted by "r"

    bool isExtended() const; // firmware a.b.c with a*1000000+b*1000+c > 1001999
    qint64 clockSecs() const; // the reading "g" answers: now + clockOffsetSecs
    int firmwareNumber() const; // a*1000000+b*1000+c; 0 unless the version has exactly three fields
};
