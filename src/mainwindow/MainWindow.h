#pragma once

#include "device/DeviceConfiguration.h"
#include "device/DeviceState.h"
#include "device/LoggerReturnWatch.h"
#include "device/ReadSequence.h"
#include "device/ReportText.h"
#include "device/SetupValueCheck.h"
#include "device/StartSequence.h"
#include "device/WriteSequence.h"
#include "records/ConfigurationRecord.h"
#include "session/LanguageMap.h"
#include "session/LoggerSession.h"
#include "session/SessionQuestions.h"
#include "time/TimeKeeper.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QSharedPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class GuideDialog;
class AdvancedOptionsDialog;
class HistoryDialog;
class PasswordDialog;
class PresetStorage;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QSpinBox;
class RecordBook;
class ReportTextCleaner;
class SettingsDialog;
class TimeManager;
class TimeZoneDialog;
class ToolContext;
class UpdateChecker;
class VelmoraInterface;

namespace Ui {
class MainWindow;
}

// The tool's only window. It owns every long-lived object (device link,
// settings, presets, time service) and shows the four panels a logger is
// configured with: device information, setup, report texts and tracking.
// The logger session does the exchanges; the window answers its questions
// with its dialogs and boxes.
class MainWindow : public QMainWindow, private SessionQuestions
{
    Q_OBJECT

public:
    // Asks for the name of a preset file: caption, start directory, filter.
    using PresetFileChooser = std::function<QString(const QString&, const QString&, const QString&)>;

    // Loads "vlconf" from the working directory and makes its own device
    // link, time service and update check.
    explicit MainWindow(QWidget* parent = nullptr);
    // Takes the settings, the device link, the time service and the update
    // check of the tool's start-up, with the seams of the demo or a test.
    explicit MainWindow(ToolContext& context, QWidget* parent = nullptr);
    explicit MainWindow(std::unique_ptr<ToolContext> context, QWidget* parent = nullptr);
    ~MainWindow() override;

    void lDisableDeviceControls(bool disable);
    void lResetPanels();
    void lSetLanguageMap(const LanguageMap& map);
    QSharedPointer<VelmoraInterface> lDeviceLink() const;
    QSharedPointer<TimeManager> lTimeManager() const;
    QSharedPointer<UpdateChecker> lUpdateChecker() const;

    // Device workflows
    void lRejectInvalidDevice();

    // Time display
    void lUpdateTimeZoneDisplay();
    void lApplyTimeZone(const QString& name);
    // Points the time service at other servers (the offered entries and their
    // NTP port) and queries them as the settings say. The demo and the tests
    // use loopback servers; the tool itself keeps the configured ones.
    void lSetTimeServers(const QStringList& serverEntries, quint16 port);

    // Presets
    void lLoadPreset(const QString& fileName);
    void lLoadDefaultPreset();
    // Where plSave and plLoad get their file names; the defaults ask with the
    // file dialogs. Tests answer without one.
    void lSetPresetFileChoosers(PresetFileChooser save, PresetFileChooser open);

    // Setup panel
    void lSelectSamplingTime(int seconds);
    void lSelectStartDelay(int seconds);
    void lSelectTempRange(float minimum, float maximum);

    // Configuration records: opens the History window, or brings it forward.
    void lShowHistory();

