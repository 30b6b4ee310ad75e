#include "StartSequence.h"

#include "DeviceConfiguration.h"
#include "VelmoraInterface.h"

StartSequence::StartSequence(VelmoraInterface& link)
    : link(link)
{
}

StartSequence::Outcome StartSequence::lRun()
{
    if (link.lIsExtendedFirmware()) {
        int policies = 0;
        if (!link.lGetPolicies(&policies))
            return Outcome::PolicyQueryFailed;
        if (!(policies & DeviceConfiguration::StartBySoftware))
            return Outcome::SoftwareStartDisabled;
    }
    return link.lStartLogger() ? Outcome::Started : Outcome::Failed;
}
