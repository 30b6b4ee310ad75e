#pragma once

#include "device/DeviceConfiguration.h"
#include "records/ConfigurationRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

// A configuration record in words for people: what the history window shows,
// what the certificate prints and what a command line writes as text. The
// words come from the installed translation, dates and numbers from the
// locale (month names included), so every place says the same thing the same
// way. All values are plain text; a caller that puts them into markup
// escapes them.
class ConfigurationWords
{
    Q_DECLARE_TR_FUNCTIONS(ConfigurationWords)

public:
    // One setting of a configuration.
    struct Field
    {
        QString key; // stable: lines up two configurations
        // The key of the read-back check that verifies it, as the session
        // records it (WriteVerification::lKey); empty where none does.
        QString check;
        QString name;
        QString value;
    };

    // One line of a record's comparison: the setting as read and as
    // written, and what the read-back found.
    struct Row
    {
        QString key;
        QString name;
        QString before; // empty when the record holds no configuration as read
        QString after; // likewise for the one written
        bool hasBefore = false;
        bool hasAfter = false;
        bool changed = false; // read and written differ
        bool hasCheck = false; // the record holds a read-back check of it
        bool checked = false; // and the check could be made
        bool matches = false;
        QString verification; // the check's result in words, empty without a check
    };

    explicit ConfigurationWords(const QLocale& locale = QLocale());

    // The settings in the order the window shows them; the options of the
    // extended firmware only for a logger that has them.
    QVector<Field> lFields(const DeviceConfiguration& configuration) const;
    // Both configurations of the record side by side, with the read-back
    // checks on the rows they verify: each setting once, with its check on
    // its own row. A check of a field no row shows gets a row of its own.
    QVector<Row> lRows(const ConfigurationRecord& record) const;
    // The read-back as a whole, in one sentence; it counts and names the
    // rows of lRows() that carry a check.
    QString lVerificationSummary(const ConfigurationRecord& record) const;
    QString lCheckResult(const ConfigurationRecord::FieldCheck& check) const;
    // The setting a check's field names, or the field itself when it is none the rows know.
    QString lCheckName(const QString& field) const;
    // A value of a read-back check in words. The records keep them as the
    // check wrote them ("-20.000 °C", "1200 s", "+3600 s"); a value that is
    // not in the form its field gives is shown as it stands.
    QString lCheckValue(const QString& field, const QString& value) const;

    // How far a write got that did not end as sent, in one sentence: the
    // steps the logger acknowledged and the command it stopped at with the
    // logger's answer; empty for a record without it.
    QString lWriteProgress(const ConfigurationRecord& record) const;
    // A write's step (WriteSequence::lKey) as the user knows it.
    QString lStepName(const QString& step) const;

    QString lAction(ConfigurationRecord::Action action) const;
    QString lOutcome(ConfigurationRecord::Outcome outcome) const;
    QString lKind(bool multiuse) const;
    QString lState(int state) const;
    QString lTimeSource(const ConfigurationRecord& record) const;
    QString lPassword(const ConfigurationRecord& record) const;
    // A moment, in UTC, with "UTC" after it.
    QString lUtcTime(const QDateTime& time) const;
    // A moment in this computer's time zone.
    QString lLocalTime(const QDateTime& time) const;
    // A time as the logger's own clock shows it (no zone).
    QString lWallClock(const QDateTime& time) const;
    // A moment in this computer's time zone, as "2026-12-19 17:18 UTC+01:00".
    QString lZonedTime(const QDateTime& time) const;
    QString lPeriod(int seconds) const;
    // To the thousandth of a degree the logger keeps, without trailing zeros.
    QString lTemperature(float degrees) const;
    QString lTemperatureThousandths(qint64 thousandths) const;
    QString lZoneOffset(int seconds) const;
    QString lText(const QString& text) const;

private:
    QVector<Field> everyField() const;
    void addPolicies(const DeviceConfiguration& configuration, QVector<Field>* fields) const;
    QString policyValue(int word, bool multiuse, const QString& key) const;
    QString policyWord(int word) const;
    void placeCheck(const ConfigurationRecord::FieldCheck& check, bool multiuse, Row* row) const;

    QLocale locale;
};
