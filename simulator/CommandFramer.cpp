/*
 * Splits a byte stream into commands by the lengths in CommandGrammar, keeping an unfinished tail
 * for the next call.
 */
#include "CommandFramer.h"

#include "CommandGrammar.h"

QList<QByteArray> CommandFramer::lFeed(const QByteArray& bytes)
{
    pending.append(bytes);
    QList<QByteArray> commands;
    while (!pending.isEmpty()) {
        const CommandGrammar::Entry* entry = CommandGrammar::find(pending);
        // An unknown or open-ended start also holds back the bytes behind it, until lFlush takes
        // them all as one command.
        if (!entry || entry->length == 0 || pending.size() < entry->length) {
            break;
        }
        commands.append(pending.left(entry->length));
        pending.remove(0, entry->length);
    }
    return commands;
}

QByteArray CommandFramer::lFlush()
{
    QByteArray command;
    command.swap(pending);
    return command;
}

bool CommandFramer::lHasPending() const
{
    return !pending.isEmpty();
}

void CommandFramer::lClear()
{
    pending.clear();
}
