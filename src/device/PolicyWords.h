#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

// The policies word in words: each policy the tool names, with the bits that
// tell it, its name and what a word says of it. The records and the
// certificate (ConfigurationWords), velmora-cli's read-out and the question
// before a preset changes a logger's security all describe a word in these
// words, so that a policy is called the same wherever it is shown. Bits no
// policy names carry no meaning for the tool and are named as bits.
class PolicyWords
{
    Q_DECLARE_TR_FUNCTIONS(PolicyWords)

public:
    enum class Policy
    {
        ConfigurationPassword,
        ReportPassword, // once or always: two bits, "always" winning
        StartByButton,
        StartBySoftware,
        StopByButton,
        StopOnUsb,
        Reset, // multiuse loggers only: whether a RESET waits for the STOP
    };

    struct Row
    {
        Policy policy;
        QString key; // "policies.startByButton", as the records' rows name it
        QString name; // "START with the button"
        QString value; // "allowed"
    };

    static QVector<Policy> lPolicies();
    // The bits of the word that tell the policy.
    static int lBits(Policy policy);
    // Every bit some policy tells.
    static int lNamedBits();
    // Under this word the logger asks for its password: to be configured, or
    // to show its reports (once or every time).
    static bool lAsksForPassword(int word);
    static QString lKey(Policy policy);
    static QString lName(Policy policy);
    static QString lValue(Policy policy, int word);
    // Every policy of the word, in order; the reset only for a multiuse logger,
    // which alone is reset.
    static QVector<Row> lRows(int word, bool multiuse);
    // One line for each policy that two words tell apart ("Password for
    // configuration: not required → required"), the reset included, then the
    // bits no policy names when they differ ("Other policy bits: 0x0000 → 0x1000").
    static QStringList lChanges(int before, int after);
};
