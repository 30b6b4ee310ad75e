#include "records/ConfigurationWords.h"

#include "device/DeviceState.h"
#include "device/VelmoraInterface.h"

#include <QHash>

namespace {
// As the window shows dates: the locale gives the month's name.
const QString DateFormat = QStringLiteral("hh:mm:ss dd/MMM/yyyy");

// Only loggers of firmware 1.2.0 and later have policies, a zone, automatic
// dates, a last reset and a battery state.
bool isExtended(const DeviceConfiguration& configuration)
{
    const QStringList parts = configuration.firmwareVersion.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    const qint64 number
        = parts.at(0).toInt() * qint64(1000000) + parts.at(1).toInt() * qint64(1000) + parts.at(2).toInt();
    return number > VelmoraInterface::ExtendedFirmwareThreshold;
}

int indexOfKey(const QVector<ConfigurationWords::Row>& rows, const QString& key)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).key == key)
            return i;
    }
    return -1;
}
}

QStringList ConfigurationWords::lCheckFields()
{
    return { QStringLiteral("deviceName"), QStringLiteral("firmware"), QStringLiteral("hardwareRevision"),
        QStringLiteral("serial"), QStringLiteral("kind"), QStringLiteral("clock"), QStringLiteral("timeZoneOffset"),
        QStringLiteral("samplingTime"), QStringLiteral("startDelay"), QStringLiteral("minTemperature"),
        QStringLiteral("maxTemperature"), QStringLiteral("buttonLock"), QStringLiteral("senderText"),
        QStringLiteral("recipientText"), QStringLiteral("informationText"), QStringLiteral("barcodeText"),
        QStringLiteral("shipmentType"), QStringLiteral("policies"), QStringLiteral("startDate"),
        QStringLiteral("stopDate"), QStringLiteral("lastReset"), QStringLiteral("lowBattery"),
        QStringLiteral("password") };
}

ConfigurationWords::ConfigurationWords(const QLocale& locale)
    : locale(locale)
{
}

QVector<ConfigurationWords::Field> ConfigurationWords::lFields(const DeviceConfiguration& configuration) const
{
    const bool extended = isExtended(configuration);
    QVector<Field> fields;
    const auto add = [&fields](const char* key, const QString& name, const QString& value) {
        fields.append({ QLatin1String(key), QLatin1String(key), name, value });
    };
    add("deviceName", tr("Device name"), lText(configuration.deviceName));
    add("firmware", tr("Firmware"), lText(configuration.lDisplayedFirmwareVersion()));
    add("hardwareRevision", tr("Hardware revision"), lText(configuration.hardwareRevision));
    add("serial", tr("Serial number"), lText(configuration.serialNumber));
    add("kind", tr("Type"), lKind(configuration.multiuse));
    fields.append({ QStringLiteral("deviceTime"), QStringLiteral("clock"), tr("Clock of the logger"),
        lWallClock(configuration.deviceTime) });
    if (extended)
        add("timeZoneOffset", tr("Time zone of the logger"), lZoneOffset(configuration.timeZoneOffset));
    add("samplingTime", tr("Sampling time"), lPeriod(configuration.samplingTime));
    add("startDelay", tr("Start delay"), lPeriod(configuration.startDelay));
    add("minTemperature", tr("Minimum temperature"), lTemperature(configuration.minTemperature));
    add("maxTemperature", tr("Maximum temperature"), lTemperature(configuration.maxTemperature));
    add("buttonLock", tr("Button lock"), configuration.buttonLock ? tr("on") : tr("off"));
    add("senderText", tr("Sender"), lText(configuration.lReportText(DeviceConfiguration::SenderSlot)));
    add("recipientText", tr("Recipient"), lText(configuration.lReportText(DeviceConfiguration::RecipientSlot)));
    add("informationText", tr("Information"), lText(configuration.lReportText(DeviceConfiguration::InformationSlot)));
    add("barcodeText", tr("Barcode"), lText(configuration.lReportText(DeviceConfiguration::BarcodeSlot)));
    // The logger keeps the shipment type's word itself, so it stays as it is.
    add("shipmentType", tr("Shipment type"),
        lText(configuration.lReportText(DeviceConfiguration::ShipmentTypeSlot).trimmed()));
    if (!extended)
        return fields;
    addPolicies(configuration, &fields);
    add("startDate", tr("Automatic START"),
        configuration.startEnabled ? lWallClock(configuration.startDate) : tr("off"));
    add("stopDate", tr("Automatic STOP"), configuration.stopEnabled ? lWallClock(configuration.stopDate) : tr("off"));
    if (configuration.multiuse) {
        add("lastReset", tr("Last reset"),
            configuration.lastReset.isValid() ? lUtcTime(configuration.lastReset) : tr("(none)"));
    }
    add("lowBattery", tr("Battery"), configuration.lowBattery ? tr("low") : tr("good"));
    return fields;
}

