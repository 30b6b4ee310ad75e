/*
 * Translates presets between the text values of a PresetStorage and a PresetRecord, and lays such
 * a record over an existing DeviceConfiguration. Reading notes in the record's has-flags which of
 * the optional parts (policies, password, start date, stop date) the store spoke about. Writing
 * and applying consult the same flags, so a part the preset is silent on leaves the target as it
 * was. Both directions share one set of keys and one date format, which keeps a written preset
 * readable.
 */
#include "session/PresetFormat.h"

#include "storage/PresetStorage.h"

const QString PresetFormat::MinTempKey = QStringLiteral("mintemp");
const QString PresetFormat::MaxTempKey = QStringLiteral("maxtemp");
const QString PresetFormat::SamplingKey = QStringLiteral("samplet");
const QString PresetFormat::DelayKey = QStringLiteral("startdl");
const QString PresetFormat::ZoneKey = QStringLiteral("timezone");
const QString PresetFormat::SenderKey = QStringLiteral("sender");
const QString PresetFormat::RecipientKey = QStringLiteral("recipient");
const QString PresetFormat::InfoKey = QStringLiteral("info");
const QString PresetFormat::TypeKey = QStringLiteral("type");
const QString PresetFormat::LockKey = QStringLiteral("buttonlock");
const QString PresetFormat::PoliciesKey = QStringLiteral("policies");
const QString PresetFormat::PasswordKey = QStringLiteral("password");
const QString PresetFormat::StartEnabledKey = QStringLiteral("startdate_en");
const QString PresetFormat::StartDateKey = QStringLiteral("startdate");
const QString PresetFormat::StopEnabledKey = QStringLiteral("stopdate_en");
const QString PresetFormat::StopDateKey = QStringLiteral("stopdate");
// Day before month, on a 24-hour clock. Parsing and writing share it: after a change, dates in
// presets already stored no longer parse, and readDate would clear them.
const QString PresetFormat::DateFormat = QStringLiteral("hh:mm:ss dd/MM/yyyy");
const QString PresetFormat::Extension = QStringLiteral(".vpr");
// The first entry doubles as the fallback for an unknown type in lFromStore, so the list must not
// be empty and the blank must stay in front.
const QStringList PresetFormat::ShipmentTypes
    = { QStringLiteral(" "), QStringLiteral("Air"), QStringLiteral("Land"), QStringLiteral("Sea") };

namespace {
constexpr int SignificantDigits = 6;

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Holds references only, so the keys must outlive it; the callers pass the static key constants.
struct DateKeys
{
    const QString& enabledKey;
    const QString& dateKey;
};

// Only a file that says whether the date is set changes it; a set date that
// does not parse leaves it cleared.
bool readDate(const PresetStorage& store, const DateKeys& keys, bool* enabled, QDateTime* date)
{
    if (!store.lContains(keys.enabledKey))
        return false;
    *enabled = false;
    *date = QDateTime();
    // Text that is no number converts to 0 and so counts as switched off. The result is still true
    // here: the preset did speak about the date, and applying it clears the one in the base.
    if (store.lValue(keys.enabledKey).toInt() == 0 || !store.lContains(keys.dateKey))
        return true;
    const QDateTime parsed = PresetFormat::lDate(store.lValue(keys.dateKey));
    if (parsed.isValid()) {
        *enabled = true;
        *date = parsed;
    }
    return true;
}

void writeDate(PresetStorage* store, const DateKeys& keys, bool enabled, const QDateTime& date)
{
    // An enabled but invalid date is written as "0" without touching the date key. A date text
    // left in the store from before does no harm, as readDate stops at the flag.
    store->lSetValue(keys.enabledKey, flagText(enabled && date.isValid()));
    if (enabled && date.isValid())
        store->lSetValue(keys.dateKey, PresetFormat::lDateText(date));
}
}

// Accepts decimal text from 0 to MaxPolicies. On failure the word is left untouched, so the caller
// keeps its earlier value.
bool PresetFormat::lPolicyWord(const QString& text, int* word)
{
    bool valid = false;
    const int value = text.toInt(&valid);
    if (!valid || value < 0 || value > DeviceConfiguration::MaxPolicies)
        return false;
    *word = value;
    return true;
}

// The dates are the logger's wall clock, not the computer's: read as UTC, so
// that a time the computer's own zone skips (a daylight-saving gap) is kept.
QDateTime PresetFormat::lDate(const QString& text)
{
    return QDateTime::fromString(text + QStringLiteral(" UTC"), DateFormat + QStringLiteral(" t"));
}

// Converts the instant, not the digits: 10:00 in a zone two hours east of UTC is written as 08:00.
// Dates from lDate are UTC already and come back unchanged.
QString PresetFormat::lDateText(const QDateTime& date)
{
    return date.toUTC().toString(DateFormat);
}

