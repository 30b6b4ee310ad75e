#pragma once

#include "cli/JobPlan.h"

// What the run of a verb that talks to loggers does around each logger's
// step: the preset it takes, the question it asks, the records it keeps and
// how its results are printed. The verb gives it; the program, BatchRun and
// CliOutput follow it.
struct LoggerWork
{
    enum class Preset
    {
        None,
        // --preset, with --set, is loaded and checked before any logger is
        // touched, and each logger is compared with it.
        Compared,
        // The same, written: the report texts the write changes are told
        // first, and the clock goes with the preset when a time server gave
        // the time.
        Written,
    };
    enum class Results
    {
        // Each logger's outcome as it comes.
        PerLogger,
        // The same, and a table of every logger's outcome when there are several.
        Summarised,
        // One table of the loggers at the end, in the order they were found or
        // named, and no progress: the table is what was asked for.
        Table,
    };

    JobPlan::Step step = nullptr;
    Preset preset = Preset::None;
    Results results = Results::PerLogger;
    // It starts loggers, which cannot be undone: asked on the terminal first,
    // or --yes; without either, no logger is touched.
    bool starts = false;
    // Each write, verification and start is kept in the station's records,
    // which name the time by its source: the time servers are asked first
    // (--time-server, --no-time).
    bool keepsRecords = false;
    // It changes loggers: the run names those it left half-written, and
    // those it left unchanged when it was interrupted.
    bool changesLoggers = false;
};
