#include "Benchmark.h"
#include "ModalAnswerer.h"
#include "ResidentMemory.h"

#include "LoggerSimulator.h"
#include "device/VelmoraInterface.h"
#include "mainwindow/MainWindow.h"
#include "storage/PresetStorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtNumeric>

#include <memory>

namespace {
constexpr int WarmUpCycles = 20;
constexpr int MeasuredCycles = 200;
// The figure is memory, not time: the simulated logger answers within a few
// milliseconds, so a short reply window keeps the run short.
constexpr int ReplyWindowMs = 10;

// The real main window in a scratch working directory, with time
// configuration and the records off, clicking Connect and Disconnect.
class ConnectCycleFixture
{
public:
    ConnectCycleFixture()
    {
        if (!workDir.isValid() || !QDir::setCurrent(workDir.path()) || !simulator.lOpen())
            return;
        PresetStorage config;
        config.lSetValue(QStringLiteral("disabletime"), QStringLiteral("1"));
        if (!config.lSave(QStringLiteral("vlconf")))
            return;
        window = std::make_unique<MainWindow>();
        window->lDeviceLink()->lSetPortLister([this] { return simulator.lListedPorts(); });
        window->lDeviceLink()->lSetReplyWindowForTests(ReplyWindowMs);
        window->show();
        // A box would stop the figures: it is closed and the run counts as failed.
        answerer.lAnswerEvery([this](QWidget* modal) {
            failed = true;
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->done(QMessageBox::Cancel);
            else
                modal->close();
        });
        button = window->findChild<QPushButton*>(QStringLiteral("buttonConnect"));
        ready = button != nullptr;
    }

    ~ConnectCycleFixture()
    {
        window.reset();
        QDir::setCurrent(previousDir);
    }

    // Connect (with the whole read) and Disconnect; false when either failed.
    bool lCycle()
    {
        button->click();
        const bool connected = window->lDeviceLink()->lIsConnected();
        button->click();
        QCoreApplication::processEvents();
        return ready && connected && !window->lDeviceLink()->lIsConnected() && !failed;
    }

    bool lIsReady() const { return ready; }

private:
    QString previousDir = QDir::currentPath();
    QTemporaryDir workDir;
    LoggerSimulator simulator;
    std::unique_ptr<MainWindow> window;
    ModalAnswerer answerer;
    QPushButton* button = nullptr;
    bool failed = false;
    bool ready = false;
};
}

double connectCycleRssKb()
{
    ConnectCycleFixture fixture;
    if (!fixture.lIsReady())
        return qQNaN();
    for (int i = 0; i < WarmUpCycles; ++i) {
        if (!fixture.lCycle())
            return qQNaN();
    }
    const qint64 before = ResidentMemory::lCurrentKib();
    for (int i = 0; i < MeasuredCycles; ++i) {
        if (!fixture.lCycle())
            return qQNaN();
    }
    const qint64 after = ResidentMemory::lCurrentKib();
    if (before < 0 || after < 0)
        return qQNaN();
    return double(after - before) / MeasuredCycles;
}
