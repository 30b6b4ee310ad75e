#pragma once

#include "ModalAnswerer.h"

#include <QObject>
#include <QString>

class MainWindow;
class QWidget;

// Runs the demo on a machine without a display: presses Connect as a user
// would, answers what the tool asks (the unlock dialog gets the logger's
// password, message boxes their OK), opens the advanced options and the time
// zone editor where the window offers them, saves a picture of each dialog it shows
// and of the window after the read, and ends the program.
class DemoDriver : public QObject
{
    Q_OBJECT

public:
    DemoDriver(MainWindow& window, const QString& folder, const QString& password);

    // Queues the run; it starts once the event loop does.
    void lStart();

private:
    void startWhenTimeKnown();
    void run();
    void answer(QWidget* modal);
    QString nextName(const QWidget* modal);
    static bool isDisclaimer(const QWidget* modal);
    bool save(QWidget* widget, const QString& name);

    MainWindow& window;
    const QString folder;
    const QString password;
    ModalAnswerer answerer;
    int messageCount = 0;
    bool allSaved = true;
    bool started = false;
};
