#include "cli/CliQuestions.h"

#include "cli/PasswordSource.h"

CliQuestions::CliQuestions(PasswordSource& passwordSource, StartConfirmation confirmation)
    : passwords(passwordSource)
    , confirmStart(std::move(confirmation))
{
}

std::optional<QString> CliQuestions::lUnlockPassword(const UnlockRequest& request)
{
    refused = refused || request.refused;
    return passwords.lPassword(request);
}

bool CliQuestions::lReplaceHeldValues(const QList<SetupValueCheck::Finding>&)
{
    return true;
}

bool CliQuestions::lConfirmStart(const QString& serial)
{
    return confirmStart && confirmStart(serial);
}

SessionQuestions::UnwrittenChanges CliQuestions::lStartWithUnwrittenChanges()
{
    return UnwrittenChanges::Cancel;
}