    // Report and tracking fields
    static QString lTransliterate(const QString& text);
    void lUpdateTextField(QLineEdit* field, QLabel* counter, int limit);
    void lSelectShipmentType(const QString& text);

public slots:
    // Help: the messages of the update check
    void lUpdateAvailable(const QString& version, const QString& url);
    void lUpdateMandatory(const QString& version, const QString& url);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void plConnect();
    void plSave();
    void plLoad();
    bool plReadFromDevice();
    bool plWriteToDevice();
    void plStartLogger();
    void plUpdateTempRange();
    void plUpdateSamplingTime();
    void plUpdateStartDelay();
    void plUpdateDateTime();
    void plValidateTempRange();
    void plProcessTimeZoneDialog();
    void plProcessAdvancedOptionsDialog();
    void plProcessCustomLabelMenu(QLabel* label);
    void plChangesOcurred(bool changed = true);
    void plSettingsAccepted();
    void plOnTimeManagerConnect();
    void plOnTimeManagerTimeout();
    void plOnConnectionLost();
    void plOnLoggerFound(LoggerReturnWatch::Found found);

private:
    MainWindow(std::unique_ptr<ToolContext> owned, ToolContext* shared, QWidget* parent);
    void showOutsideValuesAsText();
    // How a write ended for a caller that goes on after it (Write and Start).
    enum class WriteEnd
    {
        Written, // everything reached the logger
        NotSent, // refused or declined before anything was sent
        Failed, // failed, cancelled or incomplete
    };

    void fillTables();
    void fillComboBoxes();
    void setSpinBoxRanges();
    void connectChangeTracking();
    void connectTextFields();
    void createShortcuts();
    void connectSetupPanel();
    void connectLabelMenus();
    void connectMenus();
    void applyStoredWindowSize();
    void updatePeriodSpinBox(const QComboBox* combo, QSpinBox* spin) const;
    void selectPeriod(QComboBox* combo, QSpinBox* spin, int seconds);
    void connectDeviceButtons();

    // Device workflows
    static void catchUpBeforeExchange();
    void disconnectDevice();
    void closeConnection();
    void showNoDeviceFound();
    void readNewLogger();
    void lookForLostLogger();
    // unlockedBefore: unlocked on its return already (unlockReturnedLogger).
    void resumeLostLogger(bool unlockedBefore = false);
    void unlockReturnedLogger();
    // The link is connected to a logger that is not the one being edited: read it as a new one.
    void readOtherLogger(const QString& serial);
    void showLoggerLost();
    bool isIdleForWatch() const;
    void showConnectButton(bool connected);
    bool showReadOutcome(const LoggerSession::ReadOutcome& outcome);
    void refuseInvalidDevice();
    // The session's questions, answered with the window's dialogs.
    std::optional<QString> lUnlockPassword(const UnlockRequest& request) override;
    bool lReplaceHeldValues(const QList<SetupValueCheck::Finding>& held) override;
    bool lWriteWithoutPassword() override;
    bool lConfirmStart(const QString& serial) override;
    bool lStartHalfWritten(const QString& serial) override;
    UnwrittenChanges lStartWithUnwrittenChanges() override;
    void endReadOfVanishedLogger();
    void endReadWithUnknownLock();
    void showDeviceState();
    void connectHeldValues();
    void unmarkHeldValue(QWidget* widget);
    void markHeldValues(const QList<SetupValueCheck::Finding>& findings);
    void clearHeldValues();
    QWidget* heldValueWidget(SetupValueCheck::Value value) const;
    QString heldValueText(const SetupValueCheck::Finding& finding) const;
    QString heldValueList() const;
    bool confirmReplacingHeldValues();
    // A failure stays in the status bar until the next action: news from the
    // time service does not replace it.
    void showFailureStatus(const QString& text);
    bool isFailureShown() const;
    WriteEnd writeToDevice();
    WriteEnd showWriteEnd(const LoggerSession::WriteOutcome& outcome);
    void showVerification(const LoggerSession::WriteOutcome& outcome);
    QMetaObject::Connection followWriteProgress(std::unique_ptr<QProgressDialog>* progress);
    void showStartOutcome(const LoggerSession::StartOutcome& outcome);
    void showStarted(const QString& text);
    void showReadStep(ReadSequence::Step step, const DeviceConfiguration& configuration);
    void showLastReset(const QDateTime& time);
    void showLowBattery(bool low, bool multiuse);
    void showFirmwareKind(bool extended);
    DeviceConfiguration configurationToWrite() const;
    void showWriteOutcome(const WriteSequence::Outcome& outcome);
    QString reportTextName(int slot) const;
    void refuseOutdatedDates();

