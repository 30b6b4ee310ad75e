#pragma once

#include <QGenericPlugin>

// A Qt generic plugin that tests, the benchmark and scripts/run load into the
// real program with "-plugin velmoraprobe:<mode>", so the program itself needs
// no test hooks. See StartupProbe for the modes.
class ProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "velmoraprobe.json")

public:
    QObject* create(const QString& name, const QString& options) override;
};
