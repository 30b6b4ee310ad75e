// Arbitrary text, and the same input as raw bytes, to the store cipher's
// deciphering: it must never crash or hang, whatever it returns.

#include "storage/StoreCipher.h"
#include "storage/StoreKey.h"

#include <cstdint>

namespace {
void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) { }
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(dropMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const StoreCipher cipher(velmoraStoreKey);
    cipher.lDecryptText(QString::fromUtf8(bytes));
    cipher.lDecryptBytes(bytes);
    return 0;
}