void ConfigurationWords::addPolicies(const DeviceConfiguration& configuration, QVector<Field>* fields) const
{
    const int word = configuration.policies;
    const auto add = [fields](const char* key, const QString& name, const QString& value) {
        fields->append({ QLatin1String(key), QStringLiteral("policies"), name, value });
    };
    add("policies.configurationPassword", tr("Password for configuration"),
        word & DeviceConfiguration::ConfigurationPassword ? tr("required") : tr("not required"));
    QString reports = tr("not required");
    if (word & DeviceConfiguration::ReportPasswordAlways)
        reports = tr("every time");
    else if (word & DeviceConfiguration::ReportPasswordOnce)
        reports = tr("the first time only");
    add("policies.reportPassword", tr("Password for the reports"), reports);
    add("policies.startByButton", tr("START with the button"), allowed(word & DeviceConfiguration::StartByButton));
    add("policies.startBySoftware", tr("START with this tool"), allowed(word & DeviceConfiguration::StartBySoftware));
    add("policies.stopByButton", tr("STOP with the button"), allowed(word & DeviceConfiguration::StopByButton));
    add("policies.stopOnUsb", tr("STOP when plugged into USB"), yesNo(word & DeviceConfiguration::StopOnUsbAttach));
    if (configuration.multiuse) {
        add("policies.reset", tr("RESET"),
            word & DeviceConfiguration::ResetOnlyWhenDone ? tr("only after STOP") : tr("at any time"));
    }
    add("policies", tr("Policies word"),
        QStringLiteral("%1 (0x%2)").arg(locale.toString(word)).arg(word, 4, 16, QLatin1Char('0')));
}

QVector<ConfigurationWords::Row> ConfigurationWords::lRows(const ConfigurationRecord& record) const
{
    const QVector<Field> after = record.after ? lFields(*record.after) : QVector<Field>();
    const QVector<Field> before = record.before ? lFields(*record.before) : QVector<Field>();
    QVector<Row> rows;
    QHash<QString, QString> checkOf;
    for (const Field& field : after) {
        Row row;
        row.key = field.key;
        row.name = field.name;
        row.after = field.value;
        row.hasAfter = true;
        rows.append(row);
        checkOf.insert(field.key, field.check);
    }
    // A setting only the logger as read had goes where it stood there.
    for (int i = 0; i < before.size(); ++i) {
        const Field& field = before.at(i);
        int at = indexOfKey(rows, field.key);
        if (at < 0) {
            at = i == 0 ? 0 : indexOfKey(rows, before.at(i - 1).key) + 1;
            Row row;
            row.key = field.key;
            row.name = field.name;
            rows.insert(at, row);
            checkOf.insert(field.key, field.check);
        }
        rows[at].before = field.value;
        rows[at].hasBefore = true;
    }
    if (record.after) {
        Row password;
        password.key = QStringLiteral("password");
        password.name = lCheckName(QStringLiteral("password"));
        password.after = lPassword(record);
        password.hasAfter = true;
        rows.append(password);
        checkOf.insert(password.key, password.key);
    }
    for (Row& row : rows)
        row.changed = row.hasBefore && row.hasAfter && row.before != row.after;
    // The clock always runs on between the read and the write; it changed
    // only when the write set it.
    const int clock = indexOfKey(rows, QStringLiteral("deviceTime"));
    if (clock >= 0 && record.after) {
        rows[clock].changed = record.after->sendClock;
        if (record.after->sendClock)
            rows[clock].after = tr("%1 (set from the reference time)").arg(rows[clock].after);
    }

    for (const ConfigurationRecord::FieldCheck& check : record.checks) {
        bool placed = false;
        for (Row& row : rows) {
            if (checkOf.value(row.key) != check.field)
                continue;
            row.checked = check.checked;
            row.matches = check.checked && check.matches;
            row.verification = lCheckResult(check);
            placed = true;
        }
        if (placed)
            continue;
        Row row;
        row.key = QStringLiteral("check:") + check.field;
        row.name = lCheckName(check.field);
        row.after = check.wanted;
        row.hasAfter = true;
        row.checked = check.checked;
        row.matches = check.checked && check.matches;
        row.verification = lCheckResult(check);
        rows.append(row);
    }
    return rows;
}

