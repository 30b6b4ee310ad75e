#pragma once

#include "device/DeviceConfiguration.h"
#include "time/ClockFunction.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class QAbstractButton;
class QShowEvent;

namespace Ui {
class AdvancedOptionsDialog;
}

// The security and schedule settings of a logger with extended firmware, and
// their holder for the whole application: the read and preset loading store
// values here, the write and preset saving take them from here. Every opening
// reloads the form from the stored values, so edits are kept only when the
// dialog is accepted; the automatic-date choices and picked dates are the
// exception and are stored the moment they are made.
//
// The automatic dates are device wall-clock times labelled UTC: the logger's
// own clock reading at that moment. The real moment is the date minus the
// zone offset.
class AdvancedOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // Dates offered when none is set: six hours and a day from now.
    static constexpr int DefaultStartLeadSecs = 21600;
    static constexpr int DefaultStopLeadSecs = 86400;
    // Firmware after 1.2.0 resets a multiuse logger only once its reports were seen.
    static constexpr int ReportResetFirmware = 1002000;

    explicit AdvancedOptionsDialog(QWidget* parent = nullptr);
    ~AdvancedOptionsDialog() override;

    int lPolicyWord() const { return policyWord; }
    void lSetPolicyWord(int word) { policyWord = word; }
    QString lPasswordText() const { return password; }
    void lSetPasswordText(const QString& text) { password = text; }
    bool lLockButton() const { return lockButton; }
    void lSetLockButton(bool locked) { lockButton = locked; }
    QString lZoneName() const { return zoneName; }
    void lSetZoneName(const QString& name) { zoneName = name; }
    int lZoneOffset() const { return zoneOffset; }
    void lSetZoneOffset(int seconds) { zoneOffset = seconds; }
    void lSetFirmwareNumber(int number) { firmwareNumber = number; }
    void lSetMultiuse(bool isMultiuse) { multiuse = isMultiuse; }
    // Where "now" comes from for the date checks, the offered dates and the
    // picker's Now; an empty function is the computer's clock.
    void lSetClock(const ClockFunction& clock);

    void lSetStartDate(bool enabled, const QDateTime& date);
    void lSetStopDate(bool enabled, const QDateTime& date);
    // The date is written only when enabled: the wall-clock reading, labelled UTC+0.
    void lGetStartDate(bool* enabled, QDateTime* date) const;
    void lGetStopDate(bool* enabled, QDateTime* date) const;
    bool lStartDateEnabled() const { return startEnabled; }
    bool lStopDateEnabled() const { return stopEnabled; }

    // Each check explains itself in a message box while the dialog is shown;
    // hidden (the write's own check) it only answers.
    bool lValidateDates();
    bool lValidatePolicies();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void plCheckForPasswTruncation();
    void plCheckIfPasswFieldEnabled();
    void plShowPasswordDisclaimer();
    void plSelectStartDate();
    void plSelectStopDate();
    void plUpdateDateTimeDisplays();

private:
    struct PolicyControl
    {
        QAbstractButton* control;
        int mask;
    };

    QList<PolicyControl> policyControls() const;
    void loadPolicyWord();
    void storePolicyWord();
    bool passwordRequired() const;
    QDateTime nowUtc() const;
    QDateTime deviceNow() const;
    QString dateText(const QString& caption, bool enabled, const QDateTime& date) const;
    bool pickDate(QDateTime* date, const QString& title);
    void warn(const QString& title, const QString& text);

    std::unique_ptr<Ui::AdvancedOptionsDialog> form;
    int policyWord = DeviceConfiguration::DefaultPolicies;
    QString password;
    QString zoneName = QStringLiteral("GMT");
    int zoneOffset = 0;
    int firmwareNumber = 0;
    bool lockButton = false;
    ClockFunction clock = systemClockMSecs;
    QDateTime startDate = nowUtc();
    QDateTime stopDate = nowUtc();
    bool startEnabled = false;
    bool stopEnabled = false;
    bool multiuse = false;
};
