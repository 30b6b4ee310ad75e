#pragma once

#include "session/SessionQuestions.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

// The password that unlocks locked loggers, from where velmora-cli may take
// it: a file readable by its owner only (--password-file), the environment
// (VELMORA_PASSWORD) or a question on the terminal, never the command line.
// It is handed to the sessions only; nothing prints, logs or records it.
//
// Sessions on several threads ask at once, so it is guarded. A password that
// was given is tried once per logger: a logger that refuses it stays locked. A
// password typed on the terminal is tried on the next locked logger too (a
// tray of loggers often shares one), and a refusal asks again, up to
// MaxQuestions times per logger.
class PasswordSource
{
    Q_DECLARE_TR_FUNCTIONS(PasswordSource)

public:
    static constexpr int MaxQuestions = 3;
    static constexpr qint64 MaxFileBytes = 4096;
    static const char EnvironmentVariable[]; // "VELMORA_PASSWORD"

    // Asks on the terminal: the request says which logger and whether the
    // password before was refused. None: give up.
    using Question = std::function<std::optional<QString>(const SessionQuestions::UnlockRequest&)>;

    // The first line of the file. Refused with the reason when it is no
    // regular file, too large, or readable or writable by others; *warning
    // says so when its group may read it.
    static bool lReadFile(const QString& fileName, QString* password, QString* error, QString* warning);

    void lSetGiven(const QString& password);
    void lSetQuestion(const Question& question);
    bool lHasSource() const;

    std::optional<QString> lPassword(const SessionQuestions::UnlockRequest& request);

private:
    mutable QMutex mutex;
    std::optional<QString> given;
    std::optional<QString> typed;
    Question question;
    QHash<QString, int> questionsAsked; // by port
};
