#include "BenchWait.h"
#include "Benchmark.h"
#include "ModalAnswerer.h"

#include "LoggerSimulator.h"
#include "ResidentMemory.h"
#include "device/VelmoraInterface.h"
#include "mainwindow/MainWindow.h"
#include "storage/PresetStorage.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {
constexpr int MeasuredRuns = 3;
constexpr qint64 LargeFileBytes = 256 * 1024 * 1024;
constexpr int ShownMs = 500;
const QString Password = QStringLiteral("s3cret");

// The real main window in a scratch working directory, with time configuration
// off so that no real time server is asked, and a locked simulated logger: its
// texts are shown by the unlock dialog, its identity by the window after the read.
class HostileFixture
{
public:
    HostileFixture()
    {
        QDir::setCurrent(workDir.path());
        PresetStorage config;
        config.lSetValue(QStringLiteral("disabletime"), QStringLiteral("1"));
        QFile large(workDir.filePath(QStringLiteral("large.png")));
        // Sparse: no disk is used, but reading it fills memory all the same.
        if (!workDir.isValid() || !config.lSave(QStringLiteral("vlconf")) || !large.open(QIODevice::WriteOnly)
            || !large.resize(LargeFileBytes) || !simulator.lOpen())
            return;
        large.close();
        markup = QStringLiteral("<img src=\"%1\">").arg(large.fileName());
        simulator.lModel().password = Password;
        simulator.lModel().locked = true;
        window = std::make_unique<MainWindow>();
        window->lDeviceLink()->lSetPortLister(
            [this] { return SerialPortDescriptorList { simulator.lPortDescriptor() }; });
        window->show();
        // The unlock dialog is answered with the password; a message box is closed and reported.
        answerer.lAnswerEvery([](QWidget* modal) { answerModal(modal); });
        ready = true;
    }

    ~HostileFixture()
    {
        window.reset();
        QDir::setCurrent(previousDir);
    }

    bool lIsReady() const { return ready; }

    // Connects (unlock and read included), shows the window a while and
    // disconnects; the peak memory growth of all of it, in MiB.
    double lShowOnce(bool hostile)
    {
        SimulatedLogger& model = simulator.lModel();
        const QString text = hostile ? markup : QStringLiteral("plain");
        model.serialNumber = text;
        model.hardwareRevision = text;
        model.texts = QStringList { text, text, text, QStringLiteral("Air"), text };
        model.locked = true;

        ResidentMemory::lResetPeak();
        click("buttonConnect");
        const bool connected = window->lDeviceLink()->lIsConnected();
        window->grab();
        BenchWait::lFor(ShownMs);
        const double growthMb = double(ResidentMemory::lPeakGrowthKib()) / 1024.0;
        // A window that renders the markup may fail the read as well; the
        // memory it took is the figure all the same.
        if (connected)
            click("buttonConnect");
        else
            qWarning("hostile_text_rss_mb: the logger was not connected");
        return growthMb;
    }

private:
    void click(const char* button) { window->findChild<QPushButton*>(QLatin1String(button))->click(); }

    static void answerModal(QWidget* modal)
    {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            qWarning().noquote() << "hostile_text_rss_mb: a message box:" << box->text();
            box->done(QMessageBox::Cancel);
        } else if (modal->inherits("PasswordDialog")) {
            modal->grab();
            modal->findChild<QLineEdit*>(QStringLiteral("linePassw"))->setText(Password);
            modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        }
    }

    QString previousDir = QDir::currentPath();
    QTemporaryDir workDir;
    LoggerSimulator simulator;
    std::unique_ptr<MainWindow> window;
    QString markup;
    ModalAnswerer answerer;
    bool ready = false;
};
}

double hostileTextRssMb()
{
    HostileFixture fixture;
    if (!fixture.lIsReady())
        return qQNaN();
    // A first connect with plain texts: what any connect takes is not counted.
    fixture.lShowOnce(false);
    // The largest of the runs: a single rendered picture is the fault.
    double largest = 0.0;
    for (int run = 0; run < MeasuredRuns; ++run)
        largest = std::max(largest, fixture.lShowOnce(true));
    return largest;
}
