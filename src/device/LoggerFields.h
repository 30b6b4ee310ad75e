#pragma once

#include "device/DeviceConfiguration.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class VelmoraInterface;

// Every field of a logger's configuration in one table: the commands that
// read and write it, the steps of the read and the write it takes, the
// firmware that has it, how the read-back compares it, and the keys it goes
// by in the records, the presets, the words and the command line. The step
// and check enums are the table's; the progress totals, the read-back's
// queries, the stored step and check keys, the records' members, the form of
// a check's values in words and the certificate's identity go by it; and
// tst_loggerfields and tst_fieldkeys hold the sequences, the link, the
// words, the presets and the command line's list to it, so that a field half
// added fails there instead of going missing from one place. The words for
// people stay with the parts that translate them, keyed by the table's keys.
//
// The keys are stored: records are hashed with them and presets are kept
// under them, so an existing key never changes.
class LoggerFields
{
    Q_GADGET

public:
    // What a read asks, one step per query, in the order they are asked.
    enum class ReadStep
    {
        None,
        SerialNumber,
        Identity,
        DeviceState,
        Multiuse,
        DeviceTime,
        TempRange,
        SamplingTime,
        StartDelay,
        ButtonLock,
        SenderText,
        RecipientText,
        InformationText,
        BarcodeText,
        ShipmentType,
        Policies,
        TimeZoneOffset,
        StartDate,
        StopDate,
        LastReset,
        LowBattery,
    };
    Q_ENUM(ReadStep)

    // What a write sends, one step per command, in the order they are sent.
    enum class WriteStep
    {
        None,
        TempRange,
        TimeZoneOffset,
        Clock,
        SamplingTime,
        StartDelay,
        ButtonLock,
        SenderText,
        RecipientText,
        InformationText,
        BarcodeText,
        ShipmentType,
        Commit, // "k", after the texts
        Policies,
        StartDate,
        StopDate,
        Password,
    };
    Q_ENUM(WriteStep)

    // What the read-back compares, in the order it asks. The range is one
    // query for both bounds.
    enum class Check
    {
        None,
        MinTemperature,
        MaxTemperature,
        SamplingTime,
        StartDelay,
        ButtonLock,
        SenderText,
        RecipientText,
        InformationText,
        BarcodeText,
        ShipmentType,
        Policies,
        StartDate,
        StopDate,
        TimeZoneOffset,
        Clock,
        Password,
    };
    Q_ENUM(Check)

    // How a value travels between the logger and the configuration.
    enum class Kind
    {
        Identity, // one part of the "i" reply
        Text, // a query that answers text
        Number, // an integer query, and its setter
        Flag, // a "1"/"0" query, and its setter
        Clock, // the logger's wall clock, and whether a write sends it
        TemperatureBound, // one bound of the range: one query and one setter for both
        ReportText, // a report text: a failure leaves it and the later ones unread or unwritten
        ShipmentType, // the shipment type code, the logger's own word
        Date, // a date, and whether it is set
        Password, // written, never read
        Command, // a command without a value
    };

    enum class Firmware
    {
        Every,
        Extended, // firmware 1.2.0 and later
        ExtendedMultiuse, // and a multiuse logger
    };

    // How the read-back compares a field, and the text both values are kept
    // in by the records (which must not change: they are hashed).
    enum class Rule
    {
        None, // not read back
        Thousandths, // "-20.000 °C", as "St" truncates the bound
        Seconds, // "600 s"
        SignedSeconds, // "+3600 s"
        OnOff, // "on", "off"
        Text, // the text as the write sends it, without blanks at its ends
        PolicyWord, // "263 (0x0107)"
        WallClock, // "2024-05-03 06:00:00", or "none" when not set
        ClockWithZone, // the clock sent plus the zone, carried forward, within a tolerance
        Unlock, // the password: accepted by "?"; not checkable when none was written
    };

    // How the words put a field's value.
    enum class Words
    {
        None, // not listed among the settings
        Text,
        Firmware, // as the window shows it: 1.2.3
        Kind, // the maker's names of single-use and multiuse
        WallClock,
        ZoneOffset,
        Period,
        Temperature,
        OnOff,
        ShipmentType, // the logger's word, without blanks
        Policies, // one row per policy and one for the word
        DateOrOff,
        UtcTime, // "(none)" when not set
        Battery,
    };

