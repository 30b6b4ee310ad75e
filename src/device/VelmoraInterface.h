#pragma once

#include "device/DeviceConfiguration.h"
#include "device/SerialPortDescriptor.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <functional>

class TimeKeeper;

// The one link to the logger: a serial port, a fixed reply window and the
// record of what the logger last told us. The logger gives no framing, so a
// command is written and whatever arrives during the reply window is its reply.
// Every operation blocks its caller for that window while the event loop runs.
//
// A port that hangs up (the logger pulled out) is closed at once; the link
// then counts as not connected and says so with sConnectionLost().
class VelmoraInterface : public QObject
{
    Q_OBJECT

public:
    using PortLister = std::function<SerialPortDescriptorList()>;

    static constexpr int FastReplyWindowMs = 75;
    static constexpr int SlowReplyWindowMs = 150;
    static constexpr int StartWindows = 4;
    static constexpr int MaxPasswordLength = DeviceConfiguration::MaxPasswordLength;
    static constexpr int ExtendedFirmwareThreshold = DeviceConfiguration::ExtendedFirmwareThreshold;
    static constexpr qint64 PlausibleClockDriftSecs = 172800;
    // The longest reply the logger gives is a few dozen characters; what a
    // command's window brings beyond this is dropped, so that a logger that
    // keeps talking cannot fill the memory.
    static constexpr int MaxReplyBytes = 4096;

    explicit VelmoraInterface(QObject* parent = nullptr);
    ~VelmoraInterface() override;

    // Transport
    bool lSendCommand(const QString& command, int waitMs = -1);
    // One reply window with events processed and nothing sent: lets the logger settle.
    void lWaitReplyWindow() { waitProcessingEvents(replyWindowMs); }
    void lSetFastMode(bool fast);
    bool lIsFastMode() const { return fastMode; }
    // Tests whose subject is not the window's length wait this long instead,
    // in either mode, so that they wait less; 0 gives back the mode's window.
    // The simulated logger answers within a few milliseconds.
    void lSetReplyWindowForTests(int ms);
    int lReplyWindow() const { return replyWindowMs; }
    bool lIsConnected() const { return connected; }
    // The port hung up since the last connection: every command since failed for that reason.
    bool lHasHungUp() const { return hungUp; }
    QString lReplyBuffer() const { return replyBuffer; }
    // Something arrived in the last command's reply window (lReplyBuffer() may
    // still be empty: a reply of blanks).
    bool lReplyReceived() const { return replyReceived; }
    // The last command that went out to the port, and how many have gone out
    // since the link was made. A password ("!", "?") is cut off, so that it
    // reaches no log and no record from here.
    QString lLastCommand() const { return lastCommand; }
    quint64 lCommandsSent() const { return commandsSent; }
    QString lPortName() const;
    // The last reply's first ","-separated field is the logger's own name.
    bool lReplyIdentifiesLogger() const;

    // Discovery
    void lSetPortLister(PortLister lister);
    static SerialPortDescriptorList lSystemPorts();
    static bool lMatchesLogger(const SerialPortDescriptor& port);
    // The ports the port lister offers that look like a logger, in its order.
    QStringList lLoggerPortNames() const;
    bool lAutoConnect();

    // Queries
    bool lGetIdentity(QString* name = nullptr, QString* firmware = nullptr, QString* hardware = nullptr);
    bool lGetSerialNumber(QString* serial = nullptr);
    bool lGetMultiuse(bool* multiuse = nullptr);
    bool lGetDeviceTime(QDateTime* time = nullptr);
    bool lGetTempRange(float* min = nullptr, float* max = nullptr);
    bool lGetSamplingTime(int* seconds = nullptr);
    bool lGetStartDelay(int* seconds = nullptr);
    bool lGetButtonLock(bool* locked = nullptr);
    bool lGetTextField(int index, QString* text = nullptr);
    bool lGetLastReset(bool* valid = nullptr, QDateTime* time = nullptr);
    bool lGetLowBattery(bool* low = nullptr);
    bool lGetDeviceState(int* state = nullptr);
    bool lGetPolicies(int* policies = nullptr);
    bool lGetLockState(bool* locked = nullptr);
    bool lGetStartTimestamp(bool* set = nullptr, QDateTime* date = nullptr);
    bool lGetStopTimestamp(bool* set = nullptr, QDateTime* date = nullptr);
    bool lGetTimeZoneOffset(int* seconds = nullptr);
    bool lPing();
    bool lCheckIdentity();
    bool lGetOValues(int* first = nullptr, int* second = nullptr, int* third = nullptr);

