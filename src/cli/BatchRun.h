#pragma once

#include "cli/CliOutput.h"
#include "cli/JobPlan.h"
#include "cli/LoggerOutcome.h"
#include "cli/LoggerWork.h"
#include "session/SessionQuestions.h"
#include "session/SessionRecord.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QVector>

#include <optional>

class CliTerminal;
class InterruptSignal;
class LoggerJob;
class PasswordSource;
class QThread;
class RecordKeeper;

// The loggers of one run side by side: one thread per logger, each with its
// own device link and event loop, so that a slow, failing or unplugged logger
// holds no other back. The main thread keeps the output, the records and the
// terminal: the loggers' threads report to it with queued signals, and the
// questions that need the terminal (a password, the start) are asked here,
// one at a time, while the asking thread waits.
//
// An interrupt stops every logger between two commands: one that was reading
// or writing ends after the command it runs, one that waits for its next
// action does not begin it.
class BatchRun : public QObject
{
    Q_OBJECT

public:
    BatchRun(CliOutput& output, PasswordSource& passwords, RecordKeeper* records, CliTerminal* terminal,
        InterruptSignal* interrupt, QObject* parent = nullptr);
    ~BatchRun() override;

    // Runs every plan of the verb named and waits for all; the worst exit status.
    int lRun(const QString& verb, const LoggerWork& work, const QVector<JobPlan>& plans, const QStringList& labels);
    // On the main thread, for a logger's thread that waits for the answer.
    std::optional<QString> lAskPassword(const SessionQuestions::UnlockRequest& request);

private:
    struct Logger
    {
        LoggerJob* job = nullptr;
        QThread* thread = nullptr;
        CliOutput::Summary summary;
        QList<qint64> records; // kept since the last outcome
        bool finished = false;
        bool hasOutcome = false;
        bool beginLost = false; // a write began without its record on the disk
        bool writing = false; // its write began and its record has not come yet
        bool verifying = false; // the last progress was of a verification
    };

    bool askStart(int index, const LoggerIdentity& logger);
    std::optional<QString> ask(const QString& prompt, bool secret);
    void onRecord(int index, const SessionRecord& record);
    // On the main thread, for a logger's thread that waits before its first setter.
    bool keepBegun(int index, const SessionRecord& begun, QString* problem);
    void onOutcome(const LoggerOutcome& outcome);
    void onFinished(int index);
    void onInterrupt();
    // The second Ctrl+C: what is left half-written is said, and the program ends.
    void onInterruptAgain();
    QVector<CliOutput::Summary> summaries();

    CliOutput& output;
    PasswordSource& passwords;
    RecordKeeper* records;
    CliTerminal* terminal;
    QVector<Logger> loggers;
    int unfinished = 0;
    int exitCode = 0;
    bool interruptRaised = false;
};
