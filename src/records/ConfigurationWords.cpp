/*
 * Puts a configuration record into translated words laid out by the locale, for people to read.
 * One configuration becomes an ordered list of fields, each with a key, a name, a value and the
 * key of the check that verifies it. The lists of the before and after configurations are merged
 * by field key into rows, and the read-back checks are then laid on the rows by check key. The
 * summary is counted from those same rows. The methods are const and share the locale given at
 * construction; a check value that does not have the expected form is passed on as it stands.
 */
#include "records/ConfigurationWords.h"

#include "device/DeviceState.h"
#include "device/LoggerFields.h"
#include "device/PolicyWords.h"
#include "session/WriteVerification.h"

#include <QHash>
#include <QMetaEnum>
#include <QRegularExpression>

#include <cmath>

namespace {
// As the window shows dates: the locale gives the month's name.
const QString DateFormat = QStringLiteral("hh:mm:ss dd/MMM/yyyy");

// Gives the first row with the key, or -1 when there is none, which lRows takes as the sign to
// insert one.
int indexOfKey(const QVector<ConfigurationWords::Row>& rows, const QString& key)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).key == key)
            return i;
    }
    return -1;
}

QString checkKey(WriteVerification::Field field)
{
    return WriteVerification::lKey(field);
}

// The policies word as the check writes it: "263 (0x0107)".
bool policyWordIn(const QString& text, int* word)
{
    // Only the decimal number is used; the hexadecimal part must be there but is not compared with
    // it. The digits may carry no group separators, so text made by policyWord, which follows the
    // locale, cannot be relied on to parse here.
    static const QRegularExpression form(QStringLiteral("^(\\d+) \\(0x[0-9a-fA-F]+\\)$"));
    const QRegularExpressionMatch match = form.match(text);
    bool ok = false;
    if (match.hasMatch())
        *word = match.captured(1).toInt(&ok);
    // Without a match the word is left alone, but a number too large for int sets it to 0 and
    // still returns false. Callers must go by the result, not by the word.
    return ok;
}

// A wall clock as the check writes it. Read as digits, not in this
// computer's zone, where a spring-forward hour would not exist.
QDateTime wallClockIn(const QString& text)
{
    // Exactly one space may separate date and time: a second one gives a third part and thus an
    // invalid result.
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 2)
        return QDateTime();
    const QDate date = QDate::fromString(parts.at(0), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(parts.at(1), QStringLiteral("hh:mm:ss"));
    // UTC is only a label that has no missing hours. lWallClock later takes the digits and ignores
    // the label.
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}
}

ConfigurationWords::ConfigurationWords(const QLocale& locale)
    : locale(locale)
{
}

