/*
 * Lists what differs between two configurations: an unequal password first, then whatever
 * PolicyWords reports for the two policy words.
 */
#include "session/SecurityChanges.h"

#include "device/PolicyWords.h"

QStringList SecurityChanges::lBetween(const DeviceConfiguration& held, const DeviceConfiguration& wanted)
{
    QStringList changes;
    if (wanted.password != held.password)
        changes << tr("the password");
    changes << PolicyWords::lChanges(held.policies, wanted.policies);
    return changes;
}
