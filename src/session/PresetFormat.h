#pragma once

#include "device/DeviceConfiguration.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class PresetStorage;

// What a preset file holds: everything that can be prepared for a logger,
// and which of the optional entries the file had at all. A file without an
// entry leaves that setting as it was, so a preset of an older tool, or one
// written by hand, changes only what it names.
struct PresetRecord
{
    // The measurement setup, button lock, report texts and shipment type, and
    // the policies, password and automatic dates where the file has them.
    // Identity, clock and the other read-only members stay at their defaults.
    // Times and texts are as the file has them: the panels round the periods
    // to whole minutes and clamp them to 1..960 (SetupValueCheck::lShownSeconds),
    // the write cleans the texts (ReportText).
    DeviceConfiguration configuration;
    QString zoneName; // "timezone"; empty when the file names none (the default zone, "GMT")

    bool hasPolicies = false; // "policies" present and a word the logger can hold
    bool hasPassword = false; // "password" present (an empty one removes the password)
    // "startdate_en" / "stopdate_en" present. Then the date is set or cleared
    // by the file; a date that does not parse clears it.
    bool hasStartDate = false;
    bool hasStopDate = false;
};

// The preset keys and their text forms, both ways. Pure functions over a
// key-value store; the window and the command line load and save presets
// through them, so both read a file alike.
//
//   mintemp, maxtemp   degrees, QString::number(value, 'g', 6): "2", "-30", "8.5"
//   samplet, startdl   seconds, decimal
//   sender, recipient, info   text
//   type               " ", "Air", "Land" or "Sea"; any other text loads as " "
//   buttonlock         "1" or "0"; any non-zero number loads as on
//   timezone           a zone name of the time manager's table
//   policies           decimal word; a value that is no number or wider than
//                      sixteen bits is ignored on load
//   password           text
//   startdate_en, stopdate_en   "1" or "0"
//   startdate, stopdate "hh:mm:ss dd/MM/yyyy", the logger's wall clock, read as
//                      UTC so that a time the computer's zone skips is kept;
//                      written only while the date is set
//
// Numbers that are no numbers load as 0, as a missing key does.
class PresetFormat
{
public:
    static const QString MinTempKey;
    static const QString MaxTempKey;
    static const QString SamplingKey;
    static const QString DelayKey;
    static const QString ZoneKey;
    static const QString SenderKey;
    static const QString RecipientKey;
    static const QString InfoKey;
    static const QString TypeKey;
    static const QString LockKey;
    static const QString PoliciesKey;
    static const QString PasswordKey;
    static const QString StartEnabledKey;
    static const QString StartDateKey;
    static const QString StopEnabledKey;
    static const QString StopDateKey;
    static const QString DateFormat;
    static const QString Extension; // ".vpr"
    static const QStringList ShipmentTypes; // the logger's own words, never translated

    static PresetRecord lFromStore(const PresetStorage& store);
    // Sets the keys the record has; keys it does not have (an unset date, an
    // absent optional entry, a key of a newer tool) keep their value in the store.
    static void lToStore(const PresetRecord& record, PresetStorage* store);

    // What a write of this preset sends to a logger that held `base`: the
    // preset's setup, texts and type, and its optional entries where it has them;
    // the barcode, which no preset holds, stays the base's.
    static DeviceConfiguration lApplied(const PresetRecord& record, const DeviceConfiguration& base);

    // A usable policies word from the file's text.
    static bool lPolicyWord(const QString& text, int* word);
    static QDateTime lDate(const QString& text);
    static QString lDateText(const QDateTime& date);
};
