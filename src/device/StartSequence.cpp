/*
 * Asks the logger to start and turns what happens into one outcome. run() does the exchange,
 * leaving early when the policies cannot be read or forbid the start, and lRun() then corrects its
 * result if the port hung up. The text of a refusal is kept for lRefusalReason().
 */
#include "device/StartSequence.h"

#include "common/LogText.h"
#include "device/DeviceConfiguration.h"
#include "device/VelmoraInterface.h"

#include <QDebug>
#include <QRegularExpression>

StartSequence::StartSequence(VelmoraInterface& link)
    : link(link)
{
}

StartSequence::Outcome StartSequence::lRun()
{
    const Outcome outcome = run();
    // Whatever else went wrong, a logger that is gone is the reason.
    if (outcome != Outcome::Started && link.lHasHungUp())
        return Outcome::LoggerVanished;
    return outcome;
}

StartSequence::Outcome StartSequence::run()
{
    if (link.lIsExtendedFirmware()) {
        int policies = 0;
        if (!link.lGetPolicies(&policies))
            return Outcome::PolicyQueryFailed;
        if (!(policies & DeviceConfiguration::StartBySoftware))
            return Outcome::SoftwareStartDisabled;
    }
    if (link.lStartLogger())
        return Outcome::Started;
    refusalReason = lReasonIn(link.lReplyBuffer());
    qWarning().noquote() << QStringLiteral("Start refused: ") + LogText::escaped(link.lReplyBuffer());
    return Outcome::Failed;
}

QString StartSequence::lReasonIn(const QString& reply)
{
    // The firmware's refusals start with "err"; what follows is the reason.
    static const QRegularExpression errorWord(
        QStringLiteral("^err\\b[\\s:.\\-]*"), QRegularExpression::CaseInsensitiveOption);
    // Trimmed first, since the pattern matches only at the very start. "ERR: busy" gives "busy",
    // while "error 5" stays whole because "err" must end as a word.
    QString reason = reply.trimmed();
    reason.remove(errorWord);
    return reason.trimmed();
}
