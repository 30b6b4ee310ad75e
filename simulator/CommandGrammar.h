#pragma once

#include <QByteArray>

// The shape of every command the logger understands. Commands arrive without
// a terminator, so the firmware tells where one ends from its first bytes:
// most have a fixed length; the text slot setters and the password commands
// carry text of any length and end when the line goes quiet.
class CommandGrammar
{
public:
    struct Entry
    {
        const char* prefix;
        int length; // whole command in bytes; 0: ends after a quiet gap
        bool extended; // only firmware 1.2.0 or later knows it
        bool answersWhileLocked; // a password-locked logger still answers it
    };

    // The entry whose prefix begins these bytes, or nullptr for bytes that
    // start no known command ("G" or "S" alone included: the next byte decides).
    static const Entry* find(const QByteArray& bytes);
};