// The order of the calls below is the order of the rows, and the keys are what lRows uses to pair
// before with after, so a key must stay unique within the list.
QVector<ConfigurationWords::Field> ConfigurationWords::lFields(const DeviceConfiguration& configuration) const
{
    using Check = WriteVerification::Field;
    // The firmware decides which settings exist: the zone row and all that follows the shipment
    // type appear only for extended firmware.
    const bool extended = configuration.lIsExtendedFirmware();
    QVector<Field> fields;
    // Each setting names the check that verifies it by the key the session
    // records it under, so that its read-back result lands on its own row.
    const auto add = [&fields](const char* key, Check check, const QString& name, const QString& value) {
        fields.append({ QLatin1String(key), checkKey(check), name, value });
    };
    add("deviceName", Check::None, tr("Device name"), lText(configuration.deviceName));
    add("firmware", Check::None, tr("Firmware"), lText(configuration.lDisplayedFirmwareVersion()));
    add("hardwareRevision", Check::None, tr("Hardware revision"), lText(configuration.hardwareRevision));
    add("serial", Check::None, tr("Serial number"), lText(configuration.serialNumber));
    add("kind", Check::None, tr("Type"), lKind(configuration.multiuse));
    add("deviceTime", Check::Clock, tr("Clock of the logger"), lWallClock(configuration.deviceTime));
    if (extended) {
        add("timeZoneOffset", Check::TimeZoneOffset, tr("Time zone of the logger"),
            lZoneOffset(configuration.timeZoneOffset));
    }
    add("samplingTime", Check::SamplingTime, tr("Sampling time"), lPeriod(configuration.samplingTime));
    add("startDelay", Check::StartDelay, tr("Start delay"), lPeriod(configuration.startDelay));
    // One query reads the range back, but each bound has a check of its own.
    add("minTemperature", Check::MinTemperature, tr("Minimum temperature"), lTemperature(configuration.minTemperature));
    add("maxTemperature", Check::MaxTemperature, tr("Maximum temperature"), lTemperature(configuration.maxTemperature));
    add("buttonLock", Check::ButtonLock, tr("Button lock"), configuration.buttonLock ? tr("on") : tr("off"));
    add("senderText", Check::SenderText, tr("Sender"),
        lText(configuration.lReportText(DeviceConfiguration::SenderSlot)));
    add("recipientText", Check::RecipientText, tr("Recipient"),
        lText(configuration.lReportText(DeviceConfiguration::RecipientSlot)));
    add("informationText", Check::InformationText, tr("Information"),
        lText(configuration.lReportText(DeviceConfiguration::InformationSlot)));
    add("barcodeText", Check::BarcodeText, tr("Barcode"),
        lText(configuration.lReportText(DeviceConfiguration::BarcodeSlot)));
    // The logger keeps the shipment type's word itself, so it stays as it is.
    add("shipmentType", Check::ShipmentType, tr("Shipment type"),
        lText(configuration.lReportText(DeviceConfiguration::ShipmentTypeSlot).trimmed()));
    // Two configurations with different firmware therefore give lists of different length, and
    // lRows must cope with a setting known on one side only.
    if (!extended)
        return fields;
    addPolicies(configuration, &fields);
    // The enabled flag decides, not the date: a date left in a disabled start is not shown.
    // lCheckValue turns a check's "none" into the same "off", so that both columns use one word.
    add("startDate", Check::StartDate, tr("Automatic START"),
        configuration.startEnabled ? lWallClock(configuration.startDate) : tr("off"));
    add("stopDate", Check::StopDate, tr("Automatic STOP"),
        configuration.stopEnabled ? lWallClock(configuration.stopDate) : tr("off"));
    if (configuration.multiuse) {
        add("lastReset", Check::None, tr("Last reset"),
            configuration.lastReset.isValid() ? lUtcTime(configuration.lastReset) : tr("(none)"));
    }
    add("lowBattery", Check::None, tr("Battery"), configuration.lowBattery ? tr("low") : tr("good"));
    return fields;
}

// All rows added here carry the same check key, so a single check of the policies word lands on
// each of them.
void ConfigurationWords::addPolicies(const DeviceConfiguration& configuration, QVector<Field>* fields) const
{
    const int word = configuration.policies;
    const QString check = checkKey(WriteVerification::Field::Policies);
    // Each policy in the words every part of the tool calls it by.
    for (const PolicyWords::Row& policy : PolicyWords::lRows(word, configuration.multiuse))
        fields->append({ policy.key, check, policy.name, policy.value });
    // The key has no dot after "policies", so placeCheck does not split this row by policy: it
    // keeps the result for the whole word.
    fields->append({ QStringLiteral("policies"), check, tr("Policies word"), policyWord(word) });
}

QString ConfigurationWords::policyWord(int word) const
{
    // The decimal follows the locale, the hexadecimal is padded to four digits: 263 gives "263
    // (0x0107)", and 1234 gives "1,234 (0x04d2)" where the comma groups thousands.
    return QStringLiteral("%1 (0x%2)").arg(locale.toString(word)).arg(word, 4, 16, QLatin1Char('0'));
}

// What one of the policy rows says of a policies word.
QString ConfigurationWords::policyValue(int word, bool multiuse, const QString& key) const
{
    // A throwaway configuration with just the word and the kind goes through addPolicies, so the
    // words are the same as those in the rows. An empty string comes back when the kind of logger
    // has no policy with that key.
    DeviceConfiguration configuration;
    configuration.policies = word;
    configuration.multiuse = multiuse;
    QVector<Field> fields;
    addPolicies(configuration, &fields);
    for (const Field& field : fields) {
        if (field.key == key)
            return field.value;
    }
    return QString();
}

