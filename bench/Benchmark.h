#pragma once

#include <functional>

// One figure of velmora-bench: printed as "name value unit".
struct Benchmark
{
    const char* name;
    const char* unit;
    std::function<double()> run;
};

// Wall time of one exchange with the simulated logger over its reply window,
// in fast and in slow mode.
double exchangeRatioFast();
double exchangeRatioSlow();
// Process CPU time over wall time across 40 exchanges: a spinning wait is near 1.
double waitCpuFraction();
// The largest lateness of a 1 ms repeating timer during 40 exchanges.
double eventDelayMaxMs();
// The 21 queries of an extended-firmware read over 21 reply windows.
double readSequenceRatio();

// A full Read and a full Write of an extended-firmware multiuse logger through
// the real main window (offscreen, fast mode, clock included), over the reply
// windows they must wait; and the CPU time of the Read over its wall time.
double readWorkflowRatio();
double writeWorkflowRatio();
double readCpuFraction();

// The real main window (offscreen) connected to the simulated logger, which is
// pulled out while the window is idle: the median time from the hang-up to the
// window showing "Logger disconnected", over several runs.
double unplugNoticeMs();
// The real main window (offscreen) connecting to the simulated logger and
// disconnecting, 200 times after a warm-up: the resident memory it gains per
// cycle, in KiB.
double connectCycleRssKb();

// Time from a pool query to its success, over the delay of the answer that
// completes the quorum: how much the pool machinery itself adds.
double poolFinishRatio();
// A pool of seven loopback servers, three of them an hour ahead and the first
// to answer: the median time from the query to the decision, which must be
// the true time (otherwise the figure is nan and the reason is printed).
double poolMajorityMs();

// Peak resident memory growth, in MiB, while the real main window connects to,
// unlocks and shows a simulated logger whose identity and report texts are
// markup naming a large local file as a picture: the largest of three runs.
double hostileTextRssMb();

// The real program, started with the offscreen platform in German, so that
// its own and Qt's translations are loaded: median time from process start to
// the first show of the main window, and the median peak resident memory at
// that moment.
double startupMs();
// The tool's start-up (wall time to the first show, and peak memory) over the
// bare form's, velmora-bare-form: the main window's form with its icons and
// nothing behind it, started in turns with the tool, medians of 15 pairs.
double startupVsBareForm();
double startupRssVsBareForm();
// The window closed on a private network whose name server never answers
// (root only): the median milliseconds from the close to the process gone.
double exitWithSilentDnsMs();
double startupRssMb();

// Peak resident memory growth of loading a store file of 1 MB whose payload
// claims 1 GiB and inflates to as much as 1 MB of deflated data carries
// (about 750 MiB); and the same file with a claim of 100 bytes. The larger.
double storeBombRssMb();
// The configuration records in SQLite: the 99th percentile of 1,000 appends
// with synchronous FULL; a history query by serial among 100,000 records
// (median); the chain check of one station's 100,000 records, per 10,000.
double recordAppendP99Ms();
double historyQueryMs();
double chainVerifyMsPer10k();
// The History window on that history: from show() to the newest page listed
// and its newest record shown in detail (median); the CSV export of all of it,
// per 10,000 records; one certificate rendered to PDF (median).
double historyWindowMs();
double csvExportMsPer10k();
double certificateMs();
// velmora-cli history on those 100,000 records, a process of its own: when its
// first line comes, how long it takes, and its peak resident memory.
double historyFirstLineMs100k();
double historyTotalS100k();
double historyRssMb100k();
// velmora-cli write --all with verification and the clock set, in-process,
// on simulated loggers in a process of their own: the median wall time on 8
// loggers over that on 1; one logger's write over its protocol floor (its
// commands and the two settling waits, each one reply window, as the
// workflow figures count them); and the CPU time of the 8-logger run over
// its wall time.
double batchParallelRatio();
double cliWriteRatio();
double batchCpuFraction();
