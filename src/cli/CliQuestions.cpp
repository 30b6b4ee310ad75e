/*
 * Answers what it can from values fixed at construction; the password and the start confirmation
 * come from the source and the callback it was given.
 */
#include "cli/CliQuestions.h"

#include "cli/PasswordSource.h"

CliQuestions::CliQuestions(
    PasswordSource& passwordSource, StartConfirmation confirmation, bool force, bool withoutPassword)
    : passwords(passwordSource)
    , confirmStart(std::move(confirmation))
    , forceHalfWritten(force)
    , writeWithoutPassword(withoutPassword)
{
}

std::optional<QString> CliQuestions::lUnlockPassword(const UnlockRequest& request)
{
    // Once set it stays set: a later request without the flag does not clear it.
    refused = refused || request.refused;
    return passwords.lPassword(request);
}

bool CliQuestions::lReplaceHeldValues(const QList<SetupValueCheck::Finding>&)
{
    return true;
}

bool CliQuestions::lWriteWithoutPassword()
{
    return writeWithoutPassword;
}

bool CliQuestions::lConfirmStart(const QString& serial)
{
    // An empty callback counts as no; calling it would throw.
    return confirmStart && confirmStart(serial);
}

bool CliQuestions::lStartHalfWritten(const QString&)
{
    return forceHalfWritten;
}

SessionQuestions::UnwrittenChanges CliQuestions::lStartWithUnwrittenChanges()
{
    return UnwrittenChanges::Cancel;
}