// Works in a fixed order: the after fields, the before fields merged in, the password, the changed
// marks, the clock, and last the checks. Later steps look rows up by key and so need the earlier
// ones done.
QVector<ConfigurationWords::Row> ConfigurationWords::lRows(const ConfigurationRecord& record) const
{
    // A configuration the record lacks counts as an empty list, so a record with neither still
    // yields rows for its checks.
    const QVector<Field> after = record.after ? lFields(*record.after) : QVector<Field>();
    const QVector<Field> before = record.before ? lFields(*record.before) : QVector<Field>();
    QVector<Row> rows;
    // Remembers the check key of each row by the row's key while the rows are built, for laying
    // the checks on them below.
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
            // The field before this one is sure to have a row, as the previous pass found or
            // inserted it. With after holding A, C and before holding A, B, C, B is missing, A
            // stands at 0, and B goes in at 1.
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
    // The password is no field of the configuration, so its row comes from the record's flags. It
    // has no before value and is not marked by the comparison below; the words of lPassword tell
    // whether it changed.
    if (record.after) {
        Row password;
        password.key = QStringLiteral("password");
        password.name = tr("Password");
        password.after = lPassword(record);
        password.hasAfter = true;
        rows.append(password);
        checkOf.insert(password.key, checkKey(WriteVerification::Field::Password));
    }
    // A setting known on one side only is not a change, as there is nothing to compare it with.
    for (Row& row : rows)
        row.changed = row.hasBefore && row.hasAfter && row.before != row.after;
    // The clock always runs on between the read and the write; it changed
    // only when the write set it.
    const int clock = indexOfKey(rows, QStringLiteral("deviceTime"));
    // This must follow the comparison above, whose verdict on the clock it replaces. The words are
    // added to the value only afterwards, so they play no part in the comparison.
    if (clock >= 0 && record.after) {
        rows[clock].changed = record.after->sendClock;
        if (record.after->sendClock)
            rows[clock].after = tr("%1 (set from the reference time)").arg(rows[clock].after);
    }

    // The kind in the written configuration goes first because the policy rows were built with it;
    // the record's own flag serves when there is no after.
    const bool multiuse = record.after ? record.after->multiuse : record.multiuse;
    for (const ConfigurationRecord::FieldCheck& check : record.checks) {
        bool placed = false;
        // The loop goes on after a hit because the policy rows share one check. A second check of
        // the same field overwrites the first one's result on its rows.
        for (Row& row : rows) {
            // A check without a field name is put on no existing row, even where a row's own check
            // key is empty.
            if (check.field.isEmpty() || checkOf.value(row.key) != check.field)
                continue;
            placeCheck(check, multiuse, &row);
            placed = true;
        }
        if (placed)
            continue;
        // A check of a field no row shows: a field of a newer tool, or one
        // the configuration as recorded has no row for.
        Row row;
        // The prefix keeps the key apart from those of the settings. Such a row is not entered in
        // checkOf, so a second check of the same unknown field gets a row of its own.
        row.key = QStringLiteral("check:") + check.field;
        row.name = lCheckName(check.field);
        row.after = lCheckValue(check.field, check.wanted);
        row.hasAfter = true;
        placeCheck(check, multiuse, &row);
        rows.append(row);
    }
    return rows;
}

// Lays one check on one row. The result for the check as a whole is set first and refined only for
// a single policy whose check found a difference.
void ConfigurationWords::placeCheck(const ConfigurationRecord::FieldCheck& check, bool multiuse, Row* row) const
{
    row->hasCheck = true;
    row->checked = check.checked;
    // A field that could not be read back does not count as matching, whatever its matches flag
    // says.
    row->matches = check.checked && check.matches;
    row->verification = lCheckResult(check);
    // One check reads the whole policies word back; each policy's row
    // differs only where its own bits do, and says what the logger holds.
    if (!row->key.startsWith(QLatin1String("policies.")) || !check.checked || check.matches)
        return;
    int wanted = 0;
    int found = 0;
    // When either word cannot be parsed, each policy row keeps the result of the whole word.
    if (!policyWordIn(check.wanted, &wanted) || !policyWordIn(check.found, &found))
        return;
    const QString held = policyValue(found, multiuse, row->key);
    // Compares the words of this one policy, not the numbers. With 263 (0x0107) wanted and 259
    // (0x0103) found, only policies whose words depend on the bit 0x0004 show a difference; the
    // others read back as written.
    row->matches = policyValue(wanted, multiuse, row->key) == held;
    row->verification = row->matches ? tr("read back as written") : tr("read back as %1").arg(held);
}

