#pragma once

#include "LanguageMap.h"
#include "TimeKeeper.h"

#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QSharedPointer>
#include <QStringList>

#include <memory>

class GuideDialog;
class PresetStorage;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class SettingsDialog;
class TimeManager;
class UpdateChecker;
class VelmoraInterface;

namespace Ui {
class MainWindow;
}

// The tool's only window. It owns every long-lived object (device link,
// settings, presets, time service) and shows the four panels a logger is
// configured with: device information, setup, report texts and tracking.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void lDisableDeviceControls(bool disable);
    void lResetPanels();
    void lSetLanguageMap(const LanguageMap& map);
    QSharedPointer<VelmoraInterface> lDeviceLink() const;
    QSharedPointer<TimeManager> lTimeManager() const;
    QSharedPointer<UpdateChecker> lUpdateChecker() const;

    // Setup panel
    void lSelectSamplingTime(int seconds);
    void lSelectStartDelay(int seconds);
    void lSelectTempRange(float minimum, float maximum);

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
    void plUpdateTempRange();
    void plUpdateSamplingTime();
    void plUpdateStartDelay();
    void plValidateTempRange();
    void plProcessCustomLabelMenu(QLabel* label);
    void plChangesOcurred(bool changed = true);
    void plSettingsAccepted();

private:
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

    // Help
    void connectHelp();
    void showUpdateBox(
        const QString& title, const QString& text, const QString& version, const QString& url, bool mandatory);
    void showAboutBox();

    std::unique_ptr<Ui::MainWindow> ui;
    QSharedPointer<VelmoraInterface> deviceLink;
    QSharedPointer<SettingsDialog> settingsDialog;
    QSharedPointer<PresetStorage> presetStore;
    QSharedPointer<UpdateChecker> updateChecker;
    QSharedPointer<GuideDialog> guideDialog;
    QSharedPointer<TimeManager> timeManager;

    int reportTextLimit = 60;
    int barcodeLimit = 10;
    QString productPageUrl;
    bool deviceControlsDisabled = true;
    bool firstShowDone = false;
    QString connectShortcutText;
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
};
