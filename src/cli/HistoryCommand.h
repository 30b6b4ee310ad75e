#pragma once

#include "cli/CliOptions.h"

#include <QCoreApplication>

class CliOutput;
class RecordBook;
class ToolSettings;

// The configuration records from the command line: the history (as text,
// JSON lines or CSV, read a record at a time so that a long history never
// sits in memory whole), the check of the chains, and the certificate of the
// configuration a record belongs to, as a PDF.
class HistoryCommand
{
    Q_DECLARE_TR_FUNCTIONS(HistoryCommand)

public:
    static int lHistory(const CliOptions& options, RecordBook& book, CliOutput& output);
    // 0 when every chain is intact, 3 when a record was changed, removed or
    // inserted (or the database is damaged), 1 when the check cannot run.
    static int lVerify(const CliOptions& options, RecordBook& book, CliOutput& output);
    // Needs a QGuiApplication, on the offscreen platform for want of a display.
    // The operator and the site come from the settings, as in the window.
    static int lCertificate(
        const CliOptions& options, RecordBook& book, const ToolSettings& settings, CliOutput& output);
};
