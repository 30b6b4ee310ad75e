#include "Benchmark.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <vector>

// Runs every benchmark, or those named on the command line.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The time service logs every request; a benchmark wants only its figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            QTextStream(stderr) << message << '\n';
    });

    const std::vector<Benchmark> benchmarks = {
        { "pool_finish_ratio", "ratio", poolFinishRatio },
    };
    const QStringList wanted = app.arguments().mid(1);
    QTextStream out(stdout);
    int run = 0;
    for (const Benchmark& benchmark : benchmarks) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(benchmark.name)))
            continue;
        out << benchmark.name << ' ' << QString::number(benchmark.run(), 'f', 3) << ' ' << benchmark.unit << Qt::endl;
        ++run;
    }
    return run > 0 ? 0 : 1;
}
