/*
 * Carries the record settings between RecordSettings and the string values of the settings store,
 * and derives the path of the local database. Reading and writing go through the same five keys.
 */
#include "records/RecordSettings.h"

#include "storage/PresetStorage.h"

#include <QDir>
#include <QFileInfo>

QString RecordServer::lDescription() const
{
    return QStringLiteral("%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

RecordSettings RecordSettings::lFromStore(const PresetStorage& store)
{
    RecordSettings settings;
    settings.useServer = store.lValue(QLatin1String(UseServerKey)).toInt() != 0;
    settings.server.host = store.lValue(QLatin1String(HostKey));
    bool portRead = false;
    const int port = store.lValue(QLatin1String(PortKey)).toInt(&portRead);
    // A port that is absent, not a number or outside 1 to 65535 is passed over, so "0" and "70000"
    // both leave DefaultPort, 5432, in place.
    if (portRead && port > 0 && port <= 65535)
        settings.server.port = port;
    settings.server.database = store.lValue(QLatin1String(DatabaseKey));
    settings.server.user = store.lValue(QLatin1String(UserKey));
    return settings;
}

void RecordSettings::lToStore(PresetStorage* store) const
{
    store->lSetValue(QLatin1String(UseServerKey), useServer ? QStringLiteral("1") : QStringLiteral("0"));
    store->lSetValue(QLatin1String(HostKey), server.host);
    store->lSetValue(QLatin1String(PortKey), QString::number(server.port));
    store->lSetValue(QLatin1String(DatabaseKey), server.database);
    store->lSetValue(QLatin1String(UserKey), server.user);
}

QString RecordSettings::lLocalPath(const QString& settingsFile)
{
    // absoluteDir() resolves a relative settings path against the working directory now, so
    // changing that directory later does not move the database.
    return QFileInfo(settingsFile).absoluteDir().filePath(QLatin1String(LocalFileName));
}
