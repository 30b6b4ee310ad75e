#pragma once

#include "LoggerSimulator.h"
#include "device/VelmoraInterface.h"
#include "session/LoggerSession.h"
#include "session/SessionAnswers.h"

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

using Commands = QList<QByteArray>;
using Session = LoggerSession;
using ReadResult = LoggerSession::ReadOutcome::Result;
using WriteResult = LoggerSession::WriteOutcome::Result;
using StartResult = LoggerSession::StartOutcome::Result;
using Question = SessionAnswers::Question;
using Tweak = std::function<void(SimulatedLogger&, SimulatorFaults&)>;
Q_DECLARE_METATYPE(Tweak)
Q_DECLARE_METATYPE(ReadResult)
Q_DECLARE_METATYPE(WriteResult)
Q_DECLARE_METATYPE(StartResult)
Q_DECLARE_METATYPE(LoggerSession::ConnectOutcome::Result)
Q_DECLARE_METATYPE(SessionQuestions::UnwrittenChanges)

namespace SessionSamples {
// Far enough ahead to stay valid, within the logger's 32-bit seconds.
extern const QDateTime StartDate; // 2036-01-01 00:00
extern const QDateTime StopDate;
extern const QString Password;
constexpr int ZoneOffset = 3600;

QStringList names(const QVector<WriteVerification::Check>& checks);
// "u" with its seconds cut off: they depend on the moment it left.
Commands withoutClockSeconds(Commands commands);
}

// A session on a device link to the simulated logger over a real
// pseudo-terminal, its questions answered from a script; the port lister
// lists the simulator and, when there is one, a second logger. The link waits
// the tests' short reply window.
class SessionTestCase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

protected:
    bool connectAndRead();
    // A configuration that changes every field a write sends.
    DeviceConfiguration wanted() const;
    // The logger is pulled out as soon as a command with this prefix reaches it, unanswered.
    void vanishOn(const QByteArray& prefix);

    std::unique_ptr<LoggerSimulator> simulator;
    std::unique_ptr<LoggerSimulator> second;
    QSharedPointer<VelmoraInterface> link;
    std::unique_ptr<LoggerSession> session;
    SessionAnswers answers;
    // The "write begun" records, as the begin keeper took them, each with the
    // commands the logger had received by then.
    QList<SessionRecord> begun;
    QList<Commands> receivedWhenBegun;
    bool keepsBegun = true; // the keeper's answer
};
