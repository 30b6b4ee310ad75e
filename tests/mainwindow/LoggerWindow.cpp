#include "LoggerWindow.h"

#include "PresetStorage.h"
#include "TimeManager.h"
#include "VelmoraInterface.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {
constexpr int WatchdogMs = 250;
// Far longer than the answerer ever takes, even on a loaded machine.
constexpr int UnansweredMs = 5000;
constexpr int TimeQueryTimeoutMs = 20000;

// The logger as the operating system describes it.
SerialPortDescriptor loggerPort(const QString& path)
{
    SerialPortDescriptor port;
    port.portName = path;
    port.manufacturer = QStringLiteral("Norvale");
    port.description = QStringLiteral("Velmora USB");
    port.hasVendorIdentifier = port.hasProductIdentifier = true;
    port.vendorIdentifier = 0x03EB;
    port.productIdentifier = 0x8015;
    return port;
}
}

LoggerWindow::LoggerWindow()
    : previousDir(QDir::currentPath())
{
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path())) {
        error = QStringLiteral("no scratch working directory");
        return;
    }
    if (!simulator.lOpen()) {
        error = simulator.lErrorString();
        return;
    }
    watchdog.setInterval(WatchdogMs);
    connect(&watchdog, &QTimer::timeout, this, &LoggerWindow::closeUnansweredBox);
    watchdog.start();
    ready = true;
}

// The window closes its port before the simulator goes, so that no other
// process can be locked out of the pseudo-terminal number.
LoggerWindow::~LoggerWindow()
{
    answerer.reset();
    window.reset();
    QDir::setCurrent(previousDir);
}

bool LoggerWindow::lWriteConfig(const Entries& entries)
{
    PresetStorage config;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        config.lSetValue(entry.key(), entry.value());
    return config.lSave(QStringLiteral("vlconf"));
}

MainWindow& LoggerWindow::lShow()
{
    window = std::make_unique<MainWindow>();
    answerer = std::make_unique<ModalAnswerer>();
    window->lDeviceLink()->lSetPortLister(
        [this] { return SerialPortDescriptorList { loggerPort(simulator.lSlavePath()) }; });
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("The main window was not exposed");
    return *window;
}

void LoggerWindow::lClick(const char* buttonName)
{
    lWidget<QPushButton>(buttonName)->click();
}

QString LoggerWindow::lStatus() const
{
    return window->statusBar()->currentMessage();
}

QStringList LoggerWindow::lBoxTitles() const
{
    QStringList titles;
    for (const ModalAnswerer::Seen& seen : answerer->lSeen())
        titles.append(seen.title);
    return titles;
}

QStringList LoggerWindow::lBoxTexts() const
{
    QStringList texts;
    for (const ModalAnswerer::Seen& seen : answerer->lSeen())
        texts.append(seen.text);
    return texts;
}

bool LoggerWindow::lConnect()
{
    lClick("buttonConnect");
    return window->lDeviceLink()->lIsConnected();
}

void LoggerWindow::lCancelOn(const QByteArray& commandPrefix)
{
    connect(&simulator, &LoggerSimulator::sCommandReceived, this, [this, commandPrefix](const QByteArray& command) {
        if (!command.startsWith(commandPrefix))
            return;
        if (QProgressDialog* progress = lProgressDialog())
            progress->findChild<QPushButton*>()->click();
        else
            qWarning() << "No progress dialog to cancel at" << command;
    });
}

void LoggerWindow::lVanishOn(const QByteArray& commandPrefix)
{
    connect(&simulator, &LoggerSimulator::sCommandReceived, this, [this, commandPrefix](const QByteArray& command) {
        if (command.startsWith(commandPrefix))
            simulator.lVanish();
    });
}

void LoggerWindow::lFaultOn(SimulatorFaults::Kind kind, const QByteArray& commandPrefix)
{
    simulator.lFaults().kind = kind;
    simulator.lFaults().onlyCommand = commandPrefix;
}

QProgressDialog* LoggerWindow::lProgressDialog() const
{
    const QList<QProgressDialog*> dialogs = window->findChildren<QProgressDialog*>();
    for (QProgressDialog* dialog : dialogs) {
        if (dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

bool LoggerWindow::lFetchReferenceTime()
{
    if (!timeServer.listen())
        return false;
    const QSharedPointer<TimeManager> timeManager = window->lTimeManager();
    timeManager->lSetServerPort(timeServer.port());
    timeManager->lQuerySingleServer(QStringLiteral("127.0.0.1"));
    return QTest::qWaitFor([&] { return timeManager->lIsQuerySuccessful(); }, TimeQueryTimeoutMs);
}

void LoggerWindow::closeUnansweredBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || (answerer && !answerer->lAllAnswered())) {
        openBox = nullptr;
        return;
    }
    if (box != openBox) {
        openBox = box;
        openSince.start();
        return;
    }
    if (openSince.elapsed() < UnansweredMs)
        return;
    unexpected.append({ QString::fromLatin1(box->metaObject()->className()), box->windowTitle(), box->text() });
    qWarning().noquote() << "Closing a box nobody answered:" << box->windowTitle() << box->text();
    openBox = nullptr;
    box->done(QMessageBox::Cancel);
}
