/*
 * Maps each action of an outcome to a fixed, untranslated word; a value outside the enum falls
 * past the switch and gives an empty string.
 */
#include "cli/LoggerOutcome.h"

QString LoggerOutcome::lActionName(Action action)
{
    switch (action) {
    case Action::Connect:
        return QStringLiteral("connect");
    case Action::List:
        return QStringLiteral("list");
    case Action::Read:
        return QStringLiteral("read");
    case Action::Write:
        return QStringLiteral("write");
    case Action::Verify:
        return QStringLiteral("verify");
    case Action::Start:
        return QStringLiteral("start");
    }
    return QString();
}
