/*
 * Hashes the bytes in one OpenSSL call and returns 64 digits, or a null string when OpenSSL
 * reports failure.
 */
#include "records/Sha256.h"

#include <openssl/evp.h>

QString Sha256::lHex(const QByteArray& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_sha256(), nullptr) != 1)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}
