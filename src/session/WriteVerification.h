#pragma once

#include "device/DeviceConfiguration.h"
#include "device/LoggerFields.h"
#include "session/SessionRecord.h"
#include "time/ClockFunction.h"

#include <QObject>
#include <QString>
#include <QVector>

class VelmoraInterface;

// Reads a configuration back from the logger and compares every field a write
// of it sends, as it was sent:
//   the range in thousandths of a degree (as "St" truncates them), sampling
//   time, start delay, button lock, the report texts after transliteration and
//   cut (the reply loses blanks at the ends, so those are not compared) and
//   the shipment type; on extended firmware the policies word, the automatic
//   dates (0 for none) and whether the logger accepts the password written
//   ("?"; on a locked logger that is also the unlock that lets the rest be
//   read); where the clock was sent, the zone offset (extended firmware) and
//   the clock, which must read within ClockToleranceSecs of the clock sent
//   plus the zone sent, carried forward to the moment it is read.
// A field the logger gives no way to read back is listed as not checked
// (Check::checked false), neither a match nor a mismatch: the password when
// none was written, as only a wrong password has a defined answer to "?".
// One exchange per field; nothing is written. A field that differs is named
// with the value wanted and the value found; a query that fails ends the
// comparison, which is then no success either.
class WriteVerification : public QObject
{
    Q_OBJECT

public:
    static constexpr int ClockToleranceSecs = 2;

    // In the order they are read back (the table of the fields).
    using Field = LoggerFields::Check;

    enum class Result
    {
        Matches,
        Mismatch, // every field was read, and at least one differs; or the password did not unlock
        Failed, // a query failed: failedField
        Disconnected, // the port hung up on the way
    };
    Q_ENUM(Result)

    struct Check
    {
        Field field = Field::None;
        QString wanted;
        QString found;
        bool matches = false;
        // False: the logger gives no way to read this field back, so it is
        // neither a match nor a mismatch (matches is then false too).
        bool checked = true;
    };

    struct Outcome
    {
        Result result = Result::Failed;
        QVector<Check> checks; // in the order they were read
        Field failedField = Field::None;
        // The logger is locked and refused the password written: nothing else could be read.
        bool lockedOut = false;

        // Fields read back and found different; never one that could not be checked.
        QVector<Check> lMismatches() const;
        QVector<Check> lUnchecked() const;
        int lCheckedCount() const;
        // As the records list them.
        QVector<SessionRecord::FieldCheck> lFieldChecks() const;
    };

    // `sent`: the configuration as the write sent it (texts cleaned, clock as
    // sent, see lSetClockSent). `clock`: the session's clock.
    WriteVerification(
        VelmoraInterface& link, const DeviceConfiguration& sent, const ClockFunction& clock, QObject* parent = nullptr);

    // The clock the write sent and when, by `clock`; without it the clock and
    // the zone offset are not compared.
    void lSetClockSent(const QDateTime& sentClock, qint64 sentAtMs);
    // How many fields lRun() reads (for progress).
    int lFieldCount() const;
    Outcome lRun();

    // A stable name for the records ("samplingTime", "sender"...): the table's.
    static QString lKey(Field field);
    // The field as the user knows it, translated.
    static QString lName(Field field);

signals:
    void sProgress(int step, int total);

private:
    QVector<Field> fields() const;
    bool checksPasswordByUnlock() const;
    bool check(Field field, Outcome* outcome);
    bool checkPassword(Outcome* outcome);
    void add(Outcome* outcome, Field field, const QString& wanted, const QString& found);

    VelmoraInterface& link;
    const DeviceConfiguration sent;
    ClockFunction clock;
    QDateTime sentClock;
    qint64 sentAtMs = 0;
    bool clockSent = false;
    int step = 0;
};
