// Presets: everything the panels hold for a logger, saved to and loaded from
// ".vpr" files. Loading fills the panels and the advanced options; it never
// talks to the logger, Write does that. What a file cannot say sensibly is
// left to the panels: the spin boxes clamp, unknown entries select the blank
// one, and values that mean nothing are ignored.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "common/LogText.h"
#include "dialogs/AdvancedOptionsDialog.h"
#include "dialogs/SettingsDialog.h"
#include "session/PresetFormat.h"
#include "session/SecurityChanges.h"
#include "storage/PresetStorage.h"
#include "time/TimeManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {
const QString PresetFilter = QStringLiteral("Velmora preset files (*.vpr)");
const QString& PresetExtension = PresetFormat::Extension;

const QString& MinTempKey = PresetFormat::MinTempKey;
const QString& MaxTempKey = PresetFormat::MaxTempKey;
const QString& SamplingKey = PresetFormat::SamplingKey;
const QString& DelayKey = PresetFormat::DelayKey;
const QString& ZoneKey = PresetFormat::ZoneKey;
const QString& SenderKey = PresetFormat::SenderKey;
const QString& RecipientKey = PresetFormat::RecipientKey;
const QString& InfoKey = PresetFormat::InfoKey;
const QString& TypeKey = PresetFormat::TypeKey;
const QString& LockKey = PresetFormat::LockKey;
const QString& PoliciesKey = PresetFormat::PoliciesKey;
const QString& PasswordKey = PresetFormat::PasswordKey;
const QString& StartEnabledKey = PresetFormat::StartEnabledKey;
const QString& StartDateKey = PresetFormat::StartDateKey;
const QString& StopEnabledKey = PresetFormat::StopEnabledKey;
const QString& StopDateKey = PresetFormat::StopDateKey;

constexpr int SecondsPerMinute = 60;

QString presetLoadError(PresetStorage::LoadStatus status)
{
    using Status = PresetStorage::LoadStatus;
    switch (status) {
    case Status::NotFound:
        return QCoreApplication::translate("MainWindow", "Unable to read from selected file. The file does not exist.");
    case Status::PermissionDenied:
        return QCoreApplication::translate(
            "MainWindow", "Unable to read from selected file. You are not allowed to read it.");
    case Status::SymlinkLoop:
        return QCoreApplication::translate(
            "MainWindow", "Unable to read from selected file. Its name leads to a loop of symbolic links.");
    case Status::IsDirectory:
        return QCoreApplication::translate(
            "MainWindow", "Unable to read from selected file. It is a folder, not a file.");
    case Status::NotRegularFile:
        return QCoreApplication::translate(
            "MainWindow", "Unable to read from selected file. It is not a file but a device, a pipe or a socket.");
    case Status::TooLarge:
        return QCoreApplication::translate(
            "MainWindow", "Unable to read from selected file. It is too large to be a preset.");
    case Status::LineTooLong:
        return QCoreApplication::translate(
            "MainWindow", "Unable to read from selected file. It holds a line too long for a preset.");
    case Status::PayloadTooLarge:
        return QCoreApplication::translate("MainWindow",
            "Unable to read from selected file. Its content unpacks to more than a preset can hold: the file is "
            "damaged or forged.");
    case Status::CannotOpen:
        return QCoreApplication::translate("MainWindow", "Unable to read from selected file. It cannot be opened.");
    case Status::Loaded:
    case Status::UnknownVersion:
    case Status::ChecksumMismatch:
        break;
    }
    return QCoreApplication::translate("MainWindow", "Unable to read from selected file. File is corrupted.");
}

