#pragma once

#include "cli/CliOptions.h"
#include "cli/LoggerOutcome.h"
#include "cli/LoggerWork.h"
#include "session/LoggerSession.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

class CliTerminal;
class QIODevice;

// What velmora-cli prints. Results go to the standard output: human text, or
// JSON lines (one object per logger and outcome, then one summary) for
// scripts. Problems, notes and progress go to the error output: on a terminal
// one live line per logger, redrawn in place; otherwise a plain line whenever
// a logger begins something new (text only: JSON keeps the error output for
// problems).
//
// Everything from outside (a logger's serial, texts and answers, a file name)
// is printed through LogText::escaped(), so that a hostile logger cannot send
// terminal escapes; JSON escapes what a terminal could take as a control
// (C1 controls, line separators, bidirectional overrides) as \uXXXX, so a
// decoder gets the exact text back.
class CliOutput : public QObject
{
    Q_OBJECT

public:
    // One logger's end of the run, for the summary.
    struct Summary
    {
        LoggerIdentity logger;
        QString outcome; // the last outcome's word
        int exitCode = 0;
        QStringList mismatched; // field names
        bool halfWritten = false;
        bool interrupted = false;
        bool changed = false; // a write or a start reached the logger
    };

    static constexpr int ProgressIntervalMs = 100;

    CliOutput(
        QIODevice& out, QIODevice& err, CliOptions::Format format, CliTerminal* terminal, QObject* parent = nullptr);
    ~CliOutput() override;

    void lError(const QString& text);
    void lWarning(const QString& text);
    void lNote(const QString& text);
    void lPrint(const QString& text);
    void lJson(const QJsonObject& object);
    static QByteArray lJsonLine(const QJsonObject& object);
    // Columns as wide as their widest cell, two blanks apart; the last one,
    // often a message, unpadded.
    static QString lTable(const QVector<QStringList>& rows);
    // The same in columns of these widths (a longer value pushes the rest of
    // its line along), for a table printed a part at a time.
    static QString lTable(const QVector<QStringList>& rows, const QVector<int>& widths);
    static QVector<int> lColumnWidths(const QVector<QStringList>& rows);
    // For results written as they are (CSV).
    QIODevice& lResults() { return out; }
    // False once a result could not be written (a full disk, a closed pipe).
    bool lOutputFailed() const { return outputFailed; }

    // A run of loggers, of the verb named, printed as its work says.
    void lBegin(const QString& verb, const LoggerWork& work, const QStringList& labels);
    void lProgress(int index, LoggerSession::Activity activity, int step, int total);
    void lIdentified(int index, const QString& serial);
    void lOutcome(const LoggerOutcome& outcome, const QList<qint64>& records);
    void lFinished(int index, int exitCode);
    // runInterrupted: a Ctrl+C came, whether or not an action of a logger was cut short by it.
    void lEnd(const QVector<Summary>& loggers, int exitCode, bool runInterrupted = false);

    // While a question is asked on the terminal, the progress lines go.
    void lHideProgress();
    void lShowProgress();

    // "PORT (SERIAL)", escaped.
    static QString lLabel(const LoggerIdentity& logger);

private:
    struct Line
    {
        QString label;
        QString serial;
        QString state;
        LoggerSession::Activity activity = LoggerSession::Activity::Connecting;
        bool started = false;
    };

    void write(QIODevice& device, const QByteArray& bytes);
    void toResults(const QString& text);
    void toErrors(const QString& text);
    void drawProgress();
    void eraseProgress();
    void scheduleProgress();
    bool drawsProgress() const;
    QString lineText(const Line& line) const;

    void printList(const QVector<LoggerOutcome>& listed);
    void printConfiguration(const LoggerOutcome& outcome);
    void printOutcome(const LoggerOutcome& outcome, const QList<qint64>& records);
    void printSummary(const QVector<Summary>& loggers);
    QJsonObject outcomeObject(const LoggerOutcome& outcome, const QList<qint64>& records) const;
    static QString activityText(LoggerSession::Activity activity);

    QIODevice& out;
    QIODevice& err;
    const CliOptions::Format format;
    CliTerminal* terminal;
    QString command; // the verb, as the JSON lines name it
    LoggerWork work;
    QVector<Line> lines;
    QVector<LoggerOutcome> listed;
    int drawnLines = 0;
    bool progressHidden = false;
    QTimer redraw;
    bool outputFailed = false;
};