    // Configuration commands
    bool lSetTempRange(float min, float max);
    bool lSetSamplingTime(int seconds);
    bool lSetStartDelay(int seconds);
    bool lSetButtonLock(bool on);
    bool lSetTextField(int index, const QString& text, int width);
    bool lSendK();
    bool lStartLogger();
    bool lSendR(int value);

    // Security and schedule commands
    // False, with nothing sent, for a word the sixteen bits on the wire cannot hold.
    bool lSetPolicies(int policies);
    bool lUnlock(const QString& password, bool* accepted = nullptr);
    bool lSetPassword(const QString& password);
    bool lSetStartTimestamp(bool enabled, const QDateTime& date);
    bool lSetStopTimestamp(bool enabled, const QDateTime& date);
    bool lSetClock(const QDateTime& time);
    bool lSetClockSecs(qint64 seconds);
    bool lSetClockText(const QString& date, const QString& time);
    bool lSetTimeZoneOffset(int seconds);

    // A temperature bound as "St" sends it: thousandths of a degree, truncated
    // toward zero; false for a bound that is no number or does not fit its field.
    static bool lTemperatureThousandths(float degrees, qint64* thousandths);

    // Firmware and clock judgement
    enum class ClockJudgement
    {
        Plausible, // multiuse, or within PlausibleClockDriftSecs of the reference
        Implausible, // single-use and further off: it cannot be right
        NotAnswered, // "m" went unanswered: nothing is known either way
    };
    int lGetFirmwareNumber() const;
    bool lIsExtendedFirmware() const;
    ClockJudgement lJudgeClock(const QDateTime& reference);
    bool lIsClockPlausible(const QDateTime& reference) { return lJudgeClock(reference) == ClockJudgement::Plausible; }

    // The device record
    QHash<int, QString> lReportTexts() const { return reportTexts; }
    QString lDeviceName() const { return deviceName; }
    QString lFirmwareVersion() const { return firmwareVersion; }
    QString lHardwareRevision() const { return hardwareRevision; }
    QString lSerialNumber() const { return serialNumber; }
    float lMinTemperature() const { return minTemperature; }
    float lMaxTemperature() const { return maxTemperature; }
    int lSamplingTime() const { return samplingTime; }
    int lStartDelay() const { return startDelay; }
    int lTimeZoneOffset() const { return timeZoneOffset; }
    int lDeviceTimeSecs() const { return deviceTime; }
    int lPolicies() const { return policies; }
    bool lIsButtonLocked() const { return buttonLock; }
    bool lIsMultiuse() const { return multiuse; }
    QDateTime lDeviceClock() const;

public slots:
    bool lConnect(const QString& portName);
    void lDisconnect();

signals:
    // The port of a connected logger hung up and was closed: the logger is
    // gone. Emitted once, from inside whatever exchange or wait noticed it.
    void sConnectionLost();

private slots:
    void plOnReadyRead();
    void plOnSerialError(QSerialPort::SerialPortError error);
    void plOnTimeUpdate();

private:
    void waitProcessingEvents(int waitMs);
    void takeReply();
    void discardInput();
    void dropWaitingInput();
    bool sendSetter(const QString& command, int waitMs = -1);
    bool queryInteger(const QString& command, int* value);
    bool queryTimestamp(const QString& command, const char* logText, bool* set, QDateTime* date);
    bool setTimestamp(const char* prefix, const char* logText, bool enabled, const QDateTime& date);
    static QString truncatedPassword(const QString& password);

    QSerialPort* port = nullptr;
    QString replyBuffer;
    QString lastCommand;
    quint64 commandsSent = 0;
    bool connected = false;
    bool hungUp = false;

    QHash<int, QString> reportTexts;
    QString deviceName;
    QString firmwareVersion;
    QString hardwareRevision;
    QString serialNumber;
    float minTemperature = 0.0f;
    float maxTemperature = 0.0f;
    int samplingTime = 0;
    int startDelay = 0;
    int timeZoneOffset = 0;
    int deviceTime = 0;
    int policies = 0;
    bool buttonLock = false;
    bool multiuse = false;
    TimeKeeper* deviceClock = nullptr;

    bool replyReceived = false;
    // True only while a command's reply window runs; what arrives otherwise is
    // no one's reply and is discarded.
    bool awaitingReply = false;
    qint64 replyBytes = 0; // taken in the current window, before trimming
    bool dropLogged = false; // once per window and once per time between windows
    int replyWindowMs = FastReplyWindowMs;
    bool fastMode = true;
    int testReplyWindowMs = 0; // 0: the mode's window
    PortLister portLister;
};
