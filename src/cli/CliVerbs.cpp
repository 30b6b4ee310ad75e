/*
 * Keeps one instance of each verb in a static tuple and searches a table of pointers into it by
 * name.
 */
#include "cli/CliVerbs.h"

#include "cli/CertificateVerb.h"
#include "cli/HistoryVerb.h"
#include "cli/ListVerb.h"
#include "cli/ReadVerb.h"
#include "cli/StartVerb.h"
#include "cli/VerifyVerb.h"
#include "cli/WriteVerb.h"

#include <tuple>

namespace {
template <typename... Verb> QVector<const CliVerb*> tableOf(const std::tuple<Verb...>& verbs)
{
    // The pointers lead into the caller's tuple, which must outlive the table; std::get by type
    // compiles only while no verb type occurs twice.
    return { &std::get<Verb>(verbs)... };
}
}

const QVector<const CliVerb*>& CliVerbs::lAll()
{
    // One instance of each for the life of the program, in the order --help lists them.
    static const std::tuple<ListVerb, ReadVerb, WriteVerb, VerifyVerb, StartVerb, HistoryVerb, CertificateVerb>
        verbs {};
    static const QVector<const CliVerb*> table = tableOf(verbs);
    return table;
}

const CliVerb* CliVerbs::lNamed(const QString& name)
{
    for (const CliVerb* verb : lAll()) {
        if (verb->lName() == name)
            return verb;
    }
    return nullptr;
}
