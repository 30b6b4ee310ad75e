/*
 * Builds sample logger configurations and the records of writing them. configuration() gives the
 * state before a write; write() derives the state after it from an index and lists a matching
 * check for the fields compared. configured() turns that into three records: a write, its
 * verification and the start of recording. Dates and settings are fixed or computed from the
 * arguments, while configured() also draws random uids.
 */
#include "RecordSamples.h"

#include "device/ReportText.h"
#include "session/WriteVerification.h"

#include <QUuid>

DeviceConfiguration RecordSamples::configuration(const QString& serial)
{
    DeviceConfiguration configuration;
    configuration.deviceName = QStringLiteral("Velmora USB");
    configuration.firmwareVersion = QStringLiteral("1.2.0");
    configuration.hardwareRevision = QStringLiteral("C");
    configuration.serialNumber = serial;
    configuration.multiuse = true;
    configuration.deviceTime = QDateTime(QDate(2024, 5, 2), QTime(9, 15, 30), Qt::UTC);
    // write() repeats both limits as literal text in its checks, as it does the button lock, the
    // start and stop dates and the UTC+01:00 offset. A change to one of these here needs the same
    // change there.
    configuration.minTemperature = -20.0f;
    configuration.maxTemperature = 8.5f;
    configuration.samplingTime = 600;
    configuration.startDelay = 1800;
    configuration.buttonLock = true;
    // The position in this list is the slot number, and write() overwrites the entry at
    // InformationSlot, so the list must be long enough to hold it.
    configuration.reportTexts = QStringList { QStringLiteral("Norvale Pharma GmbH, Lagerstr. 4"),
        QStringLiteral("Clinica San Marco, Via Roma 12"), QStringLiteral("Vaccines, keep between 2 and 8 C"),
        QStringLiteral("Air"), QStringLiteral("NV0042") };
    configuration.policies = DeviceConfiguration::DefaultPolicies | DeviceConfiguration::ConfigurationPassword;
    configuration.timeZoneOffset = 3600;
    configuration.startEnabled = true;
    configuration.startDate = QDateTime(QDate(2024, 5, 3), QTime(6, 0), Qt::UTC);
    configuration.stopEnabled = false;
    configuration.lastReset = QDateTime(QDate(2024, 4, 30), QTime(17, 2, 11), Qt::UTC);
    return configuration;
}

