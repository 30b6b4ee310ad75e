#pragma once

#include <QString>

// Text from outside (a logger's reply, a file's line, an address from the
// network) is written to the log through escaped(), so that it cannot break a
// log line in two, rewrite the terminal it is shown on or hide what follows.
class LogText
{
public:
    // Control characters (C0, DEL, C1), line and paragraph separators and the
    // bidirectional overrides become \n, \r, \t or \xNN / \u{NNNN}; a
    // backslash is doubled so that an escape cannot be forged. Everything
    // else is kept as it is.
    static QString escaped(const QString& text);
    static QString escaped(const QByteArray& bytes); // UTF-8, as the logger and the files send it
};
