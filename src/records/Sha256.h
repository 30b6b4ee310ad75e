#pragma once

#include <QByteArray>
#include <QString>

// SHA-256 through OpenSSL, which uses the processor's SHA instructions: about
// ten times the speed of QCryptographicHash, which is what lets a history of
// many thousand records be checked in a moment.
class Sha256
{
public:
    // Lower-case hexadecimal.
    static QString lHex(const QByteArray& data);
};