ConfigurationRecord RecordSamples::write(const QString& serial, int index)
{
    ConfigurationRecord record;
    // Index 0 gives 09:16:00 and index 2, 74 seconds later, 09:17:14. The cast makes the product
    // 64 bits wide, so a large index does not overflow.
    record.time = QDateTime(QDate(2024, 5, 2), QTime(9, 16), Qt::UTC).addSecs(qint64(index) * 37);
    record.timeSource = ConfigurationRecord::TimeSource::TimeServer;
    record.timeServer = QStringLiteral("ntp1.norvale.example, ntp2.norvale.example, ntp3.norvale.example");
    record.timeStratum = 2;
    // Runs from -183 at index 0 to -134 at index 49, then repeats.
    record.clockOffsetMs = -183 + index % 50;
    record.deviceState = 2;

    const DeviceConfiguration before = configuration(serial);
    DeviceConfiguration after = before;
    // Index 3 gives 480 s, and the values repeat after ten. Index 5 gives 600 s, the same as
    // before the write, so that sample leaves the sampling time unchanged.
    after.samplingTime = 300 + 60 * (index % 10);
    after.reportTexts[DeviceConfiguration::InformationSlot] = QStringLiteral("Shipment %1, keep cool").arg(index);
    after.password = QStringLiteral("secret");
    after.sendClock = true;
    record.lSetLogger(before);
    record.before = before;
    record.after = after;

    // What the read-back compares, under the keys and in the forms the
    // session's check records them (WriteVerification), in its order.
    using Check = WriteVerification::Field;
    // Takes the texts from the changed configuration and in the form ReportText gives them, so a
    // check may differ from the raw setting.
    const auto text = [&after](int slot) { return ReportText::lAsSent(slot, after.lReportText(slot)).trimmed(); };
    // Decimal first, then at least four hex digits padded with zeros: a value of 5 would read 5
    // (0x0005).
    const QString policies
        = QStringLiteral("%1 (0x%2)").arg(after.policies).arg(after.policies, 4, 16, QLatin1Char('0'));
    // The record's time is UTC, so the offset is added to get local time: index 0 reads 2024-05-02
    // 10:16:00 (UTC+01:00).
    const QString clock = record.time.addSecs(after.timeZoneOffset).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
        + QStringLiteral(" (UTC+01:00)");
    const QList<QPair<Check, QString>> fields {
        { Check::MinTemperature, QStringLiteral("-20.000 \u00b0C") },
        { Check::MaxTemperature, QStringLiteral("8.500 \u00b0C") },
        { Check::SamplingTime, QStringLiteral("%1 s").arg(after.samplingTime) },
        { Check::StartDelay, QStringLiteral("%1 s").arg(after.startDelay) },
        { Check::ButtonLock, QStringLiteral("on") },
        { Check::SenderText, text(DeviceConfiguration::SenderSlot) },
        { Check::RecipientText, text(DeviceConfiguration::RecipientSlot) },
        { Check::InformationText, text(DeviceConfiguration::InformationSlot) },
        { Check::BarcodeText, text(DeviceConfiguration::BarcodeSlot) },
        { Check::ShipmentType, text(DeviceConfiguration::ShipmentTypeSlot) },
        { Check::Policies, policies },
        { Check::StartDate, QStringLiteral("2024-05-03 06:00:00") },
        { Check::StopDate, QStringLiteral("none") },
        { Check::TimeZoneOffset, QStringLiteral("+%1 s").arg(after.timeZoneOffset) },
        { Check::Clock, clock },
        { Check::Password, QStringLiteral("accepted") },
    };
    // The same string is given twice, with true, so the sample holds no mismatch.
    for (const auto& field : fields)
        record.checks.append({ WriteVerification::lKey(field.first), field.second, field.second, true });
    record.lSetPasswords(QString(), after.password);
    record.action = ConfigurationRecord::Action::Write;
    record.outcome = ConfigurationRecord::Outcome::Succeeded;
    record.message = QStringLiteral("The logger was configured and the configuration read back matches.");
    return record;
}

QVector<ConfigurationRecord> RecordSamples::configured(const QString& serial, int index)
{
    ConfigurationRecord write = RecordSamples::write(serial, index);
    // Copied before the checks are cleared below, so that they end up in the verification and not
    // in the write.
    ConfigurationRecord verification = write;
    write.checks.clear();
    write.message = QStringLiteral("Written; the next record is its verification.");

    verification.action = ConfigurationRecord::Action::Verify;
    verification.time = write.time.addSecs(20);
    verification.message = QStringLiteral("The logger holds every value written.");
    // Cleared before the start record is copied from this one, so neither of the two reports a
    // password change.
    verification.passwordChanged = false;

    ConfigurationRecord start = verification;
    start.action = ConfigurationRecord::Action::Start;
    // For index 0 the three times are 09:16:00, 09:16:20 and 09:17:00. The write of index 1, at
    // 09:16:37, falls before that start, so sets with neighbouring indexes overlap in time.
    start.time = verification.time.addSecs(40);
    // Only the state after is dropped; the state before stays as copied from the write.
    start.after.reset();
    start.checks.clear();
    start.deviceState = 4;
    start.message = QStringLiteral("Recording started.");
    // Told apart before a book gives them their places.
    QVector<ConfigurationRecord> records { write, verification, start };
    // Goes by reference to reach the records in the vector. The uids are random, so two calls with
    // the same arguments still give records that can be told apart.
    for (ConfigurationRecord& record : records)
        record.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return records;
}
