#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// The one JSON serialisation whose bytes are hashed, so that a record written
// today verifies with any later build:
//  - no whitespace anywhere;
//  - object members sorted by key, comparing UTF-16 code units (every key the
//    tool writes is ASCII, so this is plain byte order); arrays keep their order;
//  - strings in UTF-8; only '"', '\' and the control characters below U+0020
//    are escaped: \" \\ \b \f \n \r \t, the others as \u00xx with lower-case hex;
//    a lone surrogate is written as U+FFFD;
//  - numbers are integers in decimal, a '-' for negatives, no '+', no leading
//    zeros, no fraction or exponent (the records hold no other numbers);
//  - true, false and null as such.
class CanonicalJson
{
public:
    static QByteArray lSerialised(const QJsonValue& value);
    static QByteArray lQuoted(const QString& text);
    static QByteArray lInteger(qint64 value);
    // As lQuoted, onto the end of out.
    static void lAppendQuoted(QByteArray* out, const QString& text);

private:
    static void append(QByteArray* out, const QJsonValue& value);
    static void appendEscaped(QByteArray* out, const QString& text);
};
