/*
 * Turns a policies word into text by testing its bits against one fixed list of policies. That
 * list drives the rows, the change lines and the mask of named bits, so its order is the order of
 * the output. Bits outside the mask show up only when two words are compared, as hexadecimal
 * numbers. The functions keep no state: each result follows from the arguments and the current
 * translation.
 */
#include "device/PolicyWords.h"

#include "device/DeviceConfiguration.h"

namespace {
const QString Arrow = QStringLiteral(" \u2192 ");

// Pads with zeros to at least four digits: 0 gives "0x0000", 0x20 gives "0x0020".
QString hex(int bits)
{
    return QStringLiteral("0x%1").arg(bits, 4, 16, QLatin1Char('0'));
}

// A free function has no tr() of its own; borrowing the class's keeps both texts in the
// PolicyWords translation context.
QString allowed(bool allowed)
{
    return allowed ? PolicyWords::tr("allowed") : PolicyWords::tr("not allowed");
}
}

QVector<PolicyWords::Policy> PolicyWords::lPolicies()
{
    // A policy left out here would get no row, and a change to its bits would be reported among
    // the other policy bits.
    return { Policy::ConfigurationPassword, Policy::ReportPassword, Policy::StartByButton, Policy::StartBySoftware,
        Policy::StopByButton, Policy::StopOnUsb, Policy::Reset };
}

int PolicyWords::lBits(Policy policy)
{
    switch (policy) {
    case Policy::ConfigurationPassword:
        return DeviceConfiguration::ConfigurationPassword;
    case Policy::ReportPassword:
        return DeviceConfiguration::ReportPasswordOnce | DeviceConfiguration::ReportPasswordAlways;
    case Policy::StartByButton:
        return DeviceConfiguration::StartByButton;
    case Policy::StartBySoftware:
        return DeviceConfiguration::StartBySoftware;
    case Policy::StopByButton:
        return DeviceConfiguration::StopByButton;
    case Policy::StopOnUsb:
        return DeviceConfiguration::StopOnUsbAttach;
    case Policy::Reset:
        // Reset leaves the switch for the return below, so every path returns a value without a
        // default label, and a compiler can still warn of an unhandled policy.
        break;
    }
    return DeviceConfiguration::ResetOnlyWhenDone;
}

int PolicyWords::lNamedBits()
{
    int bits = 0;
    for (const Policy policy : lPolicies())
        bits |= lBits(policy);
    return bits;
}

bool PolicyWords::lAsksForPassword(int word)
{
    return (word & (lBits(Policy::ConfigurationPassword) | lBits(Policy::ReportPassword))) != 0;
}

QString PolicyWords::lKey(Policy policy)
{
    switch (policy) {
    case Policy::ConfigurationPassword:
        return QStringLiteral("policies.configurationPassword");
    case Policy::ReportPassword:
        return QStringLiteral("policies.reportPassword");
    case Policy::StartByButton:
        return QStringLiteral("policies.startByButton");
    case Policy::StartBySoftware:
        return QStringLiteral("policies.startBySoftware");
    case Policy::StopByButton:
        return QStringLiteral("policies.stopByButton");
    case Policy::StopOnUsb:
        return QStringLiteral("policies.stopOnUsb");
    case Policy::Reset:
        break;
    }
    return QStringLiteral("policies.reset");
}

QString PolicyWords::lName(Policy policy)
{
    switch (policy) {
    case Policy::ConfigurationPassword:
        return tr("Password for configuration");
    case Policy::ReportPassword:
        return tr("Password for the reports");
    case Policy::StartByButton:
        return tr("START with the button");
    case Policy::StartBySoftware:
        return tr("START with this tool");
    case Policy::StopByButton:
        return tr("STOP with the button");
    case Policy::StopOnUsb:
        return tr("STOP when plugged into USB");
    case Policy::Reset:
        break;
    }
    return tr("RESET");
}

QString PolicyWords::lValue(Policy policy, int word)
{
    // For the report password this is true when either of its two bits is set.
    const bool set = (word & lBits(policy)) != 0;
    switch (policy) {
    case Policy::ConfigurationPassword:
        return set ? tr("required") : tr("not required");
    case Policy::ReportPassword:
        // Tested before the general case, so a word with both bits set reads "every time".
        if (word & DeviceConfiguration::ReportPasswordAlways)
            return tr("every time");
        return set ? tr("the first time only") : tr("not required");
    case Policy::StartByButton:
    case Policy::StartBySoftware:
    case Policy::StopByButton:
        return allowed(set);
    case Policy::StopOnUsb:
        return set ? tr("yes") : tr("no");
    case Policy::Reset:
        break;
    }
    return set ? tr("only after STOP") : tr("at any time");
}

QVector<PolicyWords::Row> PolicyWords::lRows(int word, bool multiuse)
{
    QVector<Row> rows;
    for (const Policy policy : lPolicies()) {
        // The value would otherwise be worded from the bit even for a single-use logger.
        if (policy == Policy::Reset && !multiuse)
            continue;
        rows.append({ policy, lKey(policy), lName(policy), lValue(policy, word) });
    }
    return rows;
}

QStringList PolicyWords::lChanges(int before, int after)
{
    QStringList lines;
    for (const Policy policy : lPolicies()) {
        const QString was = lValue(policy, before);
        const QString will = lValue(policy, after);
        // Compares the wording, not the bits: going from both report password bits to "always"
        // alone adds no line. Two settings of a policy must therefore be worded differently, or a
        // change between them goes unseen.
        if (was != will)
            lines.append(lName(policy) + QStringLiteral(": ") + was + Arrow + will);
    }
    // Masking out the named bits keeps a change already told above from being listed twice.
    const int otherBefore = before & ~lNamedBits();
    const int otherAfter = after & ~lNamedBits();
    if (otherBefore != otherAfter)
        lines.append(tr("Other policy bits: %1 \u2192 %2").arg(hex(otherBefore), hex(otherAfter)));
    return lines;
}
