#include "BenchWait.h"
#include "Benchmark.h"
#include "ModalAnswerer.h"

#include "LoggerSimulator.h"
#include "device/VelmoraInterface.h"
#include "mainwindow/MainWindow.h"
#include "storage/PresetStorage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
constexpr int MeasuredRuns = 7;
constexpr int TimeoutMs = 10000;
const QString LoggerDisconnected = QStringLiteral("Logger disconnected");

// The real main window connected to the simulated logger, which is pulled out
// while the window is idle and plugged in again, the window then reconnecting
// to it when it offers to.
class UnplugFixture
{
public:
    UnplugFixture()
    {
        if (!workDir.isValid() || !QDir::setCurrent(workDir.path()) || !simulator.lOpen())
            return;
        // No time servers: the figure is the window's and the link's alone.
        PresetStorage config;
        config.lSetValue(QStringLiteral("disabletime"), QStringLiteral("1"));
        if (!config.lSave(QStringLiteral("vlconf")))
            return;
        window = std::make_unique<MainWindow>();
        window->lDeviceLink()->lSetPortLister([this] { return simulator.lListedPorts(); });
        window->show();
        // The reconnect question is answered Yes; any other box stops the figures.
        answerer.lAnswerEvery([this](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box && box->button(QMessageBox::Yes)) {
                box->button(QMessageBox::Yes)->click();
                return;
            }
            boxSeen = true;
            if (box)
                box->done(QMessageBox::Cancel);
            else
                modal->close();
        });
        window->findChild<QPushButton*>(QStringLiteral("buttonConnect"))->click();
        ready = window->lDeviceLink()->lIsConnected() && !boxSeen;
    }

    ~UnplugFixture()
    {
        window.reset();
        QDir::setCurrent(previousDir);
    }

    bool lIsReady() const { return ready && !boxSeen; }

    // Milliseconds from the hang-up to the window saying so; negative on failure.
    double lUnplugOnce()
    {
        QStatusBar* status = window->statusBar();
        const auto* state = window->findChild<QLabel*>(QStringLiteral("labelDeviceState"));
        QElapsedTimer sinceHangUp;
        double noticeMs = -1.0;
        const QMetaObject::Connection shown
            = QObject::connect(status, &QStatusBar::messageChanged, [&](const QString& message) {
                  if (noticeMs < 0 && message == LoggerDisconnected && state->text() == LoggerDisconnected)
                      noticeMs = double(sinceHangUp.nsecsElapsed()) / 1e6;
              });
        sinceHangUp.start();
        simulator.lVanish();
        const bool noticed = BenchWait::lUntil([&] { return noticeMs >= 0; }, TimeoutMs);
        QObject::disconnect(shown);
        // Back in, and reconnected for the next run.
        const auto* write = window->findChild<QPushButton*>(QStringLiteral("buttonWrite"));
        if (!noticed || !simulator.lReplug() || !BenchWait::lUntil([&] { return write->isEnabled(); }, TimeoutMs)
            || boxSeen)
            return -1.0;
        return noticeMs;
    }

private:
    QString previousDir = QDir::currentPath();
    QTemporaryDir workDir;
    LoggerSimulator simulator;
    std::unique_ptr<MainWindow> window;
    ModalAnswerer answerer;
    bool boxSeen = false;
    bool ready = false;
};
}

double unplugNoticeMs()
{
    UnplugFixture fixture;
    if (!fixture.lIsReady())
        return qQNaN();
    std::vector<double> runs;
    for (int i = 0; i < MeasuredRuns; ++i) {
        const double ms = fixture.lUnplugOnce();
        if (ms < 0)
            return qQNaN();
        runs.push_back(ms);
    }
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}
