#pragma once

#include "time/TimeKeeper.h"

#include <QDateTime>
#include <QDialog>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <memory>

class QShowEvent;
class TimeManager;
struct TimeZoneEntry;

namespace Ui {
class TimeZoneDialog;
}

// Lets the user choose the zone the logger's clock will run in. It shows the
// reference time, the logger's clock with the zone that explains it, and a
// preview of the clock the chosen zone would give; applying the choice is
// left to the caller, after a confirmed Ok.
class TimeZoneDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TimeZoneDialog(QWidget* parent = nullptr);
    ~TimeZoneDialog() override;

    void lSetTimeManager(const QSharedPointer<TimeManager>& manager);
    void lSetDeviceTime(const QDateTime& time);
    int lSelectedOffset() const;
    QString lSelectedZoneName() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void plUpdateDisplay();
    void plOnComboChange(int index);

private:
    TimeZoneEntry selectedZone() const;
    QString zoneSuffix(const TimeZoneEntry& zone) const;
    QString shown(const QDateTime& time) const;

    std::unique_ptr<Ui::TimeZoneDialog> form;
    QTimer refreshTimer;
    TimeKeeper localClock;
    TimeKeeper deviceClock;
    // MMMM is the month's full name in the computer's language.
    const QString dateTimeFormat = QStringLiteral("hh:mm:ss dd/MMMM/yyyy");
    QString localZoneSuffix;
    QString deviceZoneSuffix;
    QSharedPointer<TimeManager> timeManager;
    int selectedOffset = 0;
};
