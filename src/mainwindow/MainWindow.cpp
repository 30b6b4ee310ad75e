#include "mainwindow/MainWindow.h"
#include "device/SetupValueCheck.h"
#include "ui_mainwindow.h"

#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"
#include "dialogs/GuideDialog.h"
#include "dialogs/PasswordDialog.h"
#include "dialogs/ScreenFit.h"
#include "dialogs/SettingsDialog.h"
#include "mainwindow/ReportTextCleaner.h"
#include "mainwindow/StatusMessageKeeper.h"
#include "records/RecordBook.h"
#include "records/StationRecords.h"
#include "session/ReferenceTime.h"
#include "session/ToolContext.h"
#include "storage/PresetStorage.h"
#include "time/TimeManager.h"
#include "time/TimeZoneDialog.h"
#include "update/UpdateChecker.h"
#include "update/VelmoraWeb.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

MainWindow::MainWindow(QWidget* parent)
    : MainWindow(std::make_unique<ToolContext>(), nullptr, parent)
{
}

MainWindow::MainWindow(ToolContext& shared, QWidget* parent)
    : MainWindow(nullptr, &shared, parent)
{
}

MainWindow::MainWindow(std::unique_ptr<ToolContext> owned, QWidget* parent)
    : MainWindow(std::move(owned), nullptr, parent)
{
}

MainWindow::MainWindow(std::unique_ptr<ToolContext> owned, ToolContext* shared, QWidget* parent)
    : QMainWindow(parent)
    , ownedContext(std::move(owned))
    , context(ownedContext ? ownedContext.get() : shared)
    , ui(std::make_unique<Ui::MainWindow>())
    , deviceLink(context->lDeviceLink())
    , settingsDialog(new SettingsDialog(this))
    , presetStore(new PresetStorage(this))
    , updateChecker(context->lUpdateChecker())
    , guideDialog(new GuideDialog)
    , timeManager(context->lTimeManager())
    , timeZoneDialog(new TimeZoneDialog(this))
    , unlockDialog(new PasswordDialog(this))
    , advancedDialog(new AdvancedOptionsDialog(this))
    , returnWatch(new LoggerReturnWatch(*deviceLink))
    , productPageUrl(VelmoraWeb::productPageUrl().toString())
    , textCleaner(std::make_unique<ReportTextCleaner>(&MainWindow::lTransliterate))
{
    ui->setupUi(this);
    showOutsideValuesAsText();
    new StatusMessageKeeper(this);
    fillTables();
    defaultZoneName = timeManager->lTimeZones().value(0).name;
    deviceZoneName = defaultZoneName;
    windowTitleBase = QStringLiteral("Velmora Configuration Tool");
    setWindowTitle(windowTitleBase);
    settingsDialog->lUseSettings(&context->lSettings(), context->lSettingsFile());
    if (context->lServerEntries() != ReferenceTime::DefaultHosts)
        settingsDialog->lSetServerEntries(context->lServerEntries());
    fillComboBoxes();
    setSpinBoxRanges();
    deviceClock.lSetRunning(false);

    connect(&deviceClock, &TimeKeeper::sUpdate, this, &MainWindow::plUpdateDateTime);
    // Change tracking first: a combo box change marks the window before its update slot runs.
    connectChangeTracking();
    connectTextFields();
    createShortcuts();
    connectDeviceButtons();
    connectLabelMenus();
    connectSetupPanel();
    connectMenus();
    connectTime();
    connectPresets();
    connectHelp();
    connectHistory();

    connect(deviceLink.data(), &VelmoraInterface::sConnectionLost, this, &MainWindow::plOnConnectionLost);
    connect(returnWatch.data(), &LoggerReturnWatch::sLoggerFound, this, &MainWindow::plOnLoggerFound);
    returnWatch->lSetReadyCheck([this] { return isIdleForWatch(); });
    connectHeldValues();

    unlockDialog->lSetInterface(deviceLink);
    session = std::make_unique<LoggerSession>(deviceLink);
    session->lSetQuestions(this);
    connect(session.get(), &LoggerSession::sRecord, this, &MainWindow::keepRecord, Qt::DirectConnection);
    session->lSetBeginKeeper(
        [this](const SessionRecord& begun, QString* problem) { return keepBegun(begun, problem); });
    session->lSetLastWriteCheck([this](const QString& serial) {
        QString ignored;
        RecordBook* book = stationRecords(&ignored);
        return book ? StationRecords::lLastWrite(*book, serial) : SessionRecord::LastWrite::Unknown;
    });
    session->lSetClock(context->lClock());
    timeZoneDialog->lSetTimeManager(timeManager);
    plSettingsAccepted();
    applyStoredWindowSize();
    ui->labelTimeZone->hide();
    ui->labelTimeZoneStatic->hide();
    ui->labelLastReset->hide();
    ui->labelLastResetStatic->hide();
}

