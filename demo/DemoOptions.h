#pragma once

#include "SimulatedLogger.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The command line of velmora-demo: which logger the simulator plays.
class DemoOptions
{
public:
    static void lAddTo(QCommandLineParser& parser);
    // Fills the model from the options; false, with the reason, for a
    // combination no logger has.
    static bool lApply(const QCommandLineParser& parser, SimulatedLogger* model, QString* error);
    // What is being simulated, a few lines for the start-up banner.
    static QStringList lDescribe(const SimulatedLogger& model, const QString& portPath);
    // Empty unless the demo is to take its pictures and exit.
    static QString lScreenshotFolder(const QCommandLineParser& parser);
};