QString ConfigurationWords::lVerificationSummary(const ConfigurationRecord& record) const
{
    if (record.checks.isEmpty())
        return tr("No read-back comparison was recorded.");
    QStringList differing;
    QStringList unchecked;
    for (const ConfigurationRecord::FieldCheck& check : record.checks) {
        if (!check.checked)
            unchecked.append(lCheckName(check.field));
        else if (!check.matches)
            differing.append(lCheckName(check.field));
    }
    const QString count = locale.toString(record.checks.size() - unchecked.size());
    QString summary = differing.isEmpty()
        ? tr("All %1 checked settings read back as written.").arg(count)
        : tr("%1 of %2 checked settings read back differently: %3.")
              .arg(locale.toString(differing.size()), count, differing.join(QStringLiteral(", ")));
    if (!unchecked.isEmpty())
        summary += QLatin1Char(' ') + tr("Not checkable by read-back: %1.").arg(unchecked.join(QStringLiteral(", ")));
    return summary;
}

QString ConfigurationWords::lCheckName(const QString& field) const
{
    if (field == QLatin1String("policies"))
        return tr("Policies");
    if (field == QLatin1String("password"))
        return tr("Password");
    // A logger with every setting names every field.
    DeviceConfiguration every;
    every.firmwareVersion = QStringLiteral("1.2.0");
    every.multiuse = true;
    for (const Field& known : lFields(every)) {
        if (known.check == field)
            return known.name;
    }
    return field;
}

QString ConfigurationWords::lCheckResult(const ConfigurationRecord::FieldCheck& check) const
{
    if (!check.checked)
        return tr("not checkable by read-back");
    if (check.matches)
        return tr("read back as written");
    return tr("read back as %1").arg(lText(check.found));
}

QString ConfigurationWords::lStepName(const QString& step) const
{
    if (step == QLatin1String("tempRange"))
        return tr("Temperature range");
    if (step == QLatin1String("commit"))
        return tr("Commit of the texts");
    return lCheckName(step);
}

QString ConfigurationWords::lWriteProgress(const ConfigurationRecord& record) const
{
    if (!record.progress)
        return QString();
    const ConfigurationRecord::WriteProgress& progress = *record.progress;
    QStringList taken;
    for (const QString& step : progress.acknowledged)
        taken.append(lStepName(step));
    QString text = taken.isEmpty() ? tr("The logger acknowledged none of the settings written.")
                                   : tr("The logger acknowledged: %1.").arg(taken.join(QStringLiteral(", ")));
    if (progress.failedStep.isEmpty())
        return text + QLatin1Char(' ') + tr("The write was stopped after that.");
    QString where = lStepName(progress.failedStep);
    if (!progress.command.isEmpty())
        where = tr("%1 (command \"%2\")").arg(where, progress.command);
    QString failure;
    switch (progress.failure) {
    case ConfigurationRecord::WriteProgress::Failure::Refused:
        failure = tr("It stopped at %1: the logger answered \"%2\".").arg(where, progress.answer);
        break;
    case ConfigurationRecord::WriteProgress::Failure::NoAnswer:
        failure = tr("It stopped at %1: no answer.").arg(where);
        break;
    case ConfigurationRecord::WriteProgress::Failure::Disconnected:
        failure = tr("It stopped at %1: the logger was disconnected.").arg(where);
        break;
    case ConfigurationRecord::WriteProgress::Failure::NotSent:
        failure = tr("It stopped at %1: its value cannot be sent.").arg(where);
        break;
    case ConfigurationRecord::WriteProgress::Failure::None:
        failure = tr("It stopped at %1.").arg(where);
        break;
    }
    return text + QLatin1Char(' ') + failure;
}

QString ConfigurationWords::lAction(ConfigurationRecord::Action action) const
{
    switch (action) {
    case ConfigurationRecord::Action::Write:
        return tr("Write");
    case ConfigurationRecord::Action::Verify:
        return tr("Verification");
    case ConfigurationRecord::Action::Start:
        return tr("Start");
    case ConfigurationRecord::Action::Begin:
        return tr("Write begun");
    }
    return QString();
}