// Counts rows, not checks: one check of the policies word counts once for each policy row and once
// more for the row of the word itself.
QString ConfigurationWords::lVerificationSummary(const ConfigurationRecord& record) const
{
    if (record.checks.isEmpty())
        return tr("No read-back comparison was recorded.");
    // Counted as the rows show them, so that the sentence and the table agree.
    int checked = 0;
    QStringList differing;
    QStringList unchecked;
    for (const Row& row : lRows(record)) {
        if (!row.hasCheck)
            continue;
        // Uncheckable settings stay out of both numbers and are listed in a sentence of their own
        // at the end.
        if (!row.checked) {
            unchecked.append(row.name);
            continue;
        }
        ++checked;
        if (!row.matches)
            differing.append(row.name);
    }
    // The case of no checked row must come first, because an empty list of differences would
    // otherwise read as "All 0 checked settings".
    QString summary;
    if (checked == 0)
        summary = tr("No setting could be checked by read-back.");
    else if (differing.isEmpty())
        summary = tr("All %1 checked settings read back as written.").arg(locale.toString(checked));
    else
        summary = tr("%1 of %2 checked settings read back differently: %3.")
                      .arg(locale.toString(differing.size()), locale.toString(checked),
                          differing.join(QStringLiteral(", ")));
    if (!unchecked.isEmpty())
        summary += QLatin1Char(' ') + tr("Not checkable by read-back: %1.").arg(unchecked.join(QStringLiteral(", ")));
    return summary;
}

// The fields of a logger with every setting.
QVector<ConfigurationWords::Field> ConfigurationWords::everyField() const
{
    // Only the keys and names of this made-up configuration matter, not its values. The firmware
    // must be one that lIsExtendedFirmware accepts, or lFields would stop before the policies, and
    // multiuse is needed for the row of the last reset.
    DeviceConfiguration every;
    every.firmwareVersion = QStringLiteral("1.2.0");
    every.multiuse = true;
    return lFields(every);
}

// Goes from the special names to the rows and then to the read-back's own names. An unknown key
// comes back unchanged, which lStepName uses to tell that no name was found.
QString ConfigurationWords::lCheckName(const QString& field) const
{
    // Has to come before the search of the rows, which would give the name of the first single
    // policy instead of one for the whole word.
    if (field == checkKey(WriteVerification::Field::Policies))
        return tr("Policies");
    if (field == checkKey(WriteVerification::Field::Password))
        return tr("Password");
    for (const Field& known : everyField()) {
        if (known.check == field)
            return known.name;
    }
    // A field the read-back knows but no setting here shows has its name there.
    const QMetaEnum checks = QMetaEnum::fromType<WriteVerification::Field>();
    for (int i = 0; i < checks.keyCount(); ++i) {
        const auto check = WriteVerification::Field(checks.value(i));
        if (check != WriteVerification::Field::None && checkKey(check) == field)
            return WriteVerification::lName(check);
    }
    return field;
}

QString ConfigurationWords::lCheckResult(const ConfigurationRecord::FieldCheck& check) const
{
    if (!check.checked)
        return tr("not checkable by read-back");
    if (check.matches)
        return tr("read back as written");
    // An empty value found is shown as "(none)", so the sentence does not break off after "as".
    return tr("read back as %1").arg(lText(lCheckValue(check.field, check.found)));
}

