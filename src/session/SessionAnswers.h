#pragma once

#include "session/SessionQuestions.h"

#include <QStringList>

// Answers given in advance, as a command line takes them from its options:
// the passwords to try in turn (none left: give up), and fixed answers to the
// confirmations. Every question asked is kept, in order, so that the caller
// can say what was asked and why a step was not taken.
class SessionAnswers : public SessionQuestions
{
public:
    enum class Question
    {
        UnlockPassword,
        ReplaceHeldValues,
        WriteWithoutPassword,
        ConfirmStart,
        StartWithUnwrittenChanges,
        StartHalfWritten,
    };

    QStringList passwords;
    bool replaceHeldValues = false;
    bool writeWithoutPassword = false;
    bool confirmStart = false;
    bool startHalfWritten = false;
    UnwrittenChanges unwrittenChanges = UnwrittenChanges::Cancel;

    QList<Question> asked;
    QList<UnlockRequest> unlockRequests;

    std::optional<QString> lUnlockPassword(const UnlockRequest& request) override
    {
        asked.append(Question::UnlockPassword);
        unlockRequests.append(request);
        if (passwords.isEmpty())
            return std::nullopt;
        return passwords.takeFirst();
    }

    bool lReplaceHeldValues(const QList<SetupValueCheck::Finding>&) override
    {
        asked.append(Question::ReplaceHeldValues);
        return replaceHeldValues;
    }

    bool lWriteWithoutPassword() override
    {
        asked.append(Question::WriteWithoutPassword);
        return writeWithoutPassword;
    }

    bool lConfirmStart(const QString&) override
    {
        asked.append(Question::ConfirmStart);
        return confirmStart;
    }

    bool lStartHalfWritten(const QString&) override
    {
        asked.append(Question::StartHalfWritten);
        return startHalfWritten;
    }

    UnwrittenChanges lStartWithUnwrittenChanges() override
    {
        asked.append(Question::StartWithUnwrittenChanges);
        return unwrittenChanges;
    }
};
