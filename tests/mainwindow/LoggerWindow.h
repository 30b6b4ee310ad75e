#pragma once

#include "LoggerSimulator.h"
#include "ModalAnswerer.h"
#include "SntpResponder.h"
#include "mainwindow/MainWindow.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QProgressDialog;

// The answers of the questions in the workflow tests' tables.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

// The main window in a scratch working directory, its device link finding the
// simulated logger through the port lister exactly as it finds a real one and
// waiting the tests' short reply window, and the answerer for the boxes the
// workflows open.
//
// A message box that nobody answers would block its test until the test
// timeout; one left open with no answer queued for it is recorded instead,
// closed, and reported by lUnexpectedBoxes().
class LoggerWindow : public QObject
{
    Q_OBJECT

public:
    using Entries = QMap<QString, QString>;

    LoggerWindow();
    ~LoggerWindow() override;

    // The simulator and the scratch directory are usable; else lError() says why.
    bool lIsReady() const { return ready; }
    QString lError() const { return error; }

    // Before lShow(): the "vlconf" the window loads. Without one, the window
    // starts with time configuration disabled, so that it asks no real server.
    bool lWriteConfig(const Entries& entries);
    MainWindow& lShow();

    MainWindow& lWindow() { return *window; }
    LoggerSimulator& lSimulator() { return simulator; }
    SimulatedLogger& lModel() { return simulator.lModel(); }
    ModalAnswerer& lAnswerer() { return *answerer; }

    template <typename T> T* lWidget(const char* name) const { return window->findChild<T*>(QLatin1String(name)); }
    void lClick(const char* buttonName);
    QString lStatus() const;
    // Titles and texts of the modal widgets answered so far, in order.
    QStringList lBoxTitles() const;
    QStringList lBoxTexts() const;
    QList<ModalAnswerer::Seen> lUnexpectedBoxes() const;

    // Connects and reads; true when the window ends up connected. Every box must be queued first.
    bool lConnect();
    // Presses the progress dialog's Cancel as soon as a command with this prefix reaches the logger.
    void lCancelOn(const QByteArray& commandPrefix);
    // The logger is pulled out as soon as a command with this prefix reaches it, unanswered.
    void lVanishOn(const QByteArray& commandPrefix);
    // The next message box is answered as a hurried user does: with Enter, which presses its default button.
    void lPressEnter();
    // The simulated logger misbehaves on the commands with this prefix.
    void lFaultOn(SimulatorFaults::Kind kind, const QByteArray& commandPrefix);
    // A loopback time server answers the window's time manager; true once it did.
    bool lFetchReferenceTime();
    // After lShow(): seven loopback time servers on one port, 127.0.0.1 to
    // 127.0.0.7, become the window's server entries, the first labelled as
    // the recommended one. They are asked at once only if time configuration is on.
    bool lOfferTimeServers();
    QList<SntpResponder*> lTimeServers() const { return timeServers; }
    // Opens Settings from the menu, sets its time controls and presses OK.
    bool lAcceptTimeSettings(bool timeEnabled, bool pool, int serverIndex = 0);
    QProgressDialog* lProgressDialog() const;

private:
    QTemporaryDir workDir;
    QString previousDir;
    LoggerSimulator simulator;
    SntpResponder timeServer;
    QList<SntpResponder*> timeServers;
    bool configWritten = false;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalAnswerer> answerer;
    bool ready = false;
    QString error;
};
