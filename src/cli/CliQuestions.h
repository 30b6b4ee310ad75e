#pragma once

#include "session/SessionQuestions.h"

#include <functional>

class PasswordSource;

// How velmora-cli answers a session's questions: the password from its
// source, the start confirmation from --yes or the terminal, a write of
// policies that ask for a password without one from --yes alone (a preset
// that forgot its password is refused, not asked about), and a write of the
// preset replaces values the logger held that the window could not have shown
// exactly (the preset names what is to be written). It passes no unwritten
// changes to a start, so that question never comes.
class CliQuestions : public SessionQuestions
{
public:
    using StartConfirmation = std::function<bool(const QString& serial)>;

    // forceHalfWritten: --force, a logger the records call half-written is started all the same.
    // writeWithoutPassword: --yes, policies that ask for a password are written without one.
    CliQuestions(PasswordSource& passwords, StartConfirmation confirmStart, bool forceHalfWritten = false,
        bool writeWithoutPassword = false);

    std::optional<QString> lUnlockPassword(const UnlockRequest& request) override;
    bool lReplaceHeldValues(const QList<SetupValueCheck::Finding>& held) override;
    bool lWriteWithoutPassword() override;
    bool lConfirmStart(const QString& serial) override;
    bool lStartHalfWritten(const QString& serial) override;
    UnwrittenChanges lStartWithUnwrittenChanges() override;

    // The logger refused a password during this session.
    bool lPasswordRefused() const { return refused; }

private:
    PasswordSource& passwords;
    StartConfirmation confirmStart;
    bool forceHalfWritten = false;
    bool writeWithoutPassword = false;
    bool refused = false;
};
