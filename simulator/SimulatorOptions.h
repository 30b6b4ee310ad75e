#pragma once

#include "SimulatedLogger.h"
#include "SimulatorFaults.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The command line of velmora-logger-sim: one option for every field of the
// logger model and of the faults, parsed into a SimulatedLogger and a
// SimulatorFaults.
class SimulatorOptions
{
public:
    static void lAddTo(QCommandLineParser& parser);

    // Fills the model and the faults from the options given; false, with the
    // reason, for a value that does not parse.
    static bool lApply(
        const QCommandLineParser& parser, SimulatedLogger* model, SimulatorFaults* faults, QString* error);

    // What is being simulated, a few lines for the program's start-up banner.
    static QStringList lDescribe(const SimulatedLogger& model, const SimulatorFaults& faults);

    // Bytes as they can be printed: printable ASCII as is, the rest escaped.
    static QString lEscaped(const QByteArray& bytes);
};
