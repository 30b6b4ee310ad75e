#pragma once

#include "device/DeviceState.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <limits>

// Everything the tool reads from a logger or writes to it, as plain values:
// the read sequence fills it, the write sequence sends it. The window (or a
// command-line tool) moves the values between this record and its own widgets
// or options.
struct DeviceConfiguration
{
    // Bits of the policies word. Bits not named here carry no meaning for the
    // tool and are written back as they were read.
    enum PolicyBit : int
    {
        StartByButton = 0x0001,
        StartBySoftware = 0x0002,
        ConfigurationPassword = 0x0004,
        StopByButton = 0x0100,
        StopOnUsbAttach = 0x0200,
        ReportPasswordOnce = 0x0400,
        ReportPasswordAlways = 0x0800,
        ResetOnlyWhenDone = 0x2000,
    };
    // Button START, software START and button STOP: a logger never read.
    static constexpr int DefaultPolicies = StartByButton | StartBySoftware | StopByButton;
    static constexpr int MaxPolicies = 0xFFFF;
    // The longest password the logger keeps, in characters (UTF-16 code
    // units, not bytes): the link, the dialogs and the simulator cut to it.
    static constexpr int MaxPasswordLength = 30;
    // The sampling time and start delay the logger takes, in seconds.
    static constexpr int MinIntervalSecs = 60;
    static constexpr int MaxIntervalSecs = 57600;
    // Firmware numbers above this one are extended firmware (1.2.0 and later).
    static constexpr int ExtendedFirmwareThreshold = 1001999;

    enum TextSlot : int
    {
        SenderSlot = 0,
        RecipientSlot = 1,
        InformationSlot = 2,
        ShipmentTypeSlot = 3,
        BarcodeSlot = 4,
        TextSlotCount = 5,
    };

    // Identity
    QString deviceName;
    QString firmwareVersion; // as the logger sends it; see lDisplayedFirmwareVersion()
    QString hardwareRevision;
    QString serialNumber;
    bool multiuse = false;
    int deviceState = DeviceState::NotRead; // the "x" code, read only

    // The logger's clock as its own wall clock shows it, labelled UTC. Read:
    // the reading (or the corrected time, see ReadOutcome::clockCorrected).
    // Write: the reading at the moment the write starts; the write sequence
    // carries it forward to the moment the clock command leaves.
    QDateTime deviceTime;

    // Measurement setup
    float minTemperature = 0.0f; // degrees Celsius
    float maxTemperature = 0.0f;
    int samplingTime = 0; // seconds
    int startDelay = 0; // seconds
    bool buttonLock = false;

    // Report texts by slot (TextSlot). Slots 0, 1, 2 and 4 are read with blanks
    // removed at both ends; slot 3 holds the shipment type code (" ", "Air",
    // "Land" or "Sea") exactly as read or as it is to be written.
    QStringList reportTexts = QStringList({ QString(), QString(), QString(), QStringLiteral(" "), QString() });

    // Extended firmware only
    int policies = DefaultPolicies;
    int timeZoneOffset = 0; // seconds east of UTC
    bool startEnabled = false; // automatic START; the date is device wall-clock time labelled UTC
    QDateTime startDate;
    bool stopEnabled = false; // automatic STOP, likewise
    QDateTime stopDate;
    QDateTime lastReset; // multiuse only; invalid when the logger reports none
    bool lowBattery = false;
    QString password; // written only; empty sends "!" alone

    // Write only: send the zone offset (extended firmware) and the clock. Off
    // when time configuration is disabled or no reference time was fetched;
    // the logger then keeps its clock and offset.
    bool sendClock = false;

    QString lReportText(int slot) const { return reportTexts.value(slot); }

    // Firmware a.b.c as a * 1000000 + b * 1000 + c; 0 unless the version has
    // exactly three parts. Computed wide and clamped: a garbled version must
    // not overflow.
    static int lFirmwareNumber(const QString& version)
    {
        const QStringList parts = version.split(QLatin1Char('.'));
        if (parts.size() != 3)
            return 0;
        const qint64 number
            = parts.at(0).toInt() * qint64(1000000) + parts.at(1).toInt() * qint64(1000) + parts.at(2).toInt();
        return int(qBound<qint64>(std::numeric_limits<int>::min(), number, std::numeric_limits<int>::max()));
    }
    // Only firmware 1.2.0 and later keeps policies, a zone, automatic dates,
    // a last reset, a lock and a battery state.
    static bool lIsExtendedFirmware(const QString& version)
    {
        return lFirmwareNumber(version) > ExtendedFirmwareThreshold;
    }
    bool lIsExtendedFirmware() const { return lIsExtendedFirmware(firmwareVersion); }

    // 01.02.003 is shown as 1.2.3: every part read as a number (non-numbers
    // count as 0), empty parts kept.
    QString lDisplayedFirmwareVersion() const
    {
        QStringList parts = firmwareVersion.split(QLatin1Char('.'));
        for (QString& part : parts)
            part = QString::number(part.toInt());
        return parts.join(QLatin1Char('.'));
    }
};
