#pragma once

#include "device/DeviceConfiguration.h"

#include <QCoreApplication>
#include <QStringList>

// What a configuration changes in who may configure, start, stop and read a
// logger that holds another: its password and its policies, one line each in
// the policies' own words (PolicyWords). The password is named, never shown.
//
// Whoever can write a preset file can write one that passes its checksum (the
// store's key is in every copy of the program), so a preset that would lock
// loggers with a password of its own, or change their policies, is shown
// before it reaches one: the window asks when the preset is loaded, against
// what its panels hold; velmora-cli asks before it writes a logger, against
// what that logger holds (on the terminal, or --accept-security-changes).
class SecurityChanges
{
    Q_DECLARE_TR_FUNCTIONS(SecurityChanges)

public:
    // Empty when nothing of the security changes.
    static QStringList lBetween(const DeviceConfiguration& held, const DeviceConfiguration& wanted);
};
