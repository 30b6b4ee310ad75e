/*
 * Queries the logger field by field and turns the wanted and the found value into text with the
 * same helper, so that equal texts are the match; the clock is compared as a number instead,
 * within a tolerance. lRun() gets the list from fields(), unlocks a locked logger first, then
 * hands each field to check(), which appends to the one Outcome passed along. A false return from
 * check() or checkPassword() means that the query failed and ends the run; a mismatch does not.
 * lSetClockSent() has to come before lRun(), as it decides whether the clock is on the list.
 */
#include "session/WriteVerification.h"

#include "device/ReportText.h"
#include "device/VelmoraInterface.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <cmath>
#include <optional>

namespace {
const QString WallClockFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// Three decimals show every thousandth, so two different values never give the same text: -12345
// becomes "-12.345 °C".
QString degrees(qint64 thousandths)
{
    return QString::number(double(thousandths) / 1000.0, 'f', 3) + QStringLiteral(" \u00b0C");
}

QString seconds(qint64 value)
{
    return QString::number(value) + QStringLiteral(" s");
}

// The sign is written separately and the amount passed without it, so zero reads "+0 s" and -1800
// reads "-1800 s".
QString offset(int value)
{
    return (value < 0 ? QStringLiteral("-") : QStringLiteral("+")) + seconds(qAbs(value));
}

// Decimal and at least four hexadecimal digits: 18 gives "18 (0x0012)".
QString word(int policies)
{
    return QStringLiteral("%1 (0x%2)").arg(policies).arg(policies, 4, 16, QLatin1Char('0'));
}

// A date that is not enabled and one that is invalid both read "none", so a date switched off
// matches a logger that reports none, whatever value is left in `when`.
QString date(bool set, const QDateTime& when)
{
    return set && when.isValid() ? when.toUTC().toString(WallClockFormat) : QStringLiteral("none");
}

// The logger's clock reading is its wall clock: the true time plus its zone
// offset. Where the logger keeps a zone, the zone is named with the reading.
QString clockText(qint64 wallClockSecs, std::optional<int> zoneOffsetSecs)
{
    // Formatted as UTC so that the computer's own zone does not shift the reading. The offset is
    // already part of wallClockSecs and only labels the text: 19800 is 330 minutes, named
    // "UTC+05:30".
    QString text = QDateTime::fromSecsSinceEpoch(wallClockSecs, Qt::UTC).toString(WallClockFormat);
    if (zoneOffsetSecs) {
        const int minutes = qAbs(*zoneOffsetSecs) / 60;
        text += QStringLiteral(" (UTC%1%2:%3)")
                    .arg(*zoneOffsetSecs < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                    .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                    .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return text;
}

// As the link reads a bound: a "-" anywhere makes it negative.
bool thousandthsIn(const QString& field, qint64* value)
{
    // The field already counts thousandths, so nothing is scaled: "-5000" gives -5000. An empty
    // field or one that is no number returns false and leaves *value untouched.
    const bool negative = field.contains(QLatin1Char('-'));
    QString digits = field;
    digits.remove(QLatin1Char('-'));
    bool ok = false;
    const double number = digits.toDouble(&ok);
    if (!ok)
        return false;
    *value = std::llround(negative ? -number : number);
    return true;
}

struct TextField
{
    WriteVerification::Field field;
    int slot;
};

// Pairs each text field with the slot it is read from. A new text field needs a row here as well
// as a case in check(), or slotOf() gives -1 for it.
const TextField TextFields[] = {
    { WriteVerification::Field::SenderText, DeviceConfiguration::SenderSlot },
    { WriteVerification::Field::RecipientText, DeviceConfiguration::RecipientSlot },
    { WriteVerification::Field::InformationText, DeviceConfiguration::InformationSlot },
    { WriteVerification::Field::BarcodeText, DeviceConfiguration::BarcodeSlot },
    { WriteVerification::Field::ShipmentType, DeviceConfiguration::ShipmentTypeSlot },
};

int slotOf(WriteVerification::Field field)
{
    for (const TextField& text : TextFields) {
        if (text.field == field)
            return text.slot;
    }
    return -1;
}
}

QVector<WriteVerification::Check> WriteVerification::Outcome::lMismatches() const
{
    QVector<Check> mismatches;
    for (const Check& check : checks) {
        if (check.checked && !check.matches)
            mismatches.append(check);
    }
    return mismatches;
}

QVector<WriteVerification::Check> WriteVerification::Outcome::lUnchecked() const
{
    QVector<Check> unchecked;
    for (const Check& check : checks) {
        if (!check.checked)
            unchecked.append(check);
    }
    return unchecked;
}

int WriteVerification::Outcome::lCheckedCount() const
{
    // Counts compared values, not exchanges: the temperature range adds two checks for one query,
    // so this can exceed lFieldCount().
    return int(checks.size() - lUnchecked().size());
}

QVector<SessionRecord::FieldCheck> WriteVerification::Outcome::lFieldChecks() const
{
    QVector<SessionRecord::FieldCheck> list;
    for (const Check& check : checks)
        list.append({ lKey(check.field), check.wanted, check.found, check.matches, check.checked });
    return list;
}

// The configuration is copied, so later edits by the caller do not alter what is compared, but the
// link is a reference and has to outlive this object. An empty clock function is replaced by the
// system clock.
WriteVerification::WriteVerification(
    VelmoraInterface& link, const DeviceConfiguration& sent, const ClockFunction& clock, QObject* parent)
    : QObject(parent)
    , link(link)
    , sent(sent)
    , clock(clock ? clock : ClockFunction(systemClockMSecs))
{
}

void WriteVerification::lSetClockSent(const QDateTime& clockValue, qint64 atMs)
{
    // atMs has to come from the same clock as the one given to the constructor, since check()
    // subtracts the two. An invalid time takes the clock and the zone offset off the list.
    sentClock = clockValue;
    sentAtMs = atMs;
    clockSent = clockValue.isValid();
}

QVector<WriteVerification::Field> WriteVerification::fields() const
{
    // One query per field, the range's two bounds in one; the zone and the
    // clock only where the clock was sent.
    return LoggerFields::lCheckQueries(link.lIsExtendedFirmware(), clockSent);
}

bool WriteVerification::checksPasswordByUnlock() const
{
    // Only a wrong password has a defined answer to "?": anything but "ok".
    // What a logger without a password answers to "?" alone is its own
    // affair, so an empty password cannot be checked that way.
    return !sent.password.isEmpty();
}

int WriteVerification::lFieldCount() const
{
    return fields().size();
}

WriteVerification::Outcome WriteVerification::lRun()
{
    Outcome outcome;
    // Starts the progress again, so one object can run more than once.
    step = 0;
    const QVector<Field> list = fields();
    // A locked logger answers nothing but its unlock: the password comes first.
    bool locked = false;
    // The lock state is asked only on extended firmware. If that query fails, the run still goes
    // on to the fields, where a logger that does not answer ends it.
    if (link.lIsExtendedFirmware() && link.lGetLockState(&locked) && locked) {
        if (!checksPasswordByUnlock()) {
            // Locked although no password was written: nothing can be read.
            outcome.result = Result::Failed;
            outcome.failedField = Field::Password;
            return outcome;
        }
        if (!checkPassword(&outcome))
            return outcome;
        // A refused password still returns true above, as the logger did answer; the refusal shows
        // only in the check just appended, which is therefore the last one.
        if (!outcome.checks.constLast().matches) {
            outcome.result = Result::Mismatch;
            outcome.lockedOut = true;
            return outcome;
        }
    }
    for (const Field field : list) {
        // The unlock has already checked the password and counted its step; doing it again would
        // repeat the exchange and push the progress past its total.
        if (field == Field::Password && locked)
            continue;
        // The checks made before the failure stay in the outcome, along with the failed field.
        if (!check(field, &outcome))
            return outcome;
    }
    // Unchecked entries are no mismatches, so a run with no password written can still end as
    // Matches.
    outcome.result = outcome.lMismatches().isEmpty() ? Result::Matches : Result::Mismatch;
    return outcome;
}

// Compares the texts, so both have to come from the same formatter; a difference in notation alone
// would count as a mismatch.
void WriteVerification::add(Outcome* outcome, Field field, const QString& wanted, const QString& found)
{
    outcome->checks.append({ field, wanted, found, wanted == found });
}

bool WriteVerification::checkPassword(Outcome* outcome)
{
    if (!checksPasswordByUnlock()) {
        // Listed with both `matches` and `checked` false, so it appears in lUnchecked() and not in
        // lMismatches(). It takes a step all the same, because fields() may list the password
        // whether or not one was written.
        outcome->checks.append({ Field::Password, QStringLiteral("none"), QString(), false, false });
        emit sProgress(++step, lFieldCount());
        return true;
    }
    bool accepted = false;
    // The return value tells whether there was an answer, `accepted` what it was. Only a missing
    // answer fails the run; a refusal becomes an ordinary mismatch of "accepted" against
    // "refused".
    if (!link.lUnlock(sent.password, &accepted)) {
        outcome->result = link.lHasHungUp() ? Result::Disconnected : Result::Failed;
        outcome->failedField = Field::Password;
        return false;
    }
    add(outcome, Field::Password, QStringLiteral("accepted"),
        accepted ? QStringLiteral("accepted") : QStringLiteral("refused"));
    emit sProgress(++step, lFieldCount());
    return true;
}

bool WriteVerification::check(Field field, Outcome* outcome)
{
    if (field == Field::Password)
        return checkPassword(outcome);
    bool answered = false;
    switch (field) {
    // One exchange yields two checks, the maximum being added here under its own field. The reply
    // text is taken straight after the query, before another exchange can take place.
    case Field::MinTemperature: {
        answered = link.lGetTempRange();
        const QStringList bounds = link.lReplyBuffer().split(QLatin1Char(','));
        qint64 wantedMin = 0;
        qint64 wantedMax = 0;
        qint64 foundMin = 0;
        qint64 foundMax = 0;
        VelmoraInterface::lTemperatureThousandths(sent.minTemperature, &wantedMin);
        VelmoraInterface::lTemperatureThousandths(sent.maxTemperature, &wantedMax);
        // A reply that is not exactly two numbers counts as a failed query, not as a mismatch, so
        // no invented value is shown as found. "-5000,8000" reads as -5.000 and 8.000 °C.
        if (!answered || bounds.size() != 2 || !thousandthsIn(bounds.at(0), &foundMin)
            || !thousandthsIn(bounds.at(1), &foundMax)) {
            answered = false;
            break;
        }
        add(outcome, Field::MinTemperature, degrees(wantedMin), degrees(foundMin));
        add(outcome, Field::MaxTemperature, degrees(wantedMax), degrees(foundMax));
        break;
    }
    case Field::SamplingTime:
    case Field::StartDelay: {
        int value = 0;
        const bool sampling = field == Field::SamplingTime;
        answered = sampling ? link.lGetSamplingTime(&value) : link.lGetStartDelay(&value);
        if (answered)
            add(outcome, field, seconds(sampling ? sent.samplingTime : sent.startDelay), seconds(value));
        break;
    }
    case Field::ButtonLock: {
        bool lock = false;
        answered = link.lGetButtonLock(&lock);
        if (answered)
            add(outcome, field, onOff(sent.buttonLock), onOff(lock));
        break;
    }
    case Field::SenderText:
    case Field::RecipientText:
    case Field::InformationText:
    case Field::BarcodeText:
    case Field::ShipmentType: {
        const int slot = slotOf(field);
        QString text;
        answered = link.lGetTextField(slot, &text);
        // Both sides are trimmed because the reply loses blanks at the ends; blanks inside the
        // text still have to agree.
        if (answered)
            add(outcome, field, ReportText::lAsSent(slot, sent.lReportText(slot)).trimmed(), text.trimmed());
        break;
    }
    case Field::Policies: {
        int policies = 0;
        answered = link.lGetPolicies(&policies);
        // The word is compared as a whole, so one differing bit is a mismatch; the hexadecimal
        // form helps to find it.
        if (answered)
            add(outcome, field, word(sent.policies), word(policies));
        break;
    }
    case Field::TimeZoneOffset: {
        int zone = 0;
        answered = link.lGetTimeZoneOffset(&zone);
        if (answered)
            add(outcome, field, offset(sent.timeZoneOffset), offset(zone));
        break;
    }
    case Field::StartDate:
    case Field::StopDate: {
        bool set = false;
        QDateTime when;
        const bool start = field == Field::StartDate;
        answered = start ? link.lGetStartTimestamp(&set, &when) : link.lGetStopTimestamp(&set, &when);
        if (answered)
            add(outcome, field, start ? date(sent.startEnabled, sent.startDate) : date(sent.stopEnabled, sent.stopDate),
                date(set, when));
        break;
    }
    case Field::Clock: {
        QDateTime found;
        answered = link.lGetDeviceTime(&found);
        if (answered) {
            // "u" took the true time; "g" reads the wall clock, which on a
            // logger that keeps a zone is that time plus the zone sent. The
            // clock sent, so read, is carried forward to this moment.
            const std::optional<int> zone
                = link.lIsExtendedFirmware() ? std::optional<int>(sent.timeZoneOffset) : std::nullopt;
            // Taken after the reply, so the time of the exchange is included. For a clock of 1000
            // s sent at 5000 ms, zone 3600 and now 12500 ms, the wanted value is 1000 + 3600 + 7 =
            // 4607; the division drops the half second. Without a zone it is 1007.
            const qint64 wantedSecs = sentClock.toSecsSinceEpoch() + zone.value_or(0) + (clock() - sentAtMs) / 1000;
            const qint64 foundSecs = found.toSecsSinceEpoch();
            // Appended directly because add() would demand equal texts. With 4607 wanted, 4605 to
            // 4609 match, so a match may show two different readings.
            outcome->checks.append({ field, clockText(wantedSecs, zone), clockText(foundSecs, zone),
                qAbs(foundSecs - wantedSecs) <= ClockToleranceSecs });
        }
        break;
    }
    // Nothing to ask: the maximum comes with the minimum and the password was handled before the
    // switch. Naming these values instead of using a default lets a compiler warn when a new field
    // has no case.
    case Field::MaxTemperature:
    case Field::Password:
    case Field::None:
        answered = true;
        break;
    }
    if (!answered) {
        // Asked only after a failure, to tell a lost port from a logger that is still connected
        // but gave no usable answer.
        outcome->result = link.lHasHungUp() ? Result::Disconnected : Result::Failed;
        outcome->failedField = field;
        return false;
    }
    // Sent after the field's checks are appended; a slot connected directly runs before the next
    // query starts.
    emit sProgress(++step, lFieldCount());
    return true;
}

QString WriteVerification::lKey(Field field)
{
    // Goes into records, so it is not translated, unlike lName().
    return LoggerFields::lCheckKey(field);
}

QString WriteVerification::lName(Field field)
{
    // Translated at each call, so the names follow the language in use at that moment. None gives
    // an empty text.
    switch (field) {
    case Field::MinTemperature:
        return tr("Minimum temperature");
    case Field::MaxTemperature:
        return tr("Maximum temperature");
    case Field::SamplingTime:
        return tr("Sampling time");
    case Field::StartDelay:
        return tr("Start delay");
    case Field::ButtonLock:
        return tr("Button lock");
    case Field::SenderText:
        return tr("Sender");
    case Field::RecipientText:
        return tr("Recipient");
    case Field::InformationText:
        return tr("Information");
    case Field::BarcodeText:
        return tr("Barcode");
    case Field::ShipmentType:
        return tr("Shipment type");
    case Field::Policies:
        return tr("Security and START/STOP policies");
    case Field::TimeZoneOffset:
        return tr("Time zone");
    case Field::StartDate:
        return tr("Automatic START");
    case Field::StopDate:
        return tr("Automatic STOP");
    case Field::Password:
        return tr("Password");
    case Field::Clock:
        return tr("Clock");
    case Field::None:
        break;
    }
    return QString();
}
