// Presets: everything the panels hold for a logger, saved to and loaded from
// ".vpr" files. Loading fills the panels and the advanced options; it never
// talks to the logger, Write does that. What a file cannot say sensibly is
// left to the panels: the spin boxes clamp, unknown entries select the blank
// one, and values that mean nothing are ignored.
#include "MainWindow.h"
#include "ui_mainwindow.h"

#include "AdvancedOptionsDialog.h"
#include "PresetStorage.h"
#include "SettingsDialog.h"
#include "TimeManager.h"

#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {
const QString PresetFilter = QStringLiteral("Velmora preset files (*.vpr)");
const QString PresetExtension = QStringLiteral(".vpr");

const QString MinTempKey = QStringLiteral("mintemp");
const QString MaxTempKey = QStringLiteral("maxtemp");
const QString SamplingKey = QStringLiteral("samplet");
const QString DelayKey = QStringLiteral("startdl");
const QString ZoneKey = QStringLiteral("timezone");
const QString SenderKey = QStringLiteral("sender");
const QString RecipientKey = QStringLiteral("recipient");
const QString InfoKey = QStringLiteral("info");
const QString TypeKey = QStringLiteral("type");
const QString LockKey = QStringLiteral("buttonlock");
const QString PoliciesKey = QStringLiteral("policies");
const QString PasswordKey = QStringLiteral("password");
const QString StartEnabledKey = QStringLiteral("startdate_en");
const QString StartDateKey = QStringLiteral("startdate");
const QString StopEnabledKey = QStringLiteral("stopdate_en");
const QString StopDateKey = QStringLiteral("stopdate");

constexpr int SecondsPerMinute = 60;

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The dates are the logger's wall clock, not the computer's: read as UTC, so
// that a time the computer's own zone skips (a daylight-saving gap) is kept.
QDateTime wallClockDate(const QString& text, const QString& format)
{
    return QDateTime::fromString(text + QStringLiteral(" UTC"), format + QStringLiteral(" t"));
}

struct PresetDate
{
    const QString& enabledKey;
    const QString& dateKey;
    void (AdvancedOptionsDialog::*set)(bool, const QDateTime&);
    bool logText;
};

// Only a file that says whether the date is set changes it: it is cleared to
// its default first, then set when the file holds a valid one.
void applyPresetDate(
    const PresetStorage& store, AdvancedOptionsDialog& advanced, const PresetDate& date, const QString& format)
{
    if (!store.lContains(date.enabledKey))
        return;
    (advanced.*date.set)(false, QDateTime::currentDateTime());
    if (store.lValue(date.enabledKey).toInt() == 0 || !store.lContains(date.dateKey))
        return;
    const QString text = store.lValue(date.dateKey);
    const QDateTime parsed = wallClockDate(text, format);
    if (date.logText)
        qDebug() << "Got date/time string:" << text;
    qDebug() << "Read date/time from file:" << parsed;
    if (parsed.isValid())
        (advanced.*date.set)(true, parsed);
}
}

void MainWindow::connectPresets()
{
    saveFileChooser = [this](const QString& caption, const QString& directory, const QString& filter) {
        return QFileDialog::getSaveFileName(this, caption, directory, filter);
    };
    openFileChooser = [this](const QString& caption, const QString& directory, const QString& filter) {
        return QFileDialog::getOpenFileName(this, caption, directory, filter);
    };
    connect(ui->actionSave, &QAction::triggered, this, &MainWindow::plSave);
    connect(ui->actionLoad, &QAction::triggered, this, &MainWindow::plLoad);
    connect(ui->buttonPreset, &QPushButton::clicked, this, &MainWindow::lLoadDefaultPreset);
}

void MainWindow::lSetPresetFileChoosers(PresetFileChooser save, PresetFileChooser open)
{
    saveFileChooser = std::move(save);
    openFileChooser = std::move(open);
}

void MainWindow::plSave()
{
    QString fileName = saveFileChooser(tr("Save to preset"), settingsDialog->lPresetFolder(), PresetFilter).trimmed();
    if (fileName.isEmpty())
        return;
    // The next preset dialog starts where this one ended.
    settingsDialog->lSetPresetFolder(QFileInfo(fileName).absolutePath());
    // Compared as written: "Cold.VPR" becomes "Cold.VPR.vpr".
    if (!fileName.endsWith(PresetExtension, Qt::CaseSensitive))
        fileName += PresetExtension;
    qDebug().noquote() << "Saving to " + fileName;
    storePreset();
    if (!presetStore->lSave(fileName)) {
        QMessageBox::warning(
            this, QStringLiteral("Error"), QStringLiteral("Unable to save preset file!"), QMessageBox::Ok);
        return;
    }
    ui->statusBar->showMessage(tr("Succesfully saved ") + fileName);
}

