#pragma once

#include "device/VelmoraInterface.h"
#include "session/ReferenceTime.h"
#include "session/ToolSettings.h"
#include "time/ClockFunction.h"

#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

class TimeManager;
class UpdateChecker;

// What every front end starts with, made once: the settings file loaded (with
// the bounded loader, and the reason when it did not load), the shared device
// link, the time manager with its reference-time queries, and the update
// checker; the settings applied to them (fast or slow reply window, the
// reference-time query) and the seams where the outside world enters.
//
// The program, the demo, the guide-picture tool, the command line and the main
// window start the same way:
//
//     ToolContext context;                      // reads "vlconf" in the working directory
//     if (!context.lSettings().lIsLoaded())
//         qWarning() << context.lLoadProblem();
//     context.lApplySettings();                 // reply window, reference-time query
//
// Tests and the demo give seams, so that nothing reaches a real logger, a real
// time server or the maker's web server:
//
//     ToolContext::Seams seams;
//     seams.portLister = [&] { return simulator.lListedPorts(); };
//     seams.serverEntries = { "127.0.0.1 (test server)" };
//     seams.ntpPort = responder.port();
//     seams.versionFileUrl = ToolContext::lRefusingLoopbackUrl();
//     ToolContext context(settingsPath, seams);
class ToolContext : public QObject
{
    Q_OBJECT

public:
    struct Seams
    {
        VelmoraInterface::PortLister portLister; // empty: the system's serial ports
        QStringList serverEntries; // empty: ReferenceTime::DefaultHosts, as offered
        quint16 ntpPort = 123;
        QUrl versionFileUrl; // empty: the maker's version file
        ClockFunction clock; // empty: the computer's clock
    };

    explicit ToolContext(QObject* parent = nullptr);
    explicit ToolContext(const QString& settingsFile, QObject* parent = nullptr);
    ToolContext(const QString& settingsFile, const Seams& seams, QObject* parent = nullptr);
    ~ToolContext() override;

    QString lSettingsFile() const { return settingsFile; }
    ToolSettings& lSettings() { return settings; }
    const ToolSettings& lSettings() const { return settings; }
    // Why the settings file did not load, for the log: its path and the
    // reason in a few words; empty when it loaded.
    QString lLoadProblem() const;
    bool lSaveSettings();

    QSharedPointer<VelmoraInterface> lDeviceLink() const { return deviceLink; }
    QSharedPointer<TimeManager> lTimeManager() const { return timeManager; }
    QSharedPointer<UpdateChecker> lUpdateChecker() const { return updateChecker; }
    ReferenceTime& lReferenceTime() { return *referenceTime; }
    // The time servers offered, as listed (host, then anything after a blank).
    QStringList lServerEntries() const { return serverEntries; }
    void lSetServerEntries(const QStringList& entries);
    ClockFunction lClock() const { return clock; }

    // The settings' reply window on the link and the reference-time query
    // (which a single server already asked does not repeat).
    ReferenceTime::Query lApplySettings();

    // An address on the loopback interface where nothing listens: the update
    // check pointed there fails at once, without leaving the computer.
    static QUrl lRefusingLoopbackUrl();

private:
    void create(const Seams& seams);

    QString settingsFile;
    ToolSettings settings;
    QSharedPointer<VelmoraInterface> deviceLink;
    QSharedPointer<TimeManager> timeManager;
    QSharedPointer<UpdateChecker> updateChecker;
    std::unique_ptr<ReferenceTime> referenceTime;
    QStringList serverEntries;
    ClockFunction clock = systemClockMSecs;
};