// The form of a check's values is its field's rule in the field table, so a
// field added there is put in words as its rule says.
QString ConfigurationWords::lCheckValue(const QString& field, const QString& value) const
{
    using Rule = LoggerFields::Rule;
    // Stays None for a field that is not in the table, and the value is then returned untouched.
    Rule rule = Rule::None;
    for (const LoggerFields::Row& row : LoggerFields::lRows()) {
        // A row of the table may have no check key, so the pointer is tested before it is
        // compared.
        if (row.checkKey && field == QLatin1String(row.checkKey))
            rule = row.rule;
    }
    switch (rule) {
    case Rule::Thousandths: {
        // Three decimals, "." for the point, whatever the language.
        static const QRegularExpression form(QStringLiteral("^(-?\\d+)\\.(\\d{3}) \u00b0C$"));
        const QRegularExpressionMatch match = form.match(value);
        bool whole = false;
        bool fraction = false;
        if (match.hasMatch()) {
            const qint64 degrees = match.captured(1).toLongLong(&whole);
            const qint64 thousandths = match.captured(2).toLongLong(&fraction);
            if (whole && fraction) {
                // The sign is taken from the text because the whole degrees lose it at zero:
                // "-0.500 °C" gives degrees 0 and thousandths 500, and only the minus sign in the
                // text makes it -500, shown as -0.5 °C.
                const bool negative = match.captured(1).startsWith(QLatin1Char('-'));
                return lTemperatureThousandths(degrees * 1000 + (negative ? -thousandths : thousandths));
            }
        }
        return value;
    }
    case Rule::Seconds:
    case Rule::SignedSeconds: {
        const bool zone = rule == Rule::SignedSeconds;
        // A zone offset always carries its sign, a period never.
        static const QRegularExpression period(QStringLiteral("^(\\d+) s$"));
        static const QRegularExpression offset(QStringLiteral("^([+-]\\d+) s$"));
        // "3600 s" as a period becomes "1 hour", and "+7200 s" as an offset becomes "UTC+02:00". A
        // text of the wrong form, or a number beyond int, is returned as it stands.
        const QRegularExpressionMatch match = (zone ? offset : period).match(value);
        bool ok = false;
        const int seconds = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
        if (!ok)
            return value;
        return zone ? lZoneOffset(seconds) : lPeriod(seconds);
    }
    case Rule::PolicyWord: {
        int word = 0;
        return policyWordIn(value, &word) ? policyWord(word) : value;
    }
    case Rule::WallClock: {
        if (value == QLatin1String("none"))
            return tr("off");
        const QDateTime when = wallClockIn(value);
        return when.isValid() ? lWallClock(when) : value;
    }
    case Rule::ClockWithZone: {
        // The logger's wall clock, with the zone where the logger keeps one.
        static const QRegularExpression form(
            QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d)( \\(UTC[+-]\\d\\d:\\d\\d\\))?$"));
        const QRegularExpressionMatch match = form.match(value);
        const QDateTime when = match.hasMatch() ? wallClockIn(match.captured(1)) : QDateTime();
        // The zone is only appended, with its leading space, and does not shift the time. It is
        // empty when the text has none.
        return when.isValid() ? lWallClock(when) + match.captured(2) : value;
    }
    case Rule::OnOff:
        // The record holds fixed English words whatever the language, so they are compared
        // untranslated and translated only here.
        if (value == QLatin1String("on"))
            return tr("on");
        if (value == QLatin1String("off"))
            return tr("off");
        return value;
    case Rule::Unlock:
        if (value == QLatin1String("accepted"))
            return tr("accepted");
        if (value == QLatin1String("refused"))
            return tr("refused");
        return value;
    case Rule::Text: // compared as the logger holds them
    case Rule::None: // a field of a newer tool: as it stands
        break;
    }
    return value;
}

// Names a step of a write, trying its check name first and then the key of a setting.
QString ConfigurationWords::lStepName(const QString& step) const
{
    if (step == QLatin1String("tempRange"))
        return tr("Temperature range");
    if (step == QLatin1String("commit"))
        return tr("Commit of the texts");
    // The other steps are named as the read-back names the field, or else
    // by the setting they send.
    const QString checked = lCheckName(step);
    // An unchanged key means that lCheckName knows no name, so the search goes on among the
    // settings' own keys.
    if (checked != step)
        return checked;
    for (const Field& known : everyField()) {
        if (known.key == step)
            return known.name;
    }
    return step;
}

