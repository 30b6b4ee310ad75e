/*
 * Holds the fixed table that says how each configuration field is read, written, compared and
 * named, and answers lookups on it. A small constexpr builder fills the rows, and compile-time
 * checks walk the whole table, so a conflicting or incomplete row stops the build. At run time the
 * rows are copied once into a shared vector that the lookups scan. The step and check lists are
 * made by filtering rows by firmware and clock use, then sorting by enum value and dropping
 * repeats. Table order therefore decides only the listing of settings and keys, while the order of
 * exchanges with the logger comes from the enums.
 */
#include "device/LoggerFields.h"

#include "device/VelmoraInterface.h"

#include <algorithm>

namespace {
using Row = LoggerFields::Row;
using Kind = LoggerFields::Kind;
using Firmware = LoggerFields::Firmware;
using ReadStep = LoggerFields::ReadStep;
using WriteStep = LoggerFields::WriteStep;
using Check = LoggerFields::Check;
using Rule = LoggerFields::Rule;
using Words = LoggerFields::Words;
using Config = DeviceConfiguration;
using Link = VelmoraInterface;

// One row, column by column; what a field does not name keeps its empty value.
class Field
{
public:
    // Kind and words key are the two columns asked of each row. A field that is not listed among
    // the settings passes nullptr as its key, as the device state, the commit and the password's
    // neighbours in the link's plumbing would; rowsComplete() insists on a key as soon as a form
    // of words is given.
    constexpr Field(Kind kind, const char* wordsKey)
    {
        row.kind = kind;
        row.wordsKey = wordsKey;
    }
    // Lets the chained expressions below initialise Table directly. The Row is copied out while
    // the temporary Field is still alive, so the references the column methods return never
    // outlive their object.
    constexpr operator Row() const { return row; }

    constexpr Field& extended()
    {
        row.firmware = Firmware::Extended;
        return *this;
    }
    // For a field that needs both conditions. Such a row may only be read: lWriteSteps() and
    // lChecks() filter with multiuse as false and would drop it, which is why rowsComplete()
    // refuses a write step or a check here.
    constexpr Field& extendedMultiuse()
    {
        row.firmware = Firmware::ExtendedMultiuse;
        return *this;
    }
    constexpr Field& reads(ReadStep step, const char* query)
    {
        row.readStep = step;
        row.query = query;
        return *this;
    }
    // The setter is the command prefix that goes out, the key is what the records store for the
    // step. Rows that share a step must repeat both exactly, as the two temperature bounds do with
    // "St" and "tempRange"; stepsAlike() enforces it.
    constexpr Field& writes(WriteStep step, const char* setter, const char* key)
    {
        row.writeStep = step;
        row.setter = setter;
        row.stepKey = key;
        return *this;
    }
    // Ties the row to the clock: without it being sent, both the write step and the check of the
    // row drop out. The clock and the zone offset carry this mark, so they are sent or left alone
    // together.
    constexpr Field& withClock()
    {
        row.withClock = true;
        return *this;
    }
    constexpr Field& checks(Check check, Rule rule, const char* key)
    {
        row.check = check;
        row.rule = rule;
        row.checkKey = key;
        return *this;
    }
    // The switch key names the flag stored beside a value, such as "startEnabled" beside
    // "startDate". It shares one set of names with the record keys, so keysUnique() compares the
    // two columns with each other as well.
    constexpr Field& recorded(const char* key, const char* switchKey = nullptr)
    {
        row.recordKey = key;
        row.recordSwitchKey = switchKey;
        return *this;
    }
    constexpr Field& absentInOlderRecords()
    {
        row.absentInOlderRecords = true;
        return *this;
    }
    constexpr Field& preset(const char* key, const char* switchKey = nullptr)
    {
        row.presetKey = key;
        row.presetSwitchKey = switchKey;
        return *this;
    }
    constexpr Field& words(Words form)
    {
        row.words = form;
        return *this;
    }
    constexpr Field& identity()
    {
        row.identity = true;
        return *this;
    }
    constexpr Field& cli(const char* key)
    {
        row.cliKey = key;
        return *this;
    }