// Whoever can write a preset file can write one that passes its checksum, so
// a preset that would change who may configure, start, stop or read the
// logger is shown before anything of it is applied.
bool confirmSecurityChanges(QWidget* parent, const QStringList& changes)
{
    if (changes.isEmpty())
        return true;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MainWindow", "Security settings in preset"),
        QCoreApplication::translate("MainWindow", "Loading this preset changes the logger's security settings:")
            + QStringLiteral("\n\n\u2022 ") + changes.join(QStringLiteral("\n\u2022 ")) + QStringLiteral("\n\n")
            + QCoreApplication::translate(
                "MainWindow", "They reach the logger only when you click Write. Load the preset?"),
        QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void noticeMissingChecksum(QWidget* parent)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("MainWindow", "Preset of the old format"),
        QCoreApplication::translate("MainWindow",
            "This preset is of the old format (1.0), which carries no integrity check: a damaged or changed value "
            "cannot be noticed. Check the loaded values before you write them to a logger."),
        QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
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
void applyPresetDate(const PresetStorage& store, AdvancedOptionsDialog& advanced, const PresetDate& date)
{
    if (!store.lContains(date.enabledKey))
        return;
    (advanced.*date.set)(false, QDateTime::currentDateTime());
    if (store.lValue(date.enabledKey).toInt() == 0 || !store.lContains(date.dateKey))
        return;
    const QString text = store.lValue(date.dateKey);
    const QDateTime parsed = PresetFormat::lDate(text);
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
        presetStore->lSetValue(StartDateKey, PresetFormat::lDateText(startDate));
    bool stopEnabled = false;
    QDateTime stopDate;
    advancedDialog->lGetStopDate(&stopEnabled, &stopDate);
    presetStore->lSetValue(StopEnabledKey, flagText(stopEnabled));
    if (stopEnabled)
        presetStore->lSetValue(StopDateKey, PresetFormat::lDateText(stopDate));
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

// Nothing of a preset is applied before it is read whole and its security
// changes are accepted: refused or cancelled, the window stays as it was.
void MainWindow::lLoadPreset(const QString& fileName)
{
    qDebug().noquote() << "Opening " + LogText::escaped(fileName);
    PresetStorage preset;
    const PresetStorage::LoadStatus status = preset.lLoadWithStatus(fileName);
    if (status != PresetStorage::LoadStatus::Loaded) {
        QMessageBox::warning(this, tr("Error"), presetLoadError(status));
        return;
    }
    if (preset.lLoadedWithoutChecksum())
        noticeMissingChecksum(this);
    // Against what the panels hold, which a Write would replace.
    DeviceConfiguration held;
    held.policies = advancedDialog->lPolicyWord();
    held.password = advancedDialog->lPasswordText();
    const DeviceConfiguration wanted = PresetFormat::lApplied(PresetFormat::lFromStore(preset), held);
    if (!confirmSecurityChanges(this, SecurityChanges::lBetween(held, wanted)))
        return;
    presetStore->lSetEntries(preset.lEntries());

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

    int word = 0;
    if (presetStore->lContains(PoliciesKey) && PresetFormat::lPolicyWord(presetStore->lValue(PoliciesKey), &word))
        advancedDialog->lSetPolicyWord(word);
    if (presetStore->lContains(PasswordKey))
        advancedDialog->lSetPasswordText(presetStore->lValue(PasswordKey));

    applyPresetDate(
        *presetStore, *advancedDialog, { StartEnabledKey, StartDateKey, &AdvancedOptionsDialog::lSetStartDate, true });
    applyPresetDate(
        *presetStore, *advancedDialog, { StopEnabledKey, StopDateKey, &AdvancedOptionsDialog::lSetStopDate, false });
    applyPresetZone();
    ui->statusBar->showMessage(tr("Loaded %1").arg(fileName));
}

void MainWindow::applyPresetZone()
{
    QString zone = presetStore->lValue(ZoneKey);
    if (zone.isEmpty())
        zone = defaultZoneName;
    deviceOffsetKnown = false;

    // The zone is the file's text, whatever it holds: shown as text, it can
    // neither load a picture nor offer a link.
    const auto warn = [this](const QString& title, const QString& text) {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    };
    if (!settingsDialog->lIsTimeConfigEnabled()) {
        if (zone != defaultZoneName) {
            warn(tr("Warning"),
                tr("Loaded preset sets a Time Zone (%1) but Time Configuration is currently disabled.\nTime Zone "
                   "will be ignored.")
                    .arg(zone));
        }
        return;
    }
    // Without a reference time there is no clock to put in the zone.
    if (!timeManager->lIsQuerySuccessful()) {
        warn(QStringLiteral("Warning"),
            tr("Loaded preset sets a Time Zone (%1) but Time Server(s) cannot be reached for synchronization.\nTime "
               "Zone will be ignored.")
                .arg(zone));
        return;
    }
    lApplyTimeZone(zone);
}
