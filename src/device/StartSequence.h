#pragma once

#include <QObject>
#include <QString>

class VelmoraInterface;

// Puts the logger into its recording state. On extended firmware the logger
// is first asked whether its policies allow a START from this tool, and the
// start is refused unless they do: neither a word that says no nor one that
// could not be read lets "a" go out. The caller asks for confirmation before
// and disconnects after.
class StartSequence
{
    Q_GADGET

public:
    enum class Outcome
    {
        Started,
        Failed, // "a" was not acknowledged; see lRefusalReason()
        SoftwareStartDisabled, // the policies forbid a START from this tool
        PolicyQueryFailed, // "Go" failed: nothing was sent
        LoggerVanished, // the port hung up on the way: whether it started is unknown
    };
    Q_ENUM(Outcome)

    explicit StartSequence(VelmoraInterface& link);

    Outcome lRun();
    // Why the logger refused "a", in its own words ("err already recording"
    // gives "already recording"); empty when it answered nothing or a bare "err".
    QString lRefusalReason() const { return refusalReason; }

    static QString lReasonIn(const QString& reply);

private:
    Outcome run();

    VelmoraInterface& link;
    QString refusalReason;
};
