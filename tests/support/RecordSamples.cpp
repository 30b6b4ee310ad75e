#include "RecordSamples.h"

DeviceConfiguration RecordSamples::configuration(const QString& serial)
{
    DeviceConfiguration configuration;
    configuration.deviceName = QStringLiteral("Velmora USB");
    configuration.firmwareVersion = QStringLiteral("1.2.0");
    configuration.hardwareRevision = QStringLiteral("C");
    configuration.serialNumber = serial;
    configuration.multiuse = true;
    configuration.deviceTime = QDateTime(QDate(2024, 5, 2), QTime(9, 15, 30), Qt::UTC);
    configuration.minTemperature = -20.0f;
    configuration.maxTemperature = 8.5f;
    configuration.samplingTime = 600;
    configuration.startDelay = 1800;
    configuration.buttonLock = true;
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
    record.time = QDateTime(QDate(2024, 5, 2), QTime(9, 16), Qt::UTC).addSecs(qint64(index) * 37);
    record.timeSource = ConfigurationRecord::TimeSource::TimeServer;
    record.timeServer = QStringLiteral("ntp1.norvale.example, ntp2.norvale.example, ntp3.norvale.example");
    record.timeStratum = 2;
    record.clockOffsetMs = -183 + index % 50;
    record.deviceState = 2;

    const DeviceConfiguration before = configuration(serial);
    DeviceConfiguration after = before;
    after.samplingTime = 300 + 60 * (index % 10);
    after.reportTexts[DeviceConfiguration::InformationSlot] = QStringLiteral("Shipment %1, keep cool").arg(index);
    after.password = QStringLiteral("secret");
    after.sendClock = true;
    record.lSetLogger(before);
    record.before = before;
    record.after = after;

    // What the read-back compares, as the user sees the values.
    const QList<QPair<QString, QString>> fields {
        { "minTemperature", "-20.000" },
        { "maxTemperature", "8.500" },
        { "samplingTime", QString::number(after.samplingTime) },
        { "startDelay", QString::number(after.startDelay) },
        { "buttonLock", "on" },
        { "senderText", after.reportTexts[DeviceConfiguration::SenderSlot] },
        { "recipientText", after.reportTexts[DeviceConfiguration::RecipientSlot] },
        { "informationText", after.reportTexts[DeviceConfiguration::InformationSlot] },
        { "barcodeText", after.reportTexts[DeviceConfiguration::BarcodeSlot] },
        { "shipmentType", after.reportTexts[DeviceConfiguration::ShipmentTypeSlot] },
        { "policies", QString::number(after.policies) },
        { "timeZoneOffset", QString::number(after.timeZoneOffset) },
        { "startDate", "2024-05-03 06:00:00" },
        { "stopDate", "none" },
        { "password", "accepted" },
        { "clock", "within 2 s" },
    };
    for (const auto& field : fields)
        record.checks.append({ field.first, field.second, field.second, true });
    record.lSetPasswords(QString(), after.password);
    record.action = ConfigurationRecord::Action::Write;
    record.outcome = ConfigurationRecord::Outcome::Succeeded;
    record.message = QStringLiteral("The logger was configured and the configuration read back matches.");
    return record;
}
