#pragma once

#include <functional>

class CliOutput;
class RecordBook;
class ToolSettings;
struct CliOptions;
struct LoggerWork;

// What a verb's run works on (CliVerb::lRun): the loggers of the run, side
// by side, or the station's configuration records. The program gives it,
// with its settings and its output.
class CliRun
{
public:
    using RecordsStep = std::function<int(RecordBook& book, const ToolSettings& settings, CliOutput& output)>;

    virtual ~CliRun() = default;

    // The loggers the options name, each on a thread of its own doing the
    // work's step; the worst of their exit statuses.
    virtual int lOnLoggers(const CliOptions& options, const LoggerWork& work) = 0;
    // The records the settings name: the step's exit status, or a failure
    // when they cannot be opened.
    virtual int lOnRecords(const RecordsStep& step) = 0;
};
