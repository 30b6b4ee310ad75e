/*
 * Builds seams that point at loopback, and contexts that use them.
 */
#include "OfflineSeams.h"

#include "session/ToolSettings.h"

#include <QUdpSocket>

namespace {
// A port that was free a moment ago: the query is refused or goes unanswered.
quint16 silentUdpPort()
{
    // Port 0 lets the system pick a free port, which is released when the probe is destroyed on
    // return. If binding fails, the fixed port 9 is used instead.
    QUdpSocket probe;
    if (!probe.bind(QHostAddress(QHostAddress::LocalHost), 0))
        return 9;
    return probe.localPort();
}
}

ToolContext::Seams OfflineSeams::lSeams()
{
    ToolContext::Seams seams;
    seams.serverEntries = QStringList { QStringLiteral("127.0.0.1 (Recommended)") };
    seams.ntpPort = silentUdpPort();
    seams.versionFileUrl = ToolContext::lRefusingLoopbackUrl();
    return seams;
}

std::unique_ptr<ToolContext> OfflineSeams::lContext()
{
    return lContext(lSeams());
}

std::unique_ptr<ToolContext> OfflineSeams::lContext(const ToolContext::Seams& seams)
{
    return std::make_unique<ToolContext>(ToolSettings::FileName, seams);
}