// The owned objects go before the remaining child widgets, newest first; a
// dialog parented to the window leaves the window's children as it is deleted.
MainWindow::~MainWindow() = default;

QSharedPointer<VelmoraInterface> MainWindow::lDeviceLink() const
{
    return deviceLink;
}

QSharedPointer<TimeManager> MainWindow::lTimeManager() const
{
    return timeManager;
}

QSharedPointer<UpdateChecker> MainWindow::lUpdateChecker() const
{
    return updateChecker;
}

void MainWindow::lSetLanguageMap(const LanguageMap& map)
{
    settingsDialog->lSetLanguageMap(map);
}

void MainWindow::fillTables()
{
    periodNames = QStringList { tr("1 minute"), tr("5 minutes"), tr("10 minutes"), tr("15 minutes"), tr("30 minutes"),
        tr("1 hour"), tr("2 hours"), tr("3 hours"), tr("4 hours"), tr("Custom") };
    tempRangeNames = QStringList { tr("2°C to 8°C"), tr("-10°C to -1°C"), tr("-8°C to -2°C"), tr("2°C to 25°C"),
        tr("15°C to 25°C"), tr("15°C to 30°C"), tr("-30°C to -15°C"), tr("Custom") };
    // The logger stores the type word itself, so it is never translated.
    shipmentTypeNames
        = QStringList { QStringLiteral(" "), QStringLiteral("Air"), QStringLiteral("Land"), QStringLiteral("Sea") };
    pendingModifications = false;
    tempRanges = { { 2.0f, 8.0f }, { -10.0f, -1.0f }, { -8.0f, -2.0f }, { 2.0f, 25.0f }, { 15.0f, 25.0f },
        { 15.0f, 30.0f }, { -30.0f, -15.0f } };
    periodSeconds = { 60, 300, 600, 900, 1800, 3600, 7200, 10800, 14400 };
}

// The information labels show what the logger, the clock and the zone table
// say. Left to guess, a label renders text that looks like markup, and a
// logger's name or serial number could load a picture from any local path.
void MainWindow::showOutsideValuesAsText()
{
    for (QLabel* label : { ui->labelDeviceName, ui->labelFirmwareVersion, ui->labelHardwareRevision, ui->labelSerial,
             ui->labelType, ui->labelLastReset, ui->labelDateTime, ui->labelTimeZone })
        label->setTextFormat(Qt::PlainText);
}

void MainWindow::fillComboBoxes()
{
    ui->comboSampling->addItems(periodNames);
    ui->comboDelay->addItems(periodNames);
    ui->comboTemp->addItems(tempRangeNames);
    ui->comboType->addItems(shipmentTypeNames);
}

void MainWindow::setSpinBoxRanges()
{
    ui->spinSampling->setRange(SetupValueCheck::MinMinutes, SetupValueCheck::MaxMinutes);
    ui->spinDelay->setRange(SetupValueCheck::MinMinutes, SetupValueCheck::MaxMinutes);
    for (QDoubleSpinBox* spin : { ui->spindTempMin, ui->spindTempMax }) {
        spin->setDecimals(SetupValueCheck::TemperatureDecimals);
        spin->setSingleStep(1.0);
    }
    ui->spindTempMin->setRange(SetupValueCheck::LowestMinimum, SetupValueCheck::HighestMinimum);
    ui->spindTempMax->setRange(SetupValueCheck::LowestMaximum, SetupValueCheck::HighestMaximum);
}

void MainWindow::connectChangeTracking()
{
    const auto markChanged = [this]() { plChangesOcurred(true); };
    for (QLineEdit* line : { ui->lineSender, ui->lineRecipient, ui->lineInfo, ui->lineBarcode })
        connect(line, &QLineEdit::textChanged, this, markChanged);
    for (QComboBox* combo : { ui->comboTemp, ui->comboSampling, ui->comboDelay, ui->comboType })
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, markChanged);
    connect(ui->checkLock, &QCheckBox::stateChanged, this, markChanged);
}

