// The main window's share of the time service: the reference-time query the
// settings start, the logger's clock as it is shown and will be written, and
// the zone the logger runs in, chosen with the time zone editor.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"
#include "dialogs/GuideDialog.h"
#include "dialogs/SettingsDialog.h"
#include "session/ReferenceTime.h"
#include "session/ToolContext.h"
#include "time/LoggerZone.h"
#include "time/TimeManager.h"
#include "time/TimeZoneDialog.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int DisclaimerSide = 450;
}

void MainWindow::connectTime()
{
    connect(timeManager.data(), &TimeManager::sQuerySuccesful, this, &MainWindow::plOnTimeManagerConnect);
    connect(timeManager.data(), &TimeManager::sQueryTimeout, this, &MainWindow::plOnTimeManagerTimeout);
    connect(ui->buttonToolTimeZone, &QToolButton::clicked, this, &MainWindow::plProcessTimeZoneDialog);
    connect(&context->lReferenceTime(), &ReferenceTime::sQueryStarted, this,
        [this](ReferenceTime::Query query, const QString& host) {
            if (query == ReferenceTime::Query::Pool)
                ui->statusBar->showMessage(tr("Fetching time and date from server pool..."));
            else
                ui->statusBar->showMessage(tr("Fetching time and date from %1...").arg(host));
        });
}

void MainWindow::lSetTimeServers(const QStringList& serverEntries, quint16 port)
{
    timeManager->lSetServerPort(port);
    context->lSetServerEntries(serverEntries);
    settingsDialog->lSetServerEntries(serverEntries);
    plSettingsAccepted();
}

// The time part of applying the settings: the pool asks every offered server
// by its host name; a single server is asked only when it is not the one
// asked last, whose answer, or silence, it would only repeat.
void MainWindow::queryReferenceTime()
{
    context->lApplySettings();
    lUpdateTimeZoneDisplay();
}

QString MainWindow::timeSourceName() const
{
    return settingsDialog->lUseServerPool() ? tr("server pool") : settingsDialog->lSelectedTimeServer();
}

void MainWindow::plOnTimeManagerConnect()
{
    if (!settingsDialog->lIsTimeConfigEnabled())
        return;
    // A workflow's failure is what the user must read first; the time service's
    // news, good or bad, waits for the next action.
    if (!isFailureShown())
        ui->statusBar->showMessage(tr("Successfully fetched time and date from %1.").arg(timeSourceName()));
    if (deviceControlsDisabled)
        return;
    lUpdateTimeZoneDisplay();
    // A clock that looked fine against the computer's may not against the
    // servers'; the session lets such a logger go at once.
    session->lSetReference(context->lReferenceTime().lSnapshot());
    if (!session->lRecheckClock())
        refuseInvalidDevice();
}

// The reference clock, the zone row and the editor button keep their state.
void MainWindow::plOnTimeManagerTimeout()
{
    if (!settingsDialog->lIsTimeConfigEnabled())
        return;
    if (isFailureShown())
        return;
    if (timeManager->lFailure() == TimeManager::Failure::ServersDisagree)
        ui->statusBar->showMessage(
            tr("Unable to fetch date and time from %1. %2.").arg(timeSourceName(), timeManager->lFailureReason()));
    else
        ui->statusBar->showMessage(
            tr("Unable to fetch date and time from %1. Check your connections or try another server.")
                .arg(timeSourceName()));
}

// The clock holds the logger's wall-clock digits labelled UTC, so they are shown as UTC.
void MainWindow::plUpdateDateTime()
{
    ui->labelDateTime->setText(QLocale().toString(deviceClock.lTimeUtc(), displayDateFormat));
}