// Keys this window does not set (a date that is not set, or one a newer tool
// wrote into a loaded file) keep their value in the store and are saved again.
void MainWindow::storePreset()
{
    presetStore->lSetValue(MinTempKey, QString::number(ui->spindTempMin->value(), 'g', 6));
    presetStore->lSetValue(MaxTempKey, QString::number(ui->spindTempMax->value(), 'g', 6));
    presetStore->lSetValue(SamplingKey, QString::number(ui->spinSampling->value() * SecondsPerMinute));
    presetStore->lSetValue(DelayKey, QString::number(ui->spinDelay->value() * SecondsPerMinute));
    presetStore->lSetValue(ZoneKey, deviceZoneName);
    presetStore->lSetValue(SenderKey, ui->lineSender->text());
    presetStore->lSetValue(RecipientKey, ui->lineRecipient->text());
    presetStore->lSetValue(InfoKey, ui->lineInfo->text());
    presetStore->lSetValue(TypeKey, ui->comboType->currentText());
    presetStore->lSetValue(LockKey, flagText(ui->checkLock->isChecked()));
    presetStore->lSetValue(PoliciesKey, QString::number(advancedDialog->lPolicyWord()));
    presetStore->lSetValue(PasswordKey, advancedDialog->lPasswordText());

    bool startEnabled = false;
    QDateTime startDate;
    advancedDialog->lGetStartDate(&startEnabled, &startDate);
    presetStore->lSetValue(StartEnabledKey, flagText(startEnabled));
    if (startEnabled)
        presetStore->lSetValue(StartDateKey, startDate.toString(presetDateFormat));
    bool stopEnabled = false;
    QDateTime stopDate;
    advancedDialog->lGetStopDate(&stopEnabled, &stopDate);
    presetStore->lSetValue(StopEnabledKey, flagText(stopEnabled));
    if (stopEnabled)
        presetStore->lSetValue(StopDateKey, stopDate.toString(presetDateFormat));
}

void MainWindow::plLoad()
{
    const QString fileName
        = openFileChooser(tr("Load preset"), settingsDialog->lPresetFolder(), PresetFilter).trimmed();
    if (fileName.isEmpty())
        return;
    settingsDialog->lSetPresetFolder(QFileInfo(fileName).absolutePath());
    lLoadPreset(fileName);
}

void MainWindow::lLoadDefaultPreset()
{
    if (!settingsDialog->lIsPresetEnabled())
        return;
    lLoadPreset(settingsDialog->lPresetPath());
}

void MainWindow::lLoadPreset(const QString& fileName)
{
    qDebug().noquote() << "Opening " + fileName;
    if (!presetStore->lLoad(fileName)) {
        QMessageBox::warning(this, tr("Error"), tr("Unable to read from selected file. File is corrupted."));
        return;
    }

    // Absent keys read as empty text, that is 0: the spin boxes show their
    // minimum. Values out of their range are clamped by them.
    lSelectTempRange(presetStore->lValue(MinTempKey).toFloat(), presetStore->lValue(MaxTempKey).toFloat());
    lSelectSamplingTime(presetStore->lValue(SamplingKey).toInt());
    lSelectStartDelay(presetStore->lValue(DelayKey).toInt());
    ui->lineInfo->setText(presetStore->lValue(InfoKey));
    ui->lineSender->setText(presetStore->lValue(SenderKey));
    ui->lineRecipient->setText(presetStore->lValue(RecipientKey));
    lSelectShipmentType(presetStore->lValue(TypeKey));
    ui->checkLock->setChecked(presetStore->lValue(LockKey).toInt() != 0);

    if (presetStore->lContains(PoliciesKey)) {
        bool valid = false;
        const int word = presetStore->lValue(PoliciesKey).toInt(&valid);
        // The word is sixteen bits on the wire; anything else is not a word of policies.
        if (valid && word >= 0 && word <= DeviceConfiguration::MaxPolicies)
            advancedDialog->lSetPolicyWord(word);
    }
    if (presetStore->lContains(PasswordKey))
        advancedDialog->lSetPasswordText(presetStore->lValue(PasswordKey));

    applyPresetDate(*presetStore, *advancedDialog,
        { StartEnabledKey, StartDateKey, &AdvancedOptionsDialog::lSetStartDate, true }, presetDateFormat);
    applyPresetDate(*presetStore, *advancedDialog,
        { StopEnabledKey, StopDateKey, &AdvancedOptionsDialog::lSetStopDate, false }, presetDateFormat);
    applyPresetZone();
    ui->statusBar->showMessage(tr("Loaded %1").arg(fileName));
}

void MainWindow::applyPresetZone()
{
    QString zone = presetStore->lValue(ZoneKey);
    if (zone.isEmpty())
        zone = defaultZoneName;
    deviceOffsetKnown = false;

    if (!settingsDialog->lIsTimeConfigEnabled()) {
        if (zone != defaultZoneName) {
            QMessageBox::warning(this, tr("Warning"),
                tr("Loaded preset sets a Time Zone (%1) but Time Configuration is currently disabled.\nTime Zone "
                   "will be ignored.")
                    .arg(zone));
        }
        return;
    }
    // Without a reference time there is no clock to put in the zone.
    if (!timeManager->lIsQuerySuccessful()) {
        QMessageBox::warning(this, QStringLiteral("Warning"),
            tr("Loaded preset sets a Time Zone (%1) but Time Server(s) cannot be reached for synchronization.\nTime "
               "Zone will be ignored.")
                .arg(zone));
        return;
    }
    lApplyTimeZone(zone);
}
