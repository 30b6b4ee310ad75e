/*
 * Turns a parsed command line into the state of one simulated logger, and that state into text for
 * the start-up banner. The options have to be registered before the parser reads the arguments,
 * and the arguments read before lApply or lScreenshotFolder looks anything up. lApply writes into
 * the caller's model in place, and lDescribe reads that model rather than the options, so the
 * banner shows the outcome of defaults and overrides together.
 */
#include "DemoOptions.h"

#include "device/DeviceConfiguration.h"

#include <QDateTime>

namespace {
// The help text and the model both take the version from here, so the two cannot disagree.
const QString OlderFirmware = QStringLiteral("1.1.5");
// The password a FINISHED logger is given when none is named: the tool sees
// the state only through the unlock dialog of a locked logger.
const QString FinishedPassword = QStringLiteral("velmora");
// A clock that ran out of battery starts again from here.
const QDateTime LostClock(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);

// A logger filled in the way a shipper would find one from the last shipment.
void fillShipment(SimulatedLogger* model)
{
    model->serialNumber = QStringLiteral("VM2026000123");
    model->texts = QStringList { QStringLiteral("Norvale Demo Labs"), QStringLiteral("City Clinic, Ward 7"),
        QStringLiteral("Vaccines: keep between 2 and 8 C"), QStringLiteral("Air"), QStringLiteral("VM-0123") };
    // Thousandths of a degree: 2000 and 8000 are the 2 and 8 C named in the third text above.
    model->minTempMilli = 2000;
    model->maxTempMilli = 8000;
    model->samplingTime = 600;
    model->startDelay = 1800;
}
}

void DemoOptions::lAddTo(QCommandLineParser& parser)
{
    // An entry with a value name, such as "version" or "folder", takes an argument; one without is
    // a plain switch that is only tested with isSet().
    parser.addOptions({
        { "older",
            QStringLiteral("Older firmware (%1): no password, policies, time zone or automatic dates.")
                .arg(OlderFirmware) },
        { "firmware", QStringLiteral("Firmware version a.b.c (default 1.2.0, extended)."), "version" },
        { "multiuse", "A multiuse logger (default single-use)." },
        { "password",
            QStringLiteral("Password protected and locked: the tool's unlock dialog asks for this password (at most "
                           "%1 characters; extended firmware only).")
                .arg(DeviceConfiguration::MaxPasswordLength),
            "text" },
        { "finished",
            QStringLiteral("In the FINISHED state, its reports waiting: the tool unlocks it and leaves it to show "
                           "them. Locked with the password \"%1\" unless --password names one.")
                .arg(FinishedPassword) },
        { "low-battery", "The battery is low." },
        { "lost-clock",
            "The clock lost its time and reads 2000-01-01 00:00 UTC: a single-use logger is refused, an "
            "extended-firmware one is set to the computer's clock first." },
        { "screenshots",
            "Connect by itself, save pictures of the window (and of the dialogs it shows) into this folder and exit; "
            "scripts/demo does this on a machine without a display.",
            "folder" },
    });
}

// Later steps depend on earlier ones: the firmware version must be settled before the password
// rules can ask isExtended(). A false return leaves the fields set so far in the model, so the
// caller has to give it up.
bool DemoOptions::lApply(const QCommandLineParser& parser, SimulatedLogger* model, QString* error)
{
    fillShipment(model);
    if (parser.isSet("older"))
        model->firmwareVersion = OlderFirmware;
    // Comes after --older, so the named version wins when both are given.
    if (parser.isSet("firmware"))
        model->firmwareVersion = parser.value("firmware");
    // Zero stands for a version that could not be read. Testing after both assignments covers
    // whichever text ended up in the model.
    if (model->firmwareNumber() == 0) {
        *error = QStringLiteral("--firmware %1: expected a version such as 1.2.0").arg(model->firmwareVersion);
        return false;
    }
    model->multiuse = parser.isSet("multiuse");
    model->lowBattery = parser.isSet("low-battery");
    // Kept as a distance from the computer's clock, not as a fixed time. With the computer at
    // 2001-01-01 00:00 UTC the offset is -31622400, the 366 days of 2000 in seconds.
    if (parser.isSet("lost-clock"))
        model->clockOffsetSecs = LostClock.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();

    // Either option leads to a locked logger; with neither, the password, lock and state stay as
    // the model came.
    const bool finished = parser.isSet("finished");
    if (!parser.isSet("password") && !finished)
        return true;
    if (!model->isExtended()) {
        *error = QStringLiteral("Only extended firmware (1.2.0 or later) can be password protected");
        return false;
    }
    // Tests isSet() and not the text, so an empty --password counts as given and does not fall
    // back to FinishedPassword.
    model->password = parser.isSet("password") ? parser.value("password") : FinishedPassword;
    if (model->password.size() > DeviceConfiguration::MaxPasswordLength) {
        *error = QStringLiteral("--password: at most %1 characters, as the tool sends no more")
                     .arg(DeviceConfiguration::MaxPasswordLength);
        return false;
    }
    model->locked = true;
    if (finished)
        model->state = SimulatedLogger::kStateFinished;
    return true;
}

QStringList DemoOptions::lDescribe(const SimulatedLogger& model, const QString& portPath)
{
    QStringList lines;
    // The arg() overload with several strings fills the markers in one pass, so a "%2" inside a
    // firmware text is printed as it stands and not replaced.
    lines << QStringLiteral("Simulating a %1 on %2: firmware %3 (%4), %5, serial %6")
                 .arg(model.deviceName, portPath, model.firmwareVersion,
                     model.isExtended() ? QStringLiteral("extended") : QStringLiteral("older"),
                     model.multiuse ? QStringLiteral("multiuse") : QStringLiteral("single-use"), model.serialNumber);
    lines << (model.locked ? QStringLiteral("Password protected and locked; password \"%1\"").arg(model.password)
                           : QStringLiteral("No password"));
    // Every state but FINISHED is printed as IDLE; lApply itself sets no other.
    lines << QStringLiteral("State %1, battery %2")
                 .arg(model.state == SimulatedLogger::kStateFinished ? QStringLiteral("FINISHED")
                                                                     : QStringLiteral("IDLE"),
                     model.lowBattery ? QStringLiteral("low") : QStringLiteral("fine"));
    const QDateTime clock = QDateTime::fromSecsSinceEpoch(model.clockSecs(), Qt::UTC);
    lines << QStringLiteral("Clock %1 UTC%2")
                 .arg(clock.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                     model.clockOffsetSecs == 0 ? QString() : QStringLiteral(" (lost its time)"));
    return lines;
}

QString DemoOptions::lScreenshotFolder(const QCommandLineParser& parser)
{
    return parser.value("screenshots");
}
