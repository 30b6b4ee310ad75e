#include "BenchWait.h"
#include "Benchmark.h"
#include "ModalAnswerer.h"

#include "LoggerSimulator.h"
#include "SntpResponder.h"
#include "device/VelmoraInterface.h"
#include "mainwindow/MainWindow.h"
#include "time/TimeManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <ctime>
#include <memory>

namespace {
constexpr int MeasuredRuns = 3;
constexpr int TimeQueryTimeoutMs = 10000;
// The read waits one window before its first query, so that the logger settles.
constexpr int SettleWindows = 1;

struct WorkflowFigures
{
    double readRatio = qQNaN();
    double writeRatio = qQNaN();
    double readCpuFraction = qQNaN();
};

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The real main window, in a scratch working directory, connected to a simulated
// extended-firmware multiuse logger, with a reference time fetched so that the
// write sets the clock too: the longest Read and Write there are.
class WorkflowFixture
{
public:
    WorkflowFixture()
    {
        QDir::setCurrent(workDir.path());
        simulator.lModel().multiuse = true;
        if (!workDir.isValid() || !simulator.lOpen() || !timeServer.listen())
            return;
        window = std::make_unique<MainWindow>();
        window->lDeviceLink()->lSetPortLister(
            [this] { return SerialPortDescriptorList { simulator.lPortDescriptor() }; });
        window->show();
        const QSharedPointer<TimeManager> timeManager = window->lTimeManager();
        timeManager->lSetServerPort(timeServer.port());
        timeManager->lQuerySingleServer(QStringLiteral("127.0.0.1"));
        if (!BenchWait::lUntil([&] { return timeManager->lIsQuerySuccessful(); }, TimeQueryTimeoutMs))
            return;
        // A box would stop the figures: it is closed and the run counts as failed.
        answerer.lAnswerEvery([this](QWidget* modal) {
            boxSeen = true;
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->done(QMessageBox::Cancel);
            else
                modal->close();
        });
        click("buttonConnect");
        ready = window->lDeviceLink()->lIsConnected() && !boxSeen;
    }

    ~WorkflowFixture()
    {
        window.reset();
        QDir::setCurrent(previousDir);
    }

    bool lIsReady() const { return ready && !boxSeen; }

    // Wall milliseconds of one click, and the reply windows it had to wait.
    double lRun(const char* button, int extraWindows, double* floorMs)
    {
        simulator.lClearCommandLog();
        QElapsedTimer wall;
        wall.start();
        click(button);
        const double elapsedMs = double(wall.nsecsElapsed()) / 1e6;
        *floorMs = double(simulator.lCommandLog().size() + extraWindows) * window->lDeviceLink()->lReplyWindow();
        return elapsedMs;
    }

private:
    void click(const char* button) { window->findChild<QPushButton*>(QLatin1String(button))->click(); }

    QString previousDir = QDir::currentPath();
    QTemporaryDir workDir;
    LoggerSimulator simulator;
    SntpResponder timeServer;
    std::unique_ptr<MainWindow> window;
    ModalAnswerer answerer;
    bool boxSeen = false;
    bool ready = false;
};

WorkflowFigures measure()
{
    WorkflowFigures figures;
    WorkflowFixture fixture;
    if (!fixture.lIsReady())
        return figures;

    double readMs = 0.0;
    double readFloorMs = 0.0;
    const double cpuBefore = processCpuSeconds();
    for (int i = 0; i < MeasuredRuns; ++i) {
        double floorMs = 0.0;
        readMs += fixture.lRun("buttonRead", SettleWindows, &floorMs);
        readFloorMs += floorMs;
    }
    const double readCpuSeconds = processCpuSeconds() - cpuBefore;

    double writeMs = 0.0;
    double writeFloorMs = 0.0;
    for (int i = 0; i < MeasuredRuns; ++i) {
        double floorMs = 0.0;
        writeMs += fixture.lRun("buttonWrite", 0, &floorMs);
        writeFloorMs += floorMs;
    }
    if (!fixture.lIsReady())
        return figures;
    figures.readRatio = readMs / readFloorMs;
    figures.writeRatio = writeMs / writeFloorMs;
    figures.readCpuFraction = readCpuSeconds / (readMs / 1e3);
    return figures;
}

// All three figures come from the same runs, made once.
const WorkflowFigures& workflowFigures()
{
    static const WorkflowFigures figures = measure();
    return figures;
}
}

double readWorkflowRatio()
{
    return workflowFigures().readRatio;
}

double writeWorkflowRatio()
{
    return workflowFigures().writeRatio;
}

double readCpuFraction()
{
    return workflowFigures().readCpuFraction;
}