// Tells how far an unfinished write got: the steps the logger took, then where and why it stopped.
// Empty when the record holds no progress.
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
    // Without a failed step the write ended between two commands, so there is no command or answer
    // to report.
    if (progress.failedStep.isEmpty())
        return text + QLatin1Char(' ') + tr("The write was stopped after that.");
    QString where = lStepName(progress.failedStep);
    // Both values go in with one call of arg, which fills the places in a single pass. A "%1" or
    // "%2" inside a command or an answer is thus left as text; chained calls would replace it. The
    // same holds for the refusal below.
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
    // Reached only by a value outside the enumeration, which has no word.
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
    // The state is a plain number from the logger, so a code without a name is shown as its number
    // instead of being dropped.
    return tr("Unknown (%1)").arg(locale.toString(state));
}

QString ConfigurationWords::lTimeSource(const ConfigurationRecord& record) const
{
    // For the computer clock the server, stratum and offset are not looked at.
    if (record.timeSource == ConfigurationRecord::TimeSource::ComputerClock)
        return tr("the computer's clock (no time server was used)");
    QStringList parts { tr("time server %1").arg(lText(record.timeServer)) };
    if (record.timeStratum)
        parts.append(tr("stratum %1").arg(locale.toString(*record.timeStratum)));
    if (record.clockOffsetMs) {
        // The offset is reference time minus computer time: 250 means the computer was 250 ms
        // behind, -250 that it was 250 ms ahead. The sign goes into the wording, so the number
        // shown is positive.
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

// Two flags give four cases; changed without set means that a password was there and is gone.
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

// For times that are the logger's own digits, not an instant to convert: 14:30 labelled two hours
// ahead of UTC is shown as 14:30, not 12:30.
QString ConfigurationWords::lWallClock(const QDateTime& time) const
{
    if (!time.isValid())
        return tr("(none)");
    // The digits as the logger's clock shows them, whatever zone the value is labelled with.
    return locale.toString(QDateTime(time.date(), time.time(), Qt::UTC), DateFormat);
}

QString ConfigurationWords::lZonedTime(const QDateTime& time) const
{
    if (!time.isValid())
        return tr("(none)");
    const QDateTime local = time.toLocalTime();
    // The offset is the one in force at that instant, so daylight saving time is included. The
    // digits have a fixed form that does not follow the chosen locale.
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1Char(' ') + lZoneOffset(local.offsetFromUtc());
}

// Uses the largest unit that divides the period without a rest, so nothing is rounded: 7200 gives
// "2 hours", 5400 gives "90 minutes" and 90 gives "90 seconds". Hours must be tried first, as
// whole hours are whole minutes too.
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
    // Rounding to thousandths removes the error of the float: 2.349 is held only nearly, but 1000
    // times it rounds to 2349.
    const double thousandths = std::round(double(degrees) * 1000.0);
    // Infinite, undefined or huge values must not reach the cast to qint64 below, whose result
    // would be undefined for them.
    if (!std::isfinite(thousandths) || qAbs(thousandths) >= 1e15)
        return locale.toString(double(degrees), 'g', 6) + QStringLiteral(" \u00b0C");
    return lTemperatureThousandths(qint64(thousandths));
}

QString ConfigurationWords::lTemperatureThousandths(qint64 thousandths) const
{
    // As many decimals as the value needs: 2 °C, 2.5 °C, 2.349 °C.
    int decimals = 3;
    // Each trailing zero takes one decimal away: 2500 goes to 250 and 25, leaving one decimal for
    // 2.5 °C. The limit on decimals ends the loop for 0, which stays divisible by 10 for ever.
    for (qint64 rest = qAbs(thousandths); decimals > 0 && rest % 10 == 0; rest /= 10)
        --decimals;
    return locale.toString(double(thousandths) / 1000.0, 'f', decimals) + QStringLiteral(" \u00b0C");
}

QString ConfigurationWords::lZoneOffset(int seconds) const
{
    // The sign is split off first, so that hours and minutes are both worked out from a positive
    // number: -12600 gives 210 minutes and "UTC-03:30". Seconds beyond whole minutes are dropped.
    const int minutes = qAbs(seconds) / 60;
    return QStringLiteral("UTC%1%2:%3")
        .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString ConfigurationWords::lText(const QString& text) const
{
    // Text of nothing but spaces counts as empty; other text keeps its outer spaces.
    return text.trimmed().isEmpty() ? tr("(none)") : text;
}
