// Arbitrary bytes as a configuration or preset file: loading must never
// crash or hang, and a rejected file must leave the store as it was.

#include "storage/PresetStorage.h"

#include <QTemporaryFile>

#include <cstdint>
#include <cstdlib>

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
    static QTemporaryFile file;
    if (!file.isOpen() && !file.open())
        std::abort();
    file.resize(0);
    file.seek(0);
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.flush();

    PresetStorage store;
    store.lSetValue(QStringLiteral("before"), QStringLiteral("1"));
    if (!store.lLoad(file.fileName())
        && (store.lKeys() != QStringList { QStringLiteral("before") } || store.lValue(QStringLiteral("before")) != "1"))
        std::abort();
    return 0;
}
