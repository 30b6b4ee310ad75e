/*
 * Loads a preset, lays single KEY=VALUE changes over it and judges whether the result may be
 * written. lApplySetting() checks each value by itself through valueFits() before it stores it as
 * text. lCheck() then judges the finished setup, including what only shows when values are seen
 * together, such as the distance between the two temperatures. lTextNotices() refuses nothing; it
 * tells which report texts would go out changed. Failures come back as false with a translated
 * sentence in *error.
 */
#include "cli/PresetInput.h"

#include "common/LogText.h"
#include "device/DeviceConfiguration.h"
#include "device/ReportText.h"
#include "device/SetupValueCheck.h"
#include "storage/PresetStorage.h"

#include <QFileInfo>
#include <QPair>
#include <QVector>

#include <cmath>

namespace {
// Floats hold hundredths only nearly; what differs by less is the same value.
constexpr double SameTemperature = 0.0005;
// Lets a range of exactly one degree pass although floats miss it slightly: 8.9 minus 7.9 comes to
// about 0.9999995, which is above the limit of 0.9995.
constexpr double RangeTolerance = 0.0005;

// A value passes when it reaches the minimum interval and SetupValueCheck would show it unchanged,
// so one that had to be rounded or limited for display is refused, not silently altered.
bool isWholeMinutes(int seconds)
{
    return seconds >= DeviceConfiguration::MinIntervalSecs && SetupValueCheck::lShownSeconds(seconds) == seconds;
}

// The bound selects which limit's rules lShownTemperature() applies, minimum or maximum. The
// finite test comes first, so NaN and infinity are refused before the comparison.
bool isShownTemperature(double degrees, SetupValueCheck::Value bound)
{
    return std::isfinite(degrees)
        && std::abs(SetupValueCheck::lShownTemperature(float(degrees), bound) - degrees) < SameTemperature;
}
}

// Built when asked: the key names are constants of another file, which may not
// be initialised yet while this one's are.
QStringList PresetInput::lKeys()
{
    return { PresetFormat::MinTempKey, PresetFormat::MaxTempKey, PresetFormat::SamplingKey, PresetFormat::DelayKey,
        PresetFormat::ZoneKey, PresetFormat::SenderKey, PresetFormat::RecipientKey, PresetFormat::InfoKey,
        PresetFormat::TypeKey, PresetFormat::LockKey, PresetFormat::PoliciesKey, PresetFormat::StartEnabledKey,
        PresetFormat::StartDateKey, PresetFormat::StopEnabledKey, PresetFormat::StopDateKey };
}

bool PresetInput::lLoad(const QString& fileName, PresetStorage* store, QString* error, QString* warning)
{
    const PresetStorage::LoadStatus status = store->lLoadWithStatus(fileName);
    const QString name = LogText::escaped(QFileInfo(fileName).filePath());
    if (status != PresetStorage::LoadStatus::Loaded) {
        *error = tr("The preset %1 cannot be used: %2.").arg(name, PresetStorage::lStatusText(status));
        return false;
    }
    // The old format is only warned about, so the load still succeeds; *warning stays untouched
    // for a preset with a checksum.
    if (store->lLoadedWithoutChecksum())
        *warning = tr("The preset %1 has the old format 1.0, which has no checksum: damage to it cannot be "
                      "noticed.")
                       .arg(name);
    return true;
}

bool PresetInput::lApplySetting(const QString& setting, PresetStorage* store, QString* error)
{
    // Only the first equals sign separates, so KEY=a=b sets the value "a=b". Without one,
    // indexOf() gives -1 and left(-1) returns the whole setting as the key.
    const int equals = setting.indexOf(QLatin1Char('='));
    const QString key = setting.left(equals);
    // Must stay ahead of the checks below, whose messages repeat the user's text. It also catches
    // the bare password key without an equals sign.
    if (key == PresetFormat::PasswordKey) {
        // Said without the value, which may be the password itself.
        *error = tr("--set does not take the password, which every user could read on the command line; put it "
                    "into the preset.");
        return false;
    }
    if (equals < 0) {
        *error = tr("--set takes KEY=VALUE, not \"%1\".").arg(LogText::escaped(setting));
        return false;
    }
    if (!lKeys().contains(key)) {
        *error = tr("--set: \"%1\" is no preset key. The keys are: %2.")
                     .arg(LogText::escaped(key), lKeys().join(QStringLiteral(", ")));
        return false;
    }
    QString value = setting.mid(equals + 1);
    // An empty type stands for no shipment type and is replaced by the first entry of
    // ShipmentTypes, so the check and the store both see a listed value.
    if (key == PresetFormat::TypeKey && value.isEmpty())
        value = PresetFormat::ShipmentTypes.first();
    QString expected;
    // The store is changed only after this check, so a refused setting leaves it as it was.
    if (!valueFits(key, value, &expected)) {
        *error = tr("--set %1=%2: %1 takes %3.").arg(key, LogText::escaped(value), expected);
        return false;
    }
    store->lSetValue(key, value);
    return true;
}