PresetRecord PresetFormat::lFromStore(const PresetStorage& store)
{
    PresetRecord record;
    DeviceConfiguration& configuration = record.configuration;
    // Numbers are taken without an error check: text that does not parse becomes 0, here and in
    // the fields below.
    configuration.minTemperature = store.lValue(MinTempKey).toFloat();
    configuration.maxTemperature = store.lValue(MaxTempKey).toFloat();
    configuration.samplingTime = store.lValue(SamplingKey).toInt();
    configuration.startDelay = store.lValue(DelayKey).toInt();
    configuration.reportTexts[DeviceConfiguration::SenderSlot] = store.lValue(SenderKey);
    configuration.reportTexts[DeviceConfiguration::RecipientSlot] = store.lValue(RecipientKey);
    configuration.reportTexts[DeviceConfiguration::InformationSlot] = store.lValue(InfoKey);
    const QString type = store.lValue(TypeKey);
    // The comparison is exact, so "Rail" and also "air" become the blank first entry.
    configuration.reportTexts[DeviceConfiguration::ShipmentTypeSlot]
        = ShipmentTypes.contains(type) ? type : ShipmentTypes.first();
    configuration.buttonLock = store.lValue(LockKey).toInt() != 0;
    record.zoneName = store.lValue(ZoneKey);

    // A word that is present but out of range counts as absent, so lApplied keeps the policies of
    // the base.
    record.hasPolicies
        = store.lContains(PoliciesKey) && lPolicyWord(store.lValue(PoliciesKey), &configuration.policies);
    record.hasPassword = store.lContains(PasswordKey);
    if (record.hasPassword)
        configuration.password = store.lValue(PasswordKey);
    record.hasStartDate
        = readDate(store, { StartEnabledKey, StartDateKey }, &configuration.startEnabled, &configuration.startDate);
    record.hasStopDate
        = readDate(store, { StopEnabledKey, StopDateKey }, &configuration.stopEnabled, &configuration.stopDate);
    return record;
}

void PresetFormat::lToStore(const PresetRecord& record, PresetStorage* store)
{
    const DeviceConfiguration& configuration = record.configuration;
    store->lSetValue(MinTempKey, QString::number(double(configuration.minTemperature), 'g', SignificantDigits));
    store->lSetValue(MaxTempKey, QString::number(double(configuration.maxTemperature), 'g', SignificantDigits));
    store->lSetValue(SamplingKey, QString::number(configuration.samplingTime));
    store->lSetValue(DelayKey, QString::number(configuration.startDelay));
    store->lSetValue(ZoneKey, record.zoneName);
    store->lSetValue(SenderKey, configuration.lReportText(DeviceConfiguration::SenderSlot));
    store->lSetValue(RecipientKey, configuration.lReportText(DeviceConfiguration::RecipientSlot));
    store->lSetValue(InfoKey, configuration.lReportText(DeviceConfiguration::InformationSlot));
    store->lSetValue(TypeKey, configuration.lReportText(DeviceConfiguration::ShipmentTypeSlot));
    store->lSetValue(LockKey, flagText(configuration.buttonLock));
    // Parts without their flag are skipped, not removed: a value the store already holds under
    // these keys stays there.
    if (record.hasPolicies)
        store->lSetValue(PoliciesKey, QString::number(configuration.policies));
    if (record.hasPassword)
        store->lSetValue(PasswordKey, configuration.password);
    if (record.hasStartDate)
        writeDate(store, { StartEnabledKey, StartDateKey }, configuration.startEnabled, configuration.startDate);
    if (record.hasStopDate)
        writeDate(store, { StopEnabledKey, StopDateKey }, configuration.stopEnabled, configuration.stopDate);
}

// Starts from a copy of the base, so whatever a preset does not carry survives. The record's
// zoneName is not used here; the zone remains that of the base.
DeviceConfiguration PresetFormat::lApplied(const PresetRecord& record, const DeviceConfiguration& base)
{
    DeviceConfiguration applied = base;
    const DeviceConfiguration& preset = record.configuration;
    applied.minTemperature = preset.minTemperature;
    applied.maxTemperature = preset.maxTemperature;
    applied.samplingTime = preset.samplingTime;
    applied.startDelay = preset.startDelay;
    applied.buttonLock = preset.buttonLock;
    // Replaces all slots at once, including the barcode, so the barcode must be restored after
    // this line, not before.
    applied.reportTexts = preset.reportTexts;
    // A preset has no barcode: the logger keeps the one it holds, as the
    // window keeps the barcode field when it loads a preset.
    applied.reportTexts[DeviceConfiguration::BarcodeSlot] = base.lReportText(DeviceConfiguration::BarcodeSlot);
    if (record.hasPolicies)
        applied.policies = preset.policies;
    if (record.hasPassword)
        applied.password = preset.password;
    // Flag and date move together. A preset with startdate_en "0" therefore switches off a start
    // date set in the base, while one without that key leaves it alone.
    if (record.hasStartDate) {
        applied.startEnabled = preset.startEnabled;
        applied.startDate = preset.startDate;
    }
    if (record.hasStopDate) {
        applied.stopEnabled = preset.stopEnabled;
        applied.stopDate = preset.stopDate;
    }
    return applied;
}