void MainWindow::createShortcuts()
{
    const struct
    {
        QPushButton* button;
        const char* keys;
        QString toolTip;
    } shortcuts[] = {
        { ui->buttonConnect, "Ctrl+K", tr("Connect to device (%1)") },
        { ui->buttonWrite, "Ctrl+W", tr("Write data to device (%1)") },
        { ui->buttonRead, "Ctrl+R", tr("Read data from device (%1)") },
        { ui->buttonStart, "Ctrl+A", tr("Start device (%1)") },
        { ui->buttonPreset, "Ctrl+P", tr("Load default preset (%1)") },
    };
    // A shortcut owned by its button is inactive while the button is disabled,
    // and click() does nothing on a disabled button either.
    for (const auto& entry : shortcuts) {
        auto* shortcut = new QShortcut(QKeySequence(QLatin1String(entry.keys)), entry.button);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, entry.button, &QPushButton::click);
        const QString keyText = shortcut->key().toString(QKeySequence::NativeText);
        entry.button->setToolTip(entry.toolTip.arg(keyText));
        if (entry.button == ui->buttonConnect)
            connectShortcutText = keyText;
    }
    ui->buttonAdvanced->setToolTip(tr("Advanced security and startup options"));
    ui->buttonAdvanced->hide();
    // A button without words says what it does to the mouse and to screen readers.
    ui->buttonToolTimeZone->setToolTip(tr("Change the time zone of the device"));
    ui->buttonToolTimeZone->setAccessibleName(tr("Time Zone Editor"));

    // F10 opens the menus, as Alt does.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(
        menuKey, &QShortcut::activated, this, [this]() { ui->menuBar->setActiveAction(ui->menuFile->menuAction()); });
}

void MainWindow::connectDeviceButtons()
{
    connect(ui->buttonStart, &QPushButton::clicked, this, &MainWindow::plStartLogger);
    connect(ui->buttonConnect, &QPushButton::clicked, this, &MainWindow::plConnect);
    connect(ui->buttonRead, &QPushButton::clicked, this, &MainWindow::plReadFromDevice);
    connect(ui->buttonWrite, &QPushButton::clicked, this, &MainWindow::plWriteToDevice);
    connect(ui->buttonAdvanced, &QPushButton::clicked, this, &MainWindow::plProcessAdvancedOptionsDialog);
}

// The reply window is fixed: a repaint of many changed widgets that ran inside
// it could hold the event loop past the end of the window, and the reply would
// count as missing. It runs before the exchange instead.
void MainWindow::catchUpBeforeExchange()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::connectLabelMenus()
{
    for (QLabel* label : { ui->labelSerial, ui->labelFirmwareVersion, ui->labelDeviceName, ui->labelHardwareRevision,
             ui->labelLastReset, ui->labelType }) {
        connect(
            label, &QWidget::customContextMenuRequested, this, [this, label]() { plProcessCustomLabelMenu(label); });
    }
}

void MainWindow::connectMenus()
{
    connect(ui->actionSettings, &QAction::triggered, settingsDialog.data(), &QDialog::exec);
    // Closing asks about unwritten changes, as the window's close button does.
    connect(ui->actionQuit, &QAction::triggered, this, &QWidget::close);
    // The dialog saves the file on its own accepted signal, connected first, so
    // the settings are applied from what was written.
    connect(settingsDialog.data(), &QDialog::accepted, this, &MainWindow::plSettingsAccepted);
}

void MainWindow::applyStoredWindowSize()
{
    const QSize stored = settingsDialog->lWindowSize();
    if (stored.width() <= 0 || stored.height() <= 0) {
        ScreenFit::lFit(this);
        return;
    }
    // A hand-edited or foreign file may name any size; a window larger than the
    // screen helps no one and a huge one would exhaust memory.
    resize(stored.boundedTo(ScreenFit::lRoom(this)));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Restoring a minimised window shows it again; only the first show empties the panels.
    if (firstShowDone)
        return;
    firstShowDone = true;
    lResetPanels();
    lDisableDeviceControls(true);
    // Once the window is on the screen: the network stack the check loads
    // (and its threads) need not delay the first picture.
    QTimer::singleShot(0, this, [this] { updateChecker->lCheck(); });
}

void MainWindow::lResetPanels()
{
    const QString empty = QStringLiteral(" - ");
    for (QLabel* label : { ui->labelDeviceName, ui->labelFirmwareVersion, ui->labelHardwareRevision, ui->labelDateTime,
             ui->labelType, ui->labelSerial })
        label->setText(empty);
    ui->labelTimeZone->hide();
    ui->labelTimeZoneStatic->hide();
    ui->buttonToolTimeZone->hide();
    ui->labelDateTime->setStyleSheet(QString());

    ui->spinDelay->setValue(0);
    ui->spinSampling->setValue(0);
    ui->spindTempMax->setValue(0.0);
    ui->spindTempMin->setValue(0.0);
    for (QComboBox* combo : { ui->comboTemp, ui->comboDelay, ui->comboSampling, ui->comboType })
        combo->setCurrentIndex(0);
    for (QLineEdit* line : { ui->lineBarcode, ui->lineRecipient, ui->lineSender, ui->lineInfo })
        line->clear();

    ui->lineInfo->setEnabled(true);
    ui->labelLastReset->hide();
    ui->labelLastResetStatic->hide();
    ui->labelLowBattery->clear();
    ui->labelDeviceState->setText(empty);
    ui->labelDeviceNotice->clear();
    ui->labelDeviceNotice->hide();
    clearHeldValues();
}

