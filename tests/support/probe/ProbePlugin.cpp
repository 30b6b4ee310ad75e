/*
 * Hands the options to a new StartupProbe if the key is its own.
 */
#include "ProbePlugin.h"

#include "StartupProbe.h"

QObject* ProbePlugin::create(const QString& name, const QString& options)
{
    if (name.compare(QLatin1String("velmoraprobe"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new StartupProbe(options);
}