    using NumberQuery = bool (VelmoraInterface::*)(int*);
    using NumberSetter = bool (VelmoraInterface::*)(int);
    using FlagQuery = bool (VelmoraInterface::*)(bool*);
    using FlagSetter = bool (VelmoraInterface::*)(bool);
    using TextQuery = bool (VelmoraInterface::*)(QString*);
    using TextSetter = bool (VelmoraInterface::*)(const QString&);
    using Reported = QString (VelmoraInterface::*)() const;
    using DateQuery = bool (VelmoraInterface::*)(bool*, QDateTime*);
    using DateSetter = bool (VelmoraInterface::*)(bool, const QDateTime&);
    using Command = bool (VelmoraInterface::*)();

    // One field. The rows are built column by column (see LoggerFields.cpp);
    // a column a field has no use for keeps its empty value.
    struct Row
    {
        Kind kind = Kind::Command;
        Firmware firmware = Firmware::Every;

        // The commands, as their prefixes go out.
        const char* query = nullptr;
        const char* setter = nullptr;

        // The read.
        ReadStep readStep = ReadStep::None;

        // The write.
        WriteStep writeStep = WriteStep::None;
        bool withClock = false; // sent only when the write sends the clock
        const char* stepKey = nullptr; // WriteSequence::lKey, stored in the records

        // The read-back.
        Check check = Check::None;
        Rule rule = Rule::None;
        const char* checkKey = nullptr; // WriteVerification::lKey, stored in the records

        // The records (ConfigurationJson), the presets (PresetFormat), the
        // words (ConfigurationWords), the certificate and the command line.
        const char* recordKey = nullptr;
        const char* recordSwitchKey = nullptr; // the flag that goes with the value: "startEnabled"
        bool absentInOlderRecords = false; // records from before the field read as its default
        const char* presetKey = nullptr;
        const char* presetSwitchKey = nullptr; // "startdate_en"
        Words words = Words::None;
        const char* wordsKey = nullptr; // lines up two configurations
        bool identity = false; // the logger's identity, not a setting
        const char* cliKey = nullptr; // in the command line's list of loggers

        // Where the configuration keeps the value, and the link's calls.
        int slot = -1; // the report text slot
        int bound = -1; // the bound's place in the range's reply and setter: 0 or 1
        int DeviceConfiguration::*number = nullptr;
        bool DeviceConfiguration::*flag = nullptr; // the value, or the switch of a date or the clock
        float DeviceConfiguration::*degrees = nullptr;
        QString DeviceConfiguration::*text = nullptr;
        QDateTime DeviceConfiguration::*date = nullptr;
        NumberQuery numberQuery = nullptr;
        NumberSetter numberSetter = nullptr;
        FlagQuery flagQuery = nullptr;
        FlagSetter flagSetter = nullptr;
        TextQuery textQuery = nullptr;
        TextSetter textSetter = nullptr;
        Reported reported = nullptr;
        DateQuery dateQuery = nullptr;
        DateSetter dateSetter = nullptr;
        Command command = nullptr;

        // A logger of this firmware and kind has the field.
        bool lOnLogger(bool extended, bool multiuse) const;
    };

    // Every row, in the order the words list the settings.
    static const QVector<Row>& lRows();

    // The rows a step reads or writes, in table order (the range's two
    // bounds, the identity's three parts); empty for None.
    static QVector<Row> lRowsOf(ReadStep step);
    static QVector<Row> lRowsOf(WriteStep step);
    // The row of a check, of a step's first field, of a report text slot, or
    // of the configuration's member that holds the value (or the switch of a
    // date); an empty row, without keys, where there is none.
    static Row lRow(Check check);
    static Row lRow(ReadStep step);
    static Row lRow(WriteStep step);
    static Row lRowOfSlot(int slot);
    static Row lRowOf(int DeviceConfiguration::*member);
    static Row lRowOf(bool DeviceConfiguration::*member);
    static Row lRowOf(float DeviceConfiguration::*member);
    static Row lRowOf(QString DeviceConfiguration::*member);
    static Row lRowOf(QDateTime DeviceConfiguration::*member);

    // The steps a read asks and a write sends, in order, for a logger of this
    // firmware and kind (and, for the write, whether it sends the clock).
    static QVector<ReadStep> lReadSteps(bool extended, bool multiuse);
    static QVector<WriteStep> lWriteSteps(bool extended, bool sendClock);
    // The checks the read-back makes, in order, and the queries it asks for
    // them: a check that shares its query with the one before comes with it.
    static QVector<Check> lChecks(bool extended, bool clockSent);
    static QVector<Check> lCheckQueries(bool extended, bool clockSent);

    static QString lStepKey(WriteStep step);
    static QString lCheckKey(Check check);
    // Every key a preset may hold, in table order.
    static QStringList lPresetKeys();
    // The words keys of the logger's identity, which the certificate shows apart.
    static QStringList lIdentityWordsKeys();
};
