#pragma once

#include <QObject>
#include <QString>

class QMainWindow;

// Watches the application for the first show of its main window, does one
// thing and ends the program:
//   report             prints "shown_at_ns <steady clock>" and "peak_rss_kb <VmHWM>" at that moment;
//   texts              prints "<objectName>\t<text>" for the window title and every text-bearing widget
//                      and action of the window, once the show has been handled;
//   screenshot=<file>  saves a picture of the window to the file (exit code 1 when it cannot).
class StartupProbe : public QObject
{
    Q_OBJECT

public:
    explicit StartupProbe(const QString& options);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();
    void printTexts(QMainWindow* window);
    bool saveScreenshot(QMainWindow* window);

    QString mode;
    QString argument;
    bool seen = false;
};