QString ConfigurationWords::lOutcome(ConfigurationRecord::Outcome outcome) const
{
    switch (outcome) {
    case ConfigurationRecord::Outcome::Succeeded:
        return tr("Succeeded");
    case ConfigurationRecord::Outcome::Failed:
        return tr("Failed");
    case ConfigurationRecord::Outcome::Mismatch:
        return tr("Mismatch");
    case ConfigurationRecord::Outcome::Cancelled:
        return tr("Cancelled");
    }
    return QString();
}

// The maker's names for the two kinds, never translated, as the window shows them.
QString ConfigurationWords::lKind(bool multiuse) const
{
    return multiuse ? QStringLiteral("Multiuse") : QStringLiteral("Single-use");
}

QString ConfigurationWords::lState(int state) const
{
    switch (state) {
    case DeviceState::NotRead:
        return tr("not read");
    case DeviceState::Idle:
        return tr("Idle");
    case DeviceState::Recording:
        return tr("Recording");
    case DeviceState::Done:
        return tr("Done");
    case DeviceState::Finished:
        return tr("Finished");
    }
    return tr("Unknown (%1)").arg(locale.toString(state));
}

QString ConfigurationWords::lTimeSource(const ConfigurationRecord& record) const
{
    if (record.timeSource == ConfigurationRecord::TimeSource::ComputerClock)
        return tr("the computer's clock (no time server was used)");
    QStringList parts { tr("time server %1").arg(lText(record.timeServer)) };
    if (record.timeStratum)
        parts.append(tr("stratum %1").arg(locale.toString(*record.timeStratum)));
    if (record.clockOffsetMs) {
        const qint64 offset = *record.clockOffsetMs;
        if (offset == 0)
            parts.append(tr("the computer's clock was exact"));
        else if (offset > 0)
            parts.append(tr("the computer's clock was %1 ms behind").arg(locale.toString(offset)));
        else
            parts.append(tr("the computer's clock was %1 ms ahead").arg(locale.toString(-offset)));
    }
    return parts.join(QStringLiteral(", "));
}

QString ConfigurationWords::lPassword(const ConfigurationRecord& record) const
{
    if (record.passwordSet)
        return record.passwordChanged ? tr("set (changed)") : tr("set (unchanged)");
    return record.passwordChanged ? tr("removed") : tr("not set");
}

QString ConfigurationWords::lUtcTime(const QDateTime& time) const
{
    if (!time.isValid())
        return tr("(none)");
    return locale.toString(time.toUTC(), DateFormat) + QStringLiteral(" UTC");
}

QString ConfigurationWords::lLocalTime(const QDateTime& time) const
{
    if (!time.isValid())
        return tr("(none)");
    return locale.toString(time.toLocalTime(), DateFormat);
}

QString ConfigurationWords::lWallClock(const QDateTime& time) const
{
    if (!time.isValid())
        return tr("(none)");
    // The digits as the logger's clock shows them, whatever zone the value is labelled with.
    return locale.toString(QDateTime(time.date(), time.time(), Qt::UTC), DateFormat);
}

QString ConfigurationWords::lPeriod(int seconds) const
{
    if (seconds <= 0)
        return tr("none");
    if (seconds % 3600 == 0) {
        const int hours = seconds / 3600;
        return hours == 1 ? tr("1 hour") : tr("%1 hours").arg(locale.toString(hours));
    }
    if (seconds % 60 == 0) {
        const int minutes = seconds / 60;
        return minutes == 1 ? tr("1 minute") : tr("%1 minutes").arg(locale.toString(minutes));
    }
    return seconds == 1 ? tr("1 second") : tr("%1 seconds").arg(locale.toString(seconds));
}

QString ConfigurationWords::lTemperature(float degrees) const
{
    return locale.toString(double(degrees), 'g', 6) + QStringLiteral(" °C");
}

QString ConfigurationWords::lZoneOffset(int seconds) const
{
    const int minutes = qAbs(seconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString ConfigurationWords::lText(const QString& text) const
{
    return text.trimmed().isEmpty() ? tr("(none)") : text;
}

QString ConfigurationWords::allowed(bool allowed) const
{
    return allowed ? tr("allowed") : tr("not allowed");
}

QString ConfigurationWords::yesNo(bool yes) const
{
    return yes ? tr("yes") : tr("no");
}
