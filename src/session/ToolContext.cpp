/*
 * Builds the objects a front end shares and keeps them together with the settings they are run by.
 * The constructors all end in the one that takes seams, which loads the settings file and then
 * creates the objects, putting each given seam in place of a default. Creation starts no query
 * here: the loaded settings reach the link and the reference time only through lApplySettings,
 * which can be called again after a change.
 */
#include "session/ToolContext.h"

#include "common/ToolVersion.h"

#include "common/LogText.h"
#include "time/TimeManager.h"
#include "update/UpdateChecker.h"

#include <QDir>
#include <QFileInfo>
#include <QTcpServer>

ToolContext::ToolContext(QObject* parent)
    : ToolContext(ToolSettings::FileName, Seams(), parent)
{
}

ToolContext::ToolContext(const QString& file, QObject* parent)
    : ToolContext(file, Seams(), parent)
{
}

ToolContext::ToolContext(const QString& file, const Seams& seams, QObject* parent)
    : QObject(parent)
    , settingsFile(file)
{
    settings.lLoad(settingsFile);
    create(seams);
}

ToolContext::~ToolContext()
{
    // The reference time refers to the time manager.
    referenceTime.reset();
}

void ToolContext::create(const Seams& seams)
{
    deviceLink.reset(new VelmoraInterface);
    if (seams.portLister)
        deviceLink->lSetPortLister(seams.portLister);
    timeManager.reset(new TimeManager);
    // The replacement is kept here as well as given to the manager, so that lClock hands out the
    // same clock the manager runs on.
    if (seams.clock) {
        clock = seams.clock;
        timeManager->lSetClock(clock);
    }
    timeManager->lSetServerPort(seams.ntpPort);
    // Holds a plain reference to the manager, so the manager has to exist first.
    referenceTime = std::make_unique<ReferenceTime>(*timeManager);
    serverEntries = seams.serverEntries.isEmpty() ? ReferenceTime::DefaultHosts : seams.serverEntries;
    updateChecker.reset(new UpdateChecker(ToolVersion::Major, ToolVersion::Minor, ToolVersion::Patch));
    if (!seams.versionFileUrl.isEmpty())
        updateChecker->lSetVersionFileUrl(seams.versionFileUrl);
}

QString ToolContext::lLoadProblem() const
{
    if (settings.lIsLoaded())
        return QString();
    const QString path = QDir::toNativeSeparators(QFileInfo(settingsFile).absoluteFilePath());
    return LogText::escaped(path) + QStringLiteral(": ") + PresetStorage::lStatusText(settings.lLoadStatus());
}

bool ToolContext::lSaveSettings()
{
    return settings.lSave(settingsFile);
}

void ToolContext::lSetServerEntries(const QStringList& entries)
{
    serverEntries = entries;
}

ReferenceTime::Query ToolContext::lApplySettings()
{
    // Comes before the query because the reply window applies whatever the time configuration
    // says, even when no query is started.
    deviceLink->lSetFastMode(settings.lIsFastEnabled());
    return referenceTime->lApply(settings, serverEntries);
}

QUrl ToolContext::lRefusingLoopbackUrl()
{
    // A port that was free a moment ago: the connection is refused at once.
    QTcpServer probe;
    // Stays in use only if the probe cannot listen; otherwise port 0 lets the system pick a free
    // one, which close() gives up again.
    quint16 port = 9;
    if (probe.listen(QHostAddress::LocalHost, 0)) {
        port = probe.serverPort();
        probe.close();
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    url.setPath(QStringLiteral("/redir/software/versions/velmoraconftool"));
    return url;
}
