#pragma once

#include "session/SessionQuestions.h"

#include <functional>

class PasswordSource;

// How velmora-cli answers a session's questions: the password from its
// source, the start confirmation from --yes or the terminal, and a write of
// the preset replaces values the logger held that the window could not have
// shown exactly (the preset names what is to be written). It passes no
// unwritten changes to a start, so that question never comes.
class CliQuestions : public SessionQuestions
{
public:
    using StartConfirmation = std::function<bool(const QString& serial)>;

    // forceHalfWritten: --force, a logger the records call half-written is started all the same.
    CliQuestions(PasswordSource& passwords, StartConfirmation confirmStart, bool forceHalfWritten = false);

    std::optional<QString> lUnlockPassword(const UnlockRequest& request) override;
    bool lReplaceHeldValues(const QList<SetupValueCheck::Finding>& held) override;
    bool lConfirmStart(const QString& serial) override;
    bool lStartHalfWritten(const QString& serial) override;
    UnwrittenChanges lStartWithUnwrittenChanges() override;

    // The logger refused a password during this session.
    bool lPasswordRefused() const { return refused; }

private:
    PasswordSource& passwords;
    StartConfirmation confirmStart;
    bool forceHalfWritten = false;
    bool refused = false;
};
