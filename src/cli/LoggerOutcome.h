#pragma once

#include "device/DeviceConfiguration.h"
#include "device/DeviceState.h"
#include "session/WriteVerification.h"

#include <QMetaType>
#include <QString>
#include <QVector>

#include <optional>

// What velmora-cli knows about one logger of a run: where it is and who it is.
struct LoggerIdentity
{
    QString port;
    QString serial; // empty while unknown (a locked logger does not tell it)
    QString firmware;
    QString hardware;
    bool extended = false;
    bool multiuse = false;
    bool kindKnown = false;
    int state = DeviceState::NotRead;
    bool locked = false;
    bool lowBattery = false;
    bool batteryKnown = false;
};

// The outcome of one action on one logger, as a run reports it: a word for
// scripts, the exit status it stands for, a sentence for people, and what the
// action brought (the checks of a verification, the configuration read).
struct LoggerOutcome
{
    enum class Action
    {
        Connect,
        List,
        Read,
        Write,
        Verify,
        Start,
    };

    int index = 0; // the logger's place in the run
    Action action = Action::Connect;
    QString outcome; // "verified", "mismatch", "locked"... (stable, for scripts)
    int exitCode = 0;
    QString message; // translated
    LoggerIdentity logger;
    QVector<WriteVerification::Check> checks; // a verification's, every field compared
    std::optional<DeviceConfiguration> configuration; // a read's, without the password
    // The write began and did not end: the logger may hold part of the new values.
    bool halfWritten = false;
    // The run was interrupted before this action (or during it).
    bool interrupted = false;

    QVector<WriteVerification::Check> lMismatches() const
    {
        QVector<WriteVerification::Check> found;
        for (const WriteVerification::Check& check : checks) {
            if (check.checked && !check.matches)
                found.append(check);
        }
        return found;
    }
    static QString lActionName(Action action);
};

Q_DECLARE_METATYPE(LoggerOutcome)