// Checks the form of one value and fills *expected with what the key takes, before the result is
// known; the caller uses it only on failure. Temperature limits and the distance between minimum
// and maximum are left to lCheck().
bool PresetInput::valueFits(const QString& key, const QString& value, QString* expected)
{
    bool number = false;
    if (key == PresetFormat::MinTempKey || key == PresetFormat::MaxTempKey) {
        *expected = tr("degrees Celsius, such as 2, -30 or 8.5");
        return std::isfinite(value.toDouble(&number)) && number;
    }
    if (key == PresetFormat::SamplingKey || key == PresetFormat::DelayKey) {
        *expected = tr("seconds in whole minutes from 60 to 57600, such as 900");
        // toInt() takes whole numbers only, so "900.5" and "15m" are refused; 90 is a number but
        // no whole minute.
        const int seconds = value.toInt(&number);
        return number && isWholeMinutes(seconds);
    }
    if (key == PresetFormat::TypeKey) {
        *expected = tr("Air, Land, Sea, or nothing for no shipment type");
        return PresetFormat::ShipmentTypes.contains(value);
    }
    if (key == PresetFormat::LockKey || key == PresetFormat::StartEnabledKey || key == PresetFormat::StopEnabledKey) {
        *expected = tr("1 (on) or 0 (off)");
        return value == QLatin1String("1") || value == QLatin1String("0");
    }
    if (key == PresetFormat::PoliciesKey) {
        *expected = tr("the policies word, a number from 0 to 65535");
        int word = 0;
        // Only the verdict counts here; the parsed word is dropped, because the store receives the
        // text.
        return PresetFormat::lPolicyWord(value, &word);
    }
    if (key == PresetFormat::StartDateKey || key == PresetFormat::StopDateKey) {
        *expected = tr("a date as hh:mm:ss dd/MM/yyyy on the logger's clock, such as 08:00:00 24/12/2026");
        return PresetFormat::lDate(value).isValid();
    }
    // The texts take any text (the write cleans it); the zone is checked
    // against the zone table with the file's own.
    return true;
}

// Stops at the first problem, so *error names one fault at a time. The settings from the file are
// judged here too, not only those changed with --set.
bool PresetInput::lCheck(const PresetRecord& record, QString* error)
{
    const DeviceConfiguration& setup = record.configuration;
    const QString minutes = tr("whole minutes from 1 to 960");
    if (!isWholeMinutes(setup.samplingTime)) {
        *error = tr("The preset's sampling time (%1 = %2 s) is none the tool writes: %3.")
                     .arg(PresetFormat::SamplingKey)
                     .arg(setup.samplingTime)
                     .arg(minutes);
        return false;
    }
    if (!isWholeMinutes(setup.startDelay)) {
        *error = tr("The preset's start delay (%1 = %2 s) is none the tool writes: %3.")
                     .arg(PresetFormat::DelayKey)
                     .arg(setup.startDelay)
                     .arg(minutes);
        return false;
    }
    const double minimum = double(setup.minTemperature);
    const double maximum = double(setup.maxTemperature);
    // Comes before the distance check, which NaN would pass, since comparing it with the limit
    // gives false.
    if (!isShownTemperature(minimum, SetupValueCheck::Value::MinTemperature)
        || !isShownTemperature(maximum, SetupValueCheck::Value::MaxTemperature)) {
        *error = tr("The preset's temperature range (%1 = %2, %3 = %4) is none the tool writes: hundredths of a "
                    "degree, the minimum from %5 to %6 °C, the maximum from %7 to %8 °C.")
                     .arg(PresetFormat::MinTempKey)
                     .arg(minimum)
                     .arg(PresetFormat::MaxTempKey)
                     .arg(maximum)
                     .arg(SetupValueCheck::LowestMinimum)
                     .arg(SetupValueCheck::HighestMinimum)
                     .arg(SetupValueCheck::LowestMaximum)
                     .arg(SetupValueCheck::HighestMaximum);
        return false;
    }
    // Also refuses a minimum above the maximum: 8 to 2 °C gives -6. A range of 2 to 2.5 °C fails
    // here although each value may be fine alone.
    if (maximum - minimum < 1.0 - RangeTolerance) {
        *error
            = tr("The preset's temperature range (%1 to %2 °C) is narrower than one degree.").arg(minimum).arg(maximum);
        return false;
    }
    return true;
}

QStringList PresetInput::lTextNotices(const PresetRecord& record)
{
    QStringList notices;
    const QVector<QPair<int, QString>> texts = { { DeviceConfiguration::SenderSlot, PresetFormat::SenderKey },
        { DeviceConfiguration::RecipientSlot, PresetFormat::RecipientKey },
        { DeviceConfiguration::InformationSlot, PresetFormat::InfoKey } };
    for (const auto& slotKey : texts) {
        const QString text = record.configuration.lReportText(slotKey.first);
        // Runs the text through the conversion for its slot and compares, so a notice appears only
        // for a text that would change, quoting the changed form.
        const QString sent = ReportText::lAsSent(slotKey.first, text);
        if (sent != text)
            notices.append(tr("The %1 text goes out as the logger can hold it: \"%2\".")
                               .arg(slotKey.second, LogText::escaped(sent)));
    }
    return notices;
}