void MainWindow::showFailureStatus(const QString& text)
{
    failureStatus = text;
    ui->statusBar->showMessage(text);
}

// Any later message in the status bar is a new action's, which ends the failure's turn.
bool MainWindow::isFailureShown() const
{
    return !failureStatus.isEmpty() && ui->statusBar->currentMessage() == failureStatus;
}

void MainWindow::plChangesOcurred(bool changed)
{
    if (changed) {
        if (pendingModifications)
            return;
        pendingModifications = true;
        setWindowTitle(windowTitleBase + QLatin1Char('*'));
        return;
    }
    pendingModifications = false;
    setWindowTitle(windowTitleBase);
    ui->labelDateTime->setStyleSheet(QString());
}

void MainWindow::lDisableDeviceControls(bool disable)
{
    // A logger that was pulled out takes nothing until it is back.
    if (loggerLost)
        disable = true;
    deviceControlsDisabled = disable;
    const bool enable = !disable;
    // A recording or stopped logger is shown, not configured: it can be read again, no more.
    const bool editable = enable && !DeviceState::lIsReadOnly(deviceState);
    const QList<QWidget*> controls
        = { ui->lineSender, ui->lineRecipient, ui->lineInfo, ui->lineBarcode, ui->comboTemp, ui->comboSampling,
              ui->comboDelay, ui->comboType, ui->checkLock, ui->buttonWrite, ui->buttonAdvanced, ui->buttonStart };
    for (QWidget* control : controls)
        control->setEnabled(editable);
    ui->buttonRead->setEnabled(enable);
    ui->actionSave->setEnabled(enable);
    ui->actionLoad->setEnabled(editable);

    ui->buttonToolTimeZone->setEnabled(
        editable && settingsDialog->lIsTimeConfigEnabled() && timeManager->lIsQuerySuccessful());
    ui->buttonPreset->setEnabled(settingsDialog->lIsPresetEnabled());

    if (!editable) {
        for (QWidget* control :
            QList<QWidget*> { ui->spinDelay, ui->spinSampling, ui->spindTempMin, ui->spindTempMax, ui->buttonPreset })
            control->setEnabled(false);
        return;
    }
    plUpdateTempRange();
    plUpdateStartDelay();
    plUpdateSamplingTime();
}

void MainWindow::plSettingsAccepted()
{
    session->lSetVerifiesWrites(settingsDialog->lVerifiesWrites());
    // At the normal size the window needs no style sheet, which would polish
    // every widget again at each start.
    const int points = settingsDialog->lFontSize();
    const QString fontSheet = points == settingsDialog->lNormalFontSize()
        ? QString()
        : QStringLiteral("font-size: ") + QString::number(points) + QStringLiteral("pt");
    // A larger font makes the window grow to show it, as far as the screen allows.
    if (fontSheet != styleSheet()) {
        setStyleSheet(fontSheet);
        ScreenFit::lFit(this);
    }
    if (!deviceControlsDisabled && !DeviceState::lIsReadOnly(deviceState)) {
        ui->buttonPreset->setEnabled(settingsDialog->lIsPresetEnabled());
        ui->buttonToolTimeZone->setEnabled(settingsDialog->lIsTimeConfigEnabled());
    }
    // The reply window and the reference-time query, as the settings file says.
    queryReferenceTime();
}

void MainWindow::plProcessCustomLabelMenu(QLabel* label)
{
    QMenu menu(this);
    const QAction* copy = menu.addAction(tr("Copy as text..."));
    connect(copy, &QAction::triggered, this,
        [label]() { QGuiApplication::clipboard()->setText(label->text(), QClipboard::Clipboard); });
    menu.exec(QCursor::pos());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (pendingModifications) {
        const auto answer = QMessageBox::question(this, tr("Exit"),
            tr("There are modifications that were not written to the device.\nDo you really wish to exit?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    settingsDialog->lSaveSettings();
    guideDialog->close();
    returnWatch->lStop();
    deviceLink->lDisconnect();
    event->accept();
}
