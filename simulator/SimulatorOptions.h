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

    // How many loggers to run side by side (--count), each on its own pty.
    static bool lCount(const QCommandLineParser& parser, int* count, QString* error);
    // What differs for logger `number` (1 for the first) of several: its
    // serial number, counted on from the one given, and the faults given for
    // it alone (--keep-old-on N:PREFIX, --vanish-after-on N:COUNT).
    static bool lApplyTo(
        const QCommandLineParser& parser, int number, SimulatedLogger* model, SimulatorFaults* faults, QString* error);
    // The first logger keeps the serial number; the others count on from its
    // digits at the end, keeping their width ("VM2026000123", "VM2026000124"),
    // or, with no digits there, get "-2", "-3"...
    static QString lSerialOf(const QString& first, int number);

    // What is being simulated, a few lines for the program's start-up banner.
    static QStringList lDescribe(const SimulatedLogger& model, const SimulatorFaults& faults);

    // One line for logger `number` of several: its path, serial number and own faults.
    static QString lDescribeOne(
        int number, const QString& slavePath, const SimulatedLogger& model, const SimulatorFaults& faults);

    // Bytes as they can be printed: printable ASCII as is, the rest escaped.
    static QString lEscaped(const QByteArray& bytes);
};
