/*
 * Runs a table of benchmarks one after another in a single process and prints each result to
 * stdout as a line of name, value and unit. Command-line arguments select entries by name, and an
 * entry's function is called only when it is selected. Messages go to stderr, so stdout carries
 * just the figures. The exit status tells whether at least one benchmark ran, not whether its
 * figure is good.
 */
#include "Benchmark.h"

#include <QApplication>
#include <QStringList>
#include <QTextStream>

#include <vector>

// Runs every benchmark, or those named on the command line.
int main(int argc, char* argv[])
{
    // The workflow figures drive the real main window; without a display it is drawn offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is built, so the variable has to be set
    // before it.
    QApplication app(argc, argv);
    // The icons live in the static GUI library; nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
    // The device link and the time service log every exchange; a benchmark wants only its figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            QTextStream(stderr) << message << '\n';
    });

    // Table order is run order. Some entries share runs that are cached on first use: startup_ms
    // and startup_rss_mb, for instance, so the first one selected bears the whole cost.
    const std::vector<Benchmark> benchmarks = {
        { "exchange_ratio_fast", "ratio", exchangeRatioFast },
        { "exchange_ratio_slow", "ratio", exchangeRatioSlow },
        { "wait_cpu_fraction", "fraction", waitCpuFraction },
        { "event_delay_max_ms", "ms", eventDelayMaxMs },
        { "read_sequence_ratio", "ratio", readSequenceRatio },
        { "read_workflow_ratio", "ratio", readWorkflowRatio },
        { "write_workflow_ratio", "ratio", writeWorkflowRatio },
        { "read_cpu_fraction", "fraction", readCpuFraction },
        { "hostile_text_rss_mb", "MiB", hostileTextRssMb },
        { "unplug_notice_ms", "ms", unplugNoticeMs },
        { "pool_finish_ratio", "ratio", poolFinishRatio },
        { "pool_majority_ms", "ms", poolMajorityMs },
        { "startup_ms", "ms", startupMs },
        { "startup_vs_bare_form", "ratio", startupVsBareForm },
        { "startup_rss_vs_bare_form", "ratio", startupRssVsBareForm },
        { "exit_with_silent_dns_ms", "ms", exitWithSilentDnsMs },
        { "connect_cycle_rss_kb", "KiB", connectCycleRssKb },
        { "startup_rss_mb", "MiB", startupRssMb },
        { "store_bomb_rss_mb", "MiB", storeBombRssMb },
        { "record_append_p99_ms", "ms", recordAppendP99Ms },
        { "history_query_ms", "ms", historyQueryMs },
        { "chain_verify_ms_per_10k", "ms", chainVerifyMsPer10k },
        { "history_window_ms", "ms", historyWindowMs },
        { "csv_export_ms_per_10k", "ms", csvExportMsPer10k },
        { "certificate_ms", "ms", certificateMs },
        { "history_first_line_ms_100k", "ms", historyFirstLineMs100k },
        { "history_total_s_100k", "s", historyTotalS100k },
        { "history_rss_mb_100k", "MiB", historyRssMb100k },
        { "batch_parallel_ratio", "ratio", batchParallelRatio },
        { "cli_write_ratio", "ratio", cliWriteRatio },
        { "batch_cpu_fraction", "fraction", batchCpuFraction },
    };
    const QStringList wanted = app.arguments().mid(1);
    QTextStream out(stdout);
    int run = 0;
    for (const Benchmark& benchmark : benchmarks) {
        // Names must match in full and in case: "startup" selects nothing. An unknown name is
        // skipped without a message.
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(benchmark.name)))
            continue;
        // A value of 12.5 prints as 12.5000; a benchmark that could not measure shows up as
        // -1.0000 or nan. Qt::endl flushes, so each figure appears before the next benchmark
        // starts.
        out << benchmark.name << ' ' << QString::number(benchmark.run(), 'f', 4) << ' ' << benchmark.unit << Qt::endl;
        ++run;
    }
    return run > 0 ? 0 : 1;
}