    // Time
    void connectTime();
    void queryReferenceTime();
    QString timeSourceName() const;
    bool acceptDisclaimer();
    void applyEditorChoice();

    // Presets
    void connectPresets();
    void storePreset();
    void applyPresetZone();

    // History
    void connectHistory();
    HistoryDialog& history();
    RecordBook* stationRecords(QString* whyNot);
    // True once the record is on the disk (stored, or waiting for the server).
    bool keepRecord(const SessionRecord& done);
    bool keepBegun(const SessionRecord& begun, QString* problem);
    void showRecordsWaiting(int count);
    // A record that could not be kept is said after the workflow's own outcome.
    void showRecordProblem();

    // Help
    void connectHelp();
    void showUpdateBox(
        const QString& title, const QString& text, const QString& version, const QString& url, bool mandatory);
    void showAboutBox();

    // Declared first, so that it goes last: the objects below share its parts.
    std::unique_ptr<ToolContext> ownedContext;
    ToolContext* context;
    std::unique_ptr<Ui::MainWindow> ui;
    QSharedPointer<VelmoraInterface> deviceLink;
    std::unique_ptr<LoggerSession> session;
    bool unlockAsked = false; // the unlock question came during the read or reconnect that runs
    QSharedPointer<SettingsDialog> settingsDialog;
    QSharedPointer<PresetStorage> presetStore;
    QSharedPointer<UpdateChecker> updateChecker;
    QSharedPointer<GuideDialog> guideDialog;
    QSharedPointer<TimeManager> timeManager;
    QSharedPointer<TimeZoneDialog> timeZoneDialog;
    QSharedPointer<PasswordDialog> unlockDialog;
    QSharedPointer<AdvancedOptionsDialog> advancedDialog;
    QSharedPointer<LoggerReturnWatch> returnWatch;

    int reportTextLimit = ReportText::TextLimit;
    int barcodeLimit = ReportText::BarcodeLimit;
    QString productPageUrl;
    QString displayDateFormat = QStringLiteral("hh:mm:ss dd/MMM/yyyy");
    bool connectionValid = false;
    bool deviceLocked = false;
    bool deviceControlsDisabled = true;
    bool deviceOffsetKnown = false;
    bool firstShowDone = false;
    QString connectShortcutText;
    // Made once: a new icon at each Connect and Disconnect would fill the
    // pixmap cache with copies of the same two pictures over a day.
    const QIcon connectIcon { QStringLiteral(":/icon_connect.png") };
    const QIcon disconnectIcon { QStringLiteral(":/icon_disconnect.png") };
    QString windowTitleBase;
    QString defaultZoneName;
    QString deviceZoneName;
    QStringList periodNames;
    QStringList tempRangeNames;
    QStringList shipmentTypeNames;
    TimeKeeper deviceClock;
    QList<QPair<float, float>> tempRanges;
    QList<int> periodSeconds;
    bool pendingModifications = false;
    PresetFileChooser saveFileChooser;
    PresetFileChooser openFileChooser;
    // The logger's port hung up: the panels keep what they show until it is
    // back (or another logger is read), and nothing can be sent.
    bool loggerLost = false;
    QString connectedSerial; // the logger the window shows as connected, empty while none is
    int deviceState = DeviceState::NotRead;
    QList<SetupValueCheck::Finding> heldValues; // values of the last read the panels do not show as held
    std::unique_ptr<ReportTextCleaner> textCleaner;
    QString failureStatus; // the last failure the status bar was given
    // The station's records, opened when the History window first asks for them.
    QSharedPointer<RecordBook> recordBook;
    QSharedPointer<HistoryDialog> historyDialog;
    QLabel* recordsWaiting = nullptr; // in the status bar while records wait for the server
    QString recordProblem;
    // Said with the record problem: a write began without its record on the disk.
    QString beginWarning;
    // The record of the last write of this logger that succeeded (verified,
    // when verification is on): its certificate is offered after the start.
    std::optional<ConfigurationRecord> certificateRecord;
};