void MainWindow::lUpdateTimeZoneDisplay()
{
    // The zone row and the editor button describe the connected logger; with
    // none, a zone matched to a stale clock would mislead and the editor
    // would configure nothing.
    if (deviceControlsDisabled)
        return;

    TimeZoneEntry zone;
    // A logger that told us its offset is in that zone, whatever its clock reads.
    const bool offsetKnown = session->lIsExtendedFirmware() && deviceOffsetKnown;
    if (offsetKnown)
        zone = timeManager->lTimeZoneForOffset(deviceLink->lTimeZoneOffset());

    if (settingsDialog->lIsTimeConfigEnabled() && timeManager->lIsQuerySuccessful()) {
        qDebug() << "Updating time zone on UI...";
        if (!offsetKnown) {
            const QDateTime clock = deviceClock.lTimeUtc();
            zone = timeManager->lTimeZoneForDate(clock.date(), clock.time());
        }
        ui->buttonToolTimeZone->show();
        // A recording or stopped logger is shown, not configured.
        ui->buttonToolTimeZone->setEnabled(!DeviceState::lIsReadOnly(deviceState));
    }

    if (zone.status == -1) {
        deviceZoneName = defaultZoneName;
        ui->labelTimeZone->hide();
        ui->labelTimeZoneStatic->hide();
        return;
    }
    deviceZoneName = zone.name;
    ui->labelTimeZone->setText(zone.name);
    ui->labelTimeZone->show();
    ui->labelTimeZoneStatic->show();
}

void MainWindow::plProcessTimeZoneDialog()
{
    timeZoneDialog->lSetDeviceTime(deviceLink->lDeviceClock());
    // Older firmware keeps no zone of its own: the user accepts the limits first.
    if (!session->lIsExtendedFirmware() && !acceptDisclaimer())
        return;
    if (timeZoneDialog->exec() != QDialog::Accepted)
        return;
    applyEditorChoice();
}

// True when the user confirmed, or when there is no page to confirm.
bool MainWindow::acceptDisclaimer()
{
    // In the language of the guide, which has the page in more languages than English.
    QFile page(guideDialog->lDisclaimerPage());
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return true;

    QDialog disclaimer(this);
    disclaimer.setWindowTitle(QStringLiteral("Disclaimer"));
    disclaimer.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    disclaimer.resize(DisclaimerSide, DisclaimerSide);
    auto* layout = new QVBoxLayout(&disclaimer);
    auto* text = new QTextEdit(&disclaimer);
    text->setObjectName(QStringLiteral("textDisclaimer"));
    text->setReadOnly(true);
    text->setHtml(QString::fromUtf8(page.readAll()));
    layout->addWidget(text);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &disclaimer);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setDefault(false);
    cancel->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &disclaimer, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &disclaimer, &QDialog::reject);
    return disclaimer.exec() == QDialog::Accepted;
}

void MainWindow::applyEditorChoice()
{
    deviceOffsetKnown = false;
    const QString chosen = timeZoneDialog->lSelectedZoneName();
    // The automatic dates are wall-clock times of the zone they were set in.
    const bool datesSet = advancedDialog->lStartDateEnabled() || advancedDialog->lStopDateEnabled();
    if (chosen != advancedDialog->lZoneName() && datesSet) {
        QMessageBox::warning(this, tr("Changing Time Zone setting"),
            tr("<p>There are automatic START/STOP dates that were configured using a different Time Zone setting. "
               "Please review these settings in the <b>Advanced Options</b> menu.</p>"),
            QMessageBox::Ok);
    }
    advancedDialog->lSetZoneOffset(timeZoneDialog->lSelectedOffset());
    lApplyTimeZone(chosen);
    plChangesOcurred(true);
    ui->statusBar->showMessage(tr("Updating time and date settings."));
}

void MainWindow::lApplyTimeZone(const QString& name)
{
    const TimeZoneEntry zone = timeManager->lTimeZoneByName(name);
    if (zone.status == -1) {
        deviceZoneName = defaultZoneName;
        return;
    }
    deviceZoneName = name;
    deviceClock.lSetTime(timeManager->lReferenceTime().addSecs(zone.offset));
    // The write sends the clock minus this offset: the two always go together,
    // whether the zone came from the editor or from a preset.
    advancedDialog->lSetZoneOffset(zone.offset);
    // Older firmware's reports call their times GMT: the information line says otherwise.
    const QString reportLine = LoggerZone::lReportLine(name, session->lIsExtendedFirmware());
    if (!reportLine.isEmpty())
        ui->lineInfo->setText(reportLine);
    // Bold: this clock will be written.
    ui->labelDateTime->setStyleSheet(QStringLiteral("font: bold"));
    lUpdateTimeZoneDisplay();
    plUpdateDateTime();
}
