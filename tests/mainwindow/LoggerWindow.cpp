/*
 * Drives a real main window against a simulated logger and loopback time servers, so that tests
 * can run whole workflows. The constructor moves the process into a scratch directory and opens
 * the simulator; lShow() then builds the window and the answerer, which the click, connect, time
 * and box-reading helpers dereference, so it has to run before them. A modal box holds up the code
 * that opened it, so its answer is queued on the answerer before the click that leads to it.
 * Cancelling and unplugging hang on the simulator's command signal instead, and so strike in the
 * middle of a workflow.
 */
#include "LoggerWindow.h"

#include "OfflineSeams.h"
#include "TestReplyWindow.h"
#include "device/VelmoraInterface.h"
#include "storage/PresetStorage.h"
#include "time/TimeManager.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {
// Far longer than the answerer ever takes, even on a loaded machine.
constexpr int UnansweredMs = 5000;
// An upper limit only: qWaitFor returns as soon as its condition holds.
constexpr int TimeQueryTimeoutMs = 20000;
constexpr int PoolSize = 7;
}

LoggerWindow::LoggerWindow()
    : previousDir(QDir::currentPath())
{
    // The current directory belongs to the whole process, hence previousDir. With an invalid
    // workDir the test stops at its first half and the directory is left as it was.
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path())) {
        error = QStringLiteral("no scratch working directory");
        return;
    }
    if (!simulator.lOpen()) {
        error = simulator.lErrorString();
        return;
    }
    ready = true;
}

// The window closes its port before the simulator goes, so that no other
// process can be locked out of the pseudo-terminal number.
LoggerWindow::~LoggerWindow()
{
    // Reverse order of creation in lShow(). Stepping back to previousDir here, before the members
    // are destroyed, means workDir is no longer the current directory when its destructor removes
    // it.
    answerer.reset();
    window.reset();
    QDir::setCurrent(previousDir);
}

bool LoggerWindow::lWriteConfig(const Entries& entries)
{
    PresetStorage config;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        config.lSetValue(entry.key(), entry.value());
    // A failed save leaves configWritten false, so lShow() then tries its own default entries.
    configWritten = config.lSave(QStringLiteral("vlconf"));
    return configWritten;
}

MainWindow& LoggerWindow::lShow()
{
    // Entries a test has already written stay, because the first operand ends the condition. If
    // the default cannot be written either, the window is still built, with only a warning.
    if (!configWritten && !lWriteConfig({ { QStringLiteral("disabletime"), QStringLiteral("1") } }))
        qWarning("The configuration file could not be written");
    // The port lister set below asks the simulator on each call instead of keeping a list taken
    // now.
    ToolContext::Seams seams = OfflineSeams::lSeams();
    // Listed while plugged in, as the operating system lists a real logger.
    seams.portLister = [this] { return simulator.lListedPorts(); };
    window = std::make_unique<MainWindow>(OfflineSeams::lContext(seams));
    window->lDeviceLink()->lSetReplyWindowForTests(TestReplyWindow::Ms);
    answerer = std::make_unique<ModalAnswerer>();
    answerer->lCloseUnexpected(UnansweredMs);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("The main window was not exposed");
    return *window;
}

void LoggerWindow::lClick(const char* buttonName)
{
    // The click runs directly connected slots before it returns, and does nothing on a disabled
    // button. The name must match a QPushButton in the window, as the lookup result is used
    // unchecked.
    lWidget<QPushButton>(buttonName)->click();
}

QString LoggerWindow::lStatus() const
{
    return window->statusBar()->currentMessage();
}

QStringList LoggerWindow::lBoxTitles() const
{
    return answerer->lTitles();
}

QStringList LoggerWindow::lBoxTexts() const
{
    return answerer->lTexts();
}

QList<ModalAnswerer::Seen> LoggerWindow::lUnexpectedBoxes() const
{
    // Before lShow() there is no answerer, and the list is simply empty.
    return answerer ? answerer->lUnexpected() : QList<ModalAnswerer::Seen>();
}

bool LoggerWindow::lConnect()
{
    lClick("buttonConnect");
    return window->lDeviceLink()->lIsConnected();
}

void LoggerWindow::lCancelOn(const QByteArray& commandPrefix)
{
    // The prefix is captured by value because the hook outlives this call. It stays connected as
    // long as both objects live and acts on each matching command; an empty prefix matches every
    // command.
    connect(&simulator, &LoggerSimulator::sCommandReceived, this, [this, commandPrefix](const QByteArray& command) {
        if (!command.startsWith(commandPrefix))
            return;
        // A standard QProgressDialog has one push button, its Cancel, so no object name is needed.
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

void LoggerWindow::lPressEnter()
{
    // The key goes to the box itself, not to a button, so the dialog's own key handling picks the
    // default one.
    answerer->lHandle("QMessageBox", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
}

void LoggerWindow::lFaultOn(SimulatorFaults::Kind kind, const QByteArray& commandPrefix)
{
    // There is one fault setting, so a second call replaces both the kind and the prefix of the
    // first.
    simulator.lFaults().kind = kind;
    simulator.lFaults().onlyCommand = commandPrefix;
}

QProgressDialog* LoggerWindow::lProgressDialog() const
{
    // Hidden progress dialogs are found too, so visibility decides; null means none is showing.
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
    // The port has to be set before the query goes out, since the responder chose its own.
    timeManager->lSetServerPort(timeServer.port());
    timeManager->lQuerySingleServer(QStringLiteral("127.0.0.1"));
    return QTest::qWaitFor([&] { return timeManager->lIsQuerySuccessful(); }, TimeQueryTimeoutMs);
}

bool LoggerWindow::lOfferTimeServers()
{
    // The list holds plain pointers; the servers are children of this object and are deleted with
    // it.
    for (int i = 0; i < PoolSize; ++i)
        timeServers.append(new SntpResponder(this));
    if (!SntpResponder::listenPool(timeServers))
        return false;
    QStringList entries;
    for (const SntpResponder* server : qAsConst(timeServers))
        entries.append(server->address().toString());
    entries.first() += QStringLiteral(" (Recommended)");
    window->lSetTimeServers(entries, timeServers.first()->port());
    return true;
}

bool LoggerWindow::lAcceptTimeSettings(bool timeEnabled, bool pool, int serverIndex)
{
    // Queued before the action is triggered, and with the arguments copied, since the handler runs
    // later. The first box is worded the other way round: timeEnabled true clears it.
    answerer->lHandle("SettingsDialog", [=](QWidget* dialog) {
        dialog->findChild<QCheckBox*>(QStringLiteral("checkDisableTime"))->setChecked(!timeEnabled);
        dialog->findChild<QCheckBox*>(QStringLiteral("checkUsePool"))->setChecked(pool);
        dialog->findChild<QComboBox*>(QStringLiteral("comboServerList"))->setCurrentIndex(serverIndex);
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    window->findChild<QAction*>(QStringLiteral("actionSettings"))->trigger();
    return answerer->lAllAnswered();
}