    // Where the value is kept, and the link's calls for it.
    constexpr Field& number(
        int Config::*member, LoggerFields::NumberQuery query, LoggerFields::NumberSetter setter = nullptr)
    {
        row.number = member;
        row.numberQuery = query;
        row.numberSetter = setter;
        return *this;
    }
    constexpr Field& flag(
        bool Config::*member, LoggerFields::FlagQuery query, LoggerFields::FlagSetter setter = nullptr)
    {
        row.flag = member;
        row.flagQuery = query;
        row.flagSetter = setter;
        return *this;
    }
    constexpr Field& text(QString Config::*member, LoggerFields::TextQuery query)
    {
        row.text = member;
        row.textQuery = query;
        return *this;
    }
    // For a part of a reply that carries several fields: one "i" exchange serves three rows, and
    // each row names the link's getter for its own part instead of a query of its own.
    constexpr Field& reported(QString Config::*member, LoggerFields::Reported part)
    {
        row.text = member;
        row.reported = part;
        return *this;
    }
    // The bound is the value's place in the shared range exchange, 0 for the minimum and 1 for the
    // maximum. The row holds no link call, since one query and one setter serve both bounds.
    constexpr Field& degrees(float Config::*member, int bound)
    {
        row.degrees = member;
        row.bound = bound;
        return *this;
    }
    // A slot of 0 or more is also what marks a row as a report text: keysUnique() lets only such
    // rows share a record key. Other rows keep -1.
    constexpr Field& slot(int slot)
    {
        row.slot = slot;
        return *this;
    }
    // The flag column holds the switch that says whether the clock is sent, not a value of its
    // own, so lRowOf(&Config::sendClock) finds the clock's row.
    constexpr Field& clock(QDateTime Config::*member, bool Config::*sent)
    {
        row.date = member;
        row.flag = sent;
        return *this;
    }
    // Either pointer may be left out: the last reset has no switch member and no setter, so it can
    // be found by its date member only and is never written.
    constexpr Field& date(QDateTime Config::*member, bool Config::*set, LoggerFields::DateQuery query,
        LoggerFields::DateSetter setter = nullptr)
    {
        row.date = member;
        row.flag = set;
        row.dateQuery = query;
        row.dateSetter = setter;
        return *this;
    }
    // Takes a setter and no query, because the password is never read back as a value; its check
    // has no read step either, which lCheckQueries() has to allow for.
    constexpr Field& password(QString Config::*member, LoggerFields::TextSetter setter)
    {
        row.text = member;
        row.textSetter = setter;
        return *this;
    }
    constexpr Field& command(LoggerFields::Command send)
    {
        row.command = send;
        return *this;
    }

private:
    Row row;
};

// The fields in the order the words list them. The read asks them in the
// order of ReadStep, the write sends them in the order of WriteStep, the
// read-back compares them in the order of Check.
// clang-format off
constexpr Row Table[] = {
    Field(Kind::Identity, "deviceName")
        .reads(ReadStep::Identity, "i")
        .recorded("deviceName")
        .words(Words::Text).identity()
        .reported(&Config::deviceName, &Link::lDeviceName),
    Field(Kind::Identity, "firmware")
        .reads(ReadStep::Identity, "i")
        .recorded("firmwareVersion")
        .words(Words::Firmware).identity().cli("firmware")
        .reported(&Config::firmwareVersion, &Link::lFirmwareVersion),
    Field(Kind::Identity, "hardwareRevision")
        .reads(ReadStep::Identity, "i")
        .recorded("hardwareRevision")
        .words(Words::Text).identity().cli("hardware")
        .reported(&Config::hardwareRevision, &Link::lHardwareRevision),
    Field(Kind::Text, "serial")
        .reads(ReadStep::SerialNumber, "e")
        .recorded("serialNumber")
        .words(Words::Text).identity().cli("serial")
        .text(&Config::serialNumber, &Link::lGetSerialNumber),
    Field(Kind::Flag, "kind")
        .reads(ReadStep::Multiuse, "m")
        .recorded("multiuse")
        .words(Words::Kind).identity().cli("kind")
        .flag(&Config::multiuse, &Link::lGetMultiuse),
    // The state is the record's own member, not its configuration's.
    Field(Kind::Number, nullptr)
        .reads(ReadStep::DeviceState, "x")
        .cli("state")
        .number(&Config::deviceState, &Link::lGetDeviceState),
    Field(Kind::Clock, "deviceTime")
        .reads(ReadStep::DeviceTime, "g")
        .writes(WriteStep::Clock, "u", "deviceTime").withClock()
        .checks(Check::Clock, Rule::ClockWithZone, "deviceTime")
        .recorded("deviceTime", "sendClock")
        .words(Words::WallClock)
        .clock(&Config::deviceTime, &Config::sendClock),
    Field(Kind::Number, "timeZoneOffset").extended()
        .reads(ReadStep::TimeZoneOffset, "Gz")
        .writes(WriteStep::TimeZoneOffset, "Sz", "timeZoneOffset").withClock()
        .checks(Check::TimeZoneOffset, Rule::SignedSeconds, "timeZoneOffset")
        .recorded("timeZoneOffset")
        .preset("timezone") // the zone's name, of the time manager's table
        .words(Words::ZoneOffset)
        .number(&Config::timeZoneOffset, &Link::lGetTimeZoneOffset, &Link::lSetTimeZoneOffset),
    Field(Kind::Number, "samplingTime")
        .reads(ReadStep::SamplingTime, "Gs")
        .writes(WriteStep::SamplingTime, "Ss", "samplingTime")
        .checks(Check::SamplingTime, Rule::Seconds, "samplingTime")
        .recorded("samplingTime")
        .preset("samplet")
        .words(Words::Period)
        .number(&Config::samplingTime, &Link::lGetSamplingTime, &Link::lSetSamplingTime),
    Field(Kind::Number, "startDelay")
        .reads(ReadStep::StartDelay, "Gd")
        .writes(WriteStep::StartDelay, "Sd", "startDelay")
        .checks(Check::StartDelay, Rule::Seconds, "startDelay")
        .recorded("startDelay")
        .preset("startdl")
        .words(Words::Period)
        .number(&Config::startDelay, &Link::lGetStartDelay, &Link::lSetStartDelay),
    Field(Kind::TemperatureBound, "minTemperature")
        .reads(ReadStep::TempRange, "Gt")
        .writes(WriteStep::TempRange, "St", "tempRange")
        .checks(Check::MinTemperature, Rule::Thousandths, "minTemperatureMilli")
        .recorded("minTemperatureMilli")
        .preset("mintemp")
        .words(Words::Temperature)
        .degrees(&Config::minTemperature, 0),
    Field(Kind::TemperatureBound, "maxTemperature")
        .reads(ReadStep::TempRange, "Gt")
        .writes(WriteStep::TempRange, "St", "tempRange")
        .checks(Check::MaxTemperature, Rule::Thousandths, "maxTemperatureMilli")
        .recorded("maxTemperatureMilli")
        .preset("maxtemp")
        .words(Words::Temperature)
        .degrees(&Config::maxTemperature, 1),
    Field(Kind::Flag, "buttonLock")
        .reads(ReadStep::ButtonLock, "Gl")
        .writes(WriteStep::ButtonLock, "Sl", "buttonLock")
        .checks(Check::ButtonLock, Rule::OnOff, "buttonLock")
        .recorded("buttonLock")
        .preset("buttonlock")
        .words(Words::OnOff)
        .flag(&Config::buttonLock, &Link::lGetButtonLock, &Link::lSetButtonLock),
    Field(Kind::ReportText, "senderText")
        .reads(ReadStep::SenderText, "G0")
        .writes(WriteStep::SenderText, "S0", "senderText")
        .checks(Check::SenderText, Rule::Text, "sender")
        .recorded("reportTexts")
        .preset("sender")
        .words(Words::Text)
        .slot(Config::SenderSlot),
    Field(Kind::ReportText, "recipientText")
        .reads(ReadStep::RecipientText, "G1")
        .writes(WriteStep::RecipientText, "S1", "recipientText")
        .checks(Check::RecipientText, Rule::Text, "recipient")
        .recorded("reportTexts")
        .preset("recipient")
        .words(Words::Text)
        .slot(Config::RecipientSlot),
    Field(Kind::ReportText, "informationText")
        .reads(ReadStep::InformationText, "G2")
        .writes(WriteStep::InformationText, "S2", "informationText")
        .checks(Check::InformationText, Rule::Text, "information")
        .recorded("reportTexts")
        .preset("info")
        .words(Words::Text)
        .slot(Config::InformationSlot),
    // A preset has no barcode: each shipment has its own.
    Field(Kind::ReportText, "barcodeText")
        .reads(ReadStep::BarcodeText, "G4")
        .writes(WriteStep::BarcodeText, "S4", "barcodeText")
        .checks(Check::BarcodeText, Rule::Text, "barcode")
        .recorded("reportTexts")
        .words(Words::Text)
        .slot(Config::BarcodeSlot),
    Field(Kind::ShipmentType, "shipmentType")
        .reads(ReadStep::ShipmentType, "G3")
        .writes(WriteStep::ShipmentType, "S3", "shipmentType")
        .checks(Check::ShipmentType, Rule::Text, "shipmentType")
        .recorded("reportTexts")
        .preset("type")
        .words(Words::ShipmentType)
        .slot(Config::ShipmentTypeSlot),
    // The logger takes the texts once they are committed.
    Field(Kind::Command, nullptr)
        .writes(WriteStep::Commit, "k", "commit")
        .command(&Link::lSendK),
    Field(Kind::Number, "policies").extended()
        .reads(ReadStep::Policies, "Go")
        .writes(WriteStep::Policies, "So", "policies")
        .checks(Check::Policies, Rule::PolicyWord, "policies")
        .recorded("policies")
        .preset("policies")
        .words(Words::Policies)
        .number(&Config::policies, &Link::lGetPolicies, &Link::lSetPolicies),
    Field(Kind::Date, "startDate").extended()
        .reads(ReadStep::StartDate, "Ga")
        .writes(WriteStep::StartDate, "Sa", "startDate")
        .checks(Check::StartDate, Rule::WallClock, "startDate")
        .recorded("startDate", "startEnabled")
        .preset("startdate", "startdate_en")
        .words(Words::DateOrOff)
        .date(&Config::startDate, &Config::startEnabled, &Link::lGetStartTimestamp, &Link::lSetStartTimestamp),
    Field(Kind::Date, "stopDate").extended()
        .reads(ReadStep::StopDate, "Gp")
        .writes(WriteStep::StopDate, "Sp", "stopDate")
        .checks(Check::StopDate, Rule::WallClock, "stopDate")
        .recorded("stopDate", "stopEnabled")
        .preset("stopdate", "stopdate_en")
        .words(Words::DateOrOff)
        .date(&Config::stopDate, &Config::stopEnabled, &Link::lGetStopTimestamp, &Link::lSetStopTimestamp),
    // Only informative: a logger that does not tell it is read all the same.
    Field(Kind::Date, "lastReset").extendedMultiuse()
        .reads(ReadStep::LastReset, "z")
        .recorded("lastReset")
        .words(Words::UtcTime)
        .date(&Config::lastReset, nullptr, &Link::lGetLastReset),
    Field(Kind::Flag, "lowBattery").extended()
        .reads(ReadStep::LowBattery, "l")
        .recorded("lowBattery")
        .words(Words::Battery).cli("battery")
        .flag(&Config::lowBattery, &Link::lGetLowBattery),
    // Sent last, and never recorded: the records keep only whether one is set.
    Field(Kind::Password, "password").extended()
        .writes(WriteStep::Password, "!", "password")
        .checks(Check::Password, Rule::Unlock, "password")
        .preset("password")
        .password(&Config::password, &Link::lSetPassword),
};
// clang-format on

constexpr bool same(const char* a, const char* b)
{
    // Two absent keys count as equal, an absent and a present one as different. stepsAlike()
    // relies on this when it compares columns that may both be empty.
    if (!a || !b)
        return a == b;
    // Stops at the first difference or at the end of a. Comparing the characters reached then
    // settles prefixes too: "startdate" against "startdate_en" ends with the terminator against
    // '_' and is unequal. Comparing the pointers would not do, since equal literals need not share
    // an address.
    for (; *a && *a == *b; ++a, ++b) { }
    return *a == *b;
}

// A key stored in the records or the presets names one field only; the
// report texts share theirs, an array of the slots.
constexpr bool keysUnique()
{
    // Each pair is visited in both orders, so a comparison of two different columns, such as
    // presetKey with presetSwitchKey, needs writing only one way round.
    for (const Row& a : Table) {
        for (const Row& b : Table) {
            if (&a == &b)
                continue;
            // Absent keys never clash; without the test for null, any two rows lacking a key would
            // count as duplicates.
            const auto clash = [](const char* x, const char* y) { return x && same(x, y); };
            // Columns are compared only within the store they belong to, so "deviceTime" may serve
            // as record key, check key and words key of one row or of several stores. The five
            // report texts all use "reportTexts" and are told apart by their slot.
            const bool texts = a.slot >= 0 && b.slot >= 0;
            if (clash(a.checkKey, b.checkKey) || clash(a.wordsKey, b.wordsKey) || clash(a.presetKey, b.presetKey)
                || clash(a.presetKey, b.presetSwitchKey) || clash(a.presetSwitchKey, b.presetSwitchKey)
                || clash(a.recordSwitchKey, b.recordSwitchKey) || clash(a.recordKey, b.recordSwitchKey)
                || clash(a.cliKey, b.cliKey) || (clash(a.recordKey, b.recordKey) && !texts))
                return false;
        }
    }
    return true;
}
// Evaluated while compiling, which is why Table, Field and same() are constexpr: a duplicate key
// ends the build before it can reach a stored record or preset.
static_assert(keysUnique(), "a stored key names two fields");

// Fields that one exchange reads or writes together are alike in how it goes.
constexpr bool stepsAlike()
{
    for (const Row& a : Table) {
        for (const Row& b : Table) {
            // The step lists are filtered row by row and then merged, so a shared step with mixed
            // firmware would be asked of a logger that has only some of its fields. Equal kind and
            // query let the first row, as lRow() returns it, stand for the whole step.
            if (a.readStep != ReadStep::None && a.readStep == b.readStep
                && (a.kind != b.kind || a.firmware != b.firmware || !same(a.query, b.query)))
                return false;
            // The clock mark must agree as well: if only one row of a step carried it, the other
            // would keep the step in the list even when the clock is not sent.
            if (a.writeStep != WriteStep::None && a.writeStep == b.writeStep
                && (a.kind != b.kind || a.firmware != b.firmware || a.withClock != b.withClock
                    || !same(a.setter, b.setter) || !same(a.stepKey, b.stepKey)))
                return false;
            // Two steps, two keys: the records tell them apart by it.
            if (a.writeStep != b.writeStep && a.stepKey && same(a.stepKey, b.stepKey))
                return false;
            // Unlike steps, a check belongs to exactly one row, so lRow(Check) has no second
            // candidate. The temperature range thus has one write step but two checks.
            if (a.check != Check::None && a.check == b.check && &a != &b)
                return false;
        }
    }
    return true;
}
static_assert(stepsAlike(), "fields of one step differ in how it is asked or sent, or a check has two fields");

// Every column a step or a check needs is there.
constexpr bool rowsComplete()
{
    // Covers only the columns that steps, checks and words need as text. The member pointers and
    // link calls are not examined, so a new row has to be given those with care.
    for (const Row& row : Table) {
        if (row.readStep != ReadStep::None && !row.query)
            return false;
        if (row.writeStep != WriteStep::None && (!row.setter || !row.stepKey))
            return false;
        if (row.check != Check::None && (row.rule == Rule::None || !row.checkKey))
            return false;
        if (row.words != Words::None && !row.wordsKey)
            return false;
        // A write or a read-back of a field that only some loggers of a
        // firmware have would need the logger's kind; none does yet.
        if (row.firmware == Firmware::ExtendedMultiuse
            && (row.writeStep != WriteStep::None || row.check != Check::None))
            return false;
    }
    return true;
}
static_assert(rowsComplete(), "a field lacks a command or a key for a step or a check it takes");

// Turns an absent key into a null QString, so a lookup that found no row yields an empty key
// instead of passing a null pointer on.
QString latin1(const char* text)
{
    return text ? QString::fromLatin1(text) : QString();
}

// Sorts by the enums' declaration order, which is the order of the exchanges, so moving an
// enumerator changes what is sent when. In the table the clock's row stands before the zone
// offset's, yet WriteStep::TimeZoneOffset is declared before Clock, so the offset goes first.
// Sorting also brings repeats together, which std::unique needs: the two bounds give TempRange
// twice and leave it once.
template <typename Step> QVector<Step> sortedSteps(const QVector<Step>& steps)
{
    QVector<Step> sorted = steps;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

// Returns a copy, so the caller holds nothing that points into the table's vector. When no row
// matches, the result is a default Row whose kind is Command, the same as the commit's; test a key
// or a step, not the kind, to see whether something was found.
template <typename Match> Row firstRow(Match matches)
{
    for (const Row& row : LoggerFields::lRows()) {
        if (matches(row))
            return row;
    }
    return Row();
}
}

bool LoggerFields::Row::lOnLogger(bool extended, bool multiuse) const
{
    switch (firmware) {
    case Firmware::Every:
        return true;
    case Firmware::Extended:
        return extended;
    case Firmware::ExtendedMultiuse:
        // A multiuse logger without extended firmware does not have the field, so both flags must
        // hold.
        return extended && multiuse;
    }
    // Reached only by a value outside the enumerators; such a field counts as absent.
    return false;
}

const QVector<LoggerFields::Row>& LoggerFields::lRows()
{
    // Built on the first call and kept from then on, so the returned reference stays usable
    // between calls and each caller sees the same rows.
    static const QVector<Row> rows(std::begin(Table), std::end(Table));
    return rows;
}

QVector<LoggerFields::Row> LoggerFields::lRowsOf(ReadStep step)
{
    QVector<Row> rows;
    for (const Row& row : lRows()) {
        // None has to be excluded explicitly: the commit and the password have no read step and
        // would otherwise be returned as the rows of a step.
        if (step != ReadStep::None && row.readStep == step)
            rows.append(row);
    }
    return rows;
}

QVector<LoggerFields::Row> LoggerFields::lRowsOf(WriteStep step)
{
    QVector<Row> rows;
    for (const Row& row : lRows()) {
        // TempRange gives two rows, minimum before maximum as in the table. None would match the
        // read-only fields, hence the guard.
        if (step != WriteStep::None && row.writeStep == step)
            rows.append(row);
    }
    return rows;
}

LoggerFields::Row LoggerFields::lRow(Check check)
{
    return firstRow([check](const Row& row) { return check != Check::None && row.check == check; });
}

LoggerFields::Row LoggerFields::lRow(ReadStep step)
{
    // For a step with several fields this is the first one in the table: Identity gives the device
    // name's row and TempRange the minimum's. Use lRowsOf() where every field matters.
    return firstRow([step](const Row& row) { return step != ReadStep::None && row.readStep == step; });
}

LoggerFields::Row LoggerFields::lRow(WriteStep step)
{
    return firstRow([step](const Row& row) { return step != WriteStep::None && row.writeStep == step; });
}

LoggerFields::Row LoggerFields::lRowOfSlot(int slot)
{
    // A negative slot must find nothing: -1 is what rows that are not report texts hold, so
    // without the guard it would return the first row of the table.
    return firstRow([slot](const Row& row) { return slot >= 0 && row.slot == slot; });
}

LoggerFields::Row LoggerFields::lRowOf(int DeviceConfiguration::*member)
{
    // Rows of other types leave this pointer null, so a null member would match the first of them;
    // the guard turns it into an empty row. The overloads below need it for the same reason.
    return firstRow([member](const Row& row) { return member && row.number == member; });
}

LoggerFields::Row LoggerFields::lRowOf(bool DeviceConfiguration::*member)
{
    // Finds plain flags and switches alike: buttonLock leads to its own row, startEnabled to the
    // row of the start date.
    return firstRow([member](const Row& row) { return member && row.flag == member; });
}

LoggerFields::Row LoggerFields::lRowOf(float DeviceConfiguration::*member)
{
    return firstRow([member](const Row& row) { return member && row.degrees == member; });
}

LoggerFields::Row LoggerFields::lRowOf(QString DeviceConfiguration::*member)
{
    // Covers the identity parts, the serial number and the password. The report texts live in a
    // list and have no member pointer of their own, so they are found through lRowOfSlot().
    return firstRow([member](const Row& row) { return member && row.text == member; });
}

LoggerFields::Row LoggerFields::lRowOf(QDateTime DeviceConfiguration::*member)
{
    return firstRow([member](const Row& row) { return member && row.date == member; });
}

// Steps every logger has come first in ReadStep, so the list for (false, false), 14 steps, is the
// beginning of every other list. Extended firmware adds 5 steps and an extended multiuse logger
// one more, the last reset, for 20. A read can therefore begin before the firmware and the kind
// are known; a new step for some loggers only must be declared after the common ones to keep this.
QVector<LoggerFields::ReadStep> LoggerFields::lReadSteps(bool extended, bool multiuse)
{
    QVector<ReadStep> steps;
    for (const Row& row : lRows()) {
        if (row.readStep != ReadStep::None && row.lOnLogger(extended, multiuse))
            steps.append(row.readStep);
    }
    return sortedSteps(steps);
}

QVector<LoggerFields::WriteStep> LoggerFields::lWriteSteps(bool extended, bool sendClock)
{
    QVector<WriteStep> steps;
    for (const Row& row : lRows()) {
        // No row that is written depends on the logger being multiuse, as rowsComplete() ensures,
        // so false is passed. Basic firmware without the clock gets 10 steps and with it 11, since
        // the zone offset also needs extended firmware; extended firmware gets 14 or 16.
        if (row.writeStep != WriteStep::None && row.lOnLogger(extended, false) && (sendClock || !row.withClock))
            steps.append(row.writeStep);
    }
    return sortedSteps(steps);
}

QVector<LoggerFields::Check> LoggerFields::lChecks(bool extended, bool clockSent)
{
    QVector<Check> checks;
    for (const Row& row : lRows()) {
        // The same filter as for the write, so a field is compared only if its step was sent. The
        // commit takes part in the write but has no check and does not appear here.
        if (row.check != Check::None && row.lOnLogger(extended, false) && (clockSent || !row.withClock))
            checks.append(row.check);
    }
    return sortedSteps(checks);
}

// Keeps the first check of each run that shares a read step. MinTemperature and MaxTemperature
// both use TempRange, so only MinTemperature is listed: basic firmware without the clock has 10
// checks but 9 queries. Only neighbours are compared, so checks that share a query must stay next
// to each other in Check.
QVector<LoggerFields::Check> LoggerFields::lCheckQueries(bool extended, bool clockSent)
{
    QVector<Check> queries;
    ReadStep previous = ReadStep::None;
    for (const Check check : lChecks(extended, clockSent)) {
        const ReadStep step = lRow(check).readStep;
        // A check without a read step, the password's, is listed regardless: two such checks in a
        // row would have equal steps without sharing a query.
        if (step == ReadStep::None || step != previous)
            queries.append(check);
        previous = step;
    }
    return queries;
}

QString LoggerFields::lStepKey(WriteStep step)
{
    // Empty for None. Where several rows share the step, the first row's key is enough, because
    // stepsAlike() makes them equal.
    return latin1(lRow(step).stepKey);
}

QString LoggerFields::lCheckKey(Check check)
{
    return latin1(lRow(check).checkKey);
}

QStringList LoggerFields::lPresetKeys()
{
    QStringList keys;
    for (const Row& row : lRows()) {
        // The switch goes in ahead of its value, so "startdate_en" precedes "startdate". The list
        // includes the password's key but none for the barcode, which has no preset key.
        if (row.presetSwitchKey)
            keys.append(latin1(row.presetSwitchKey));
        if (row.presetKey)
            keys.append(latin1(row.presetKey));
    }
    return keys;
}

QStringList LoggerFields::lIdentityWordsKeys()
{
    QStringList keys;
    for (const Row& row : lRows()) {
        // Goes by the identity mark, not by the read step: the serial number and the kind come
        // from queries of their own yet belong here, while the device state does not.
        if (row.identity)
            keys.append(latin1(row.wordsKey));
    }
    return keys;
}
