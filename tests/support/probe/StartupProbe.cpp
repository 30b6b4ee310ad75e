/*
 * Watches the application's events for the first main window to be shown and then does one job,
 * chosen by the mode in the options: it reports the time and peak memory, closes the window,
 * prints its texts or saves a picture of it. The constructor installs the event filter, and the
 * event loop drives the rest. Results go to standard output as lines. Apart from the close mode,
 * the probe ends the program itself, with exit code 1 when the job failed.
 */
#include "StartupProbe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {
QString peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("-1");
    const QStringList lines = QString::fromLatin1(status.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // A line such as "VmHWM:   51200 kB" gives "51200": the 6 characters of the label go, then
        // the padding, then the unit.
        if (line.startsWith(QLatin1String("VmHWM:")))
            return line.mid(6).trimmed().section(QLatin1Char(' '), 0, 0);
    }
    return QStringLiteral("-1");
}

QString escaped(QString text)
{
    // Backslashes are doubled first; the other way round, the backslash of each new \n would be
    // doubled too.
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

void printLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is held back in a buffer, so the flush lets a reader see the line while the
    // program still runs.
    std::fflush(stdout);
}
} // namespace

// Only the first "=" separates: "screenshot=a=b.png" gives the mode "screenshot" and the argument
// "a=b.png".
StartupProbe::StartupProbe(const QString& options)
    : mode(options.section(QLatin1Char('='), 0, 0))
    , argument(options.section(QLatin1Char('='), 1))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    // The filter stays installed and sees the events of every object, so this cheap test comes
    // first. It returns false throughout, which lets each event go on to its receiver.
    if (seen || event->type() != QEvent::Show)
        return false;
    auto* window = qobject_cast<QMainWindow*>(watched);
    if (!window || !window->isWindow())
        return false;
    seen = true;
    if (mode == QLatin1String("report")) {
        // Taken right here, before the window handles the event, so that the time is that of the
        // show. The quit waits for the event loop, as it would have no effect before the loop
        // runs.
        report();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
    // The window handles its own show event after this filter; look at it once that is done.
    QPointer<QMainWindow> shown(window);
    // The window may be gone when the timer fires; the QPointer is null then.
    QTimer::singleShot(0, this, [this, shown]() {
        if (!shown) {
            QCoreApplication::exit(1);
            return;
        }
        // Closed as a user closes it: the program ends when its last window does.
        if (mode == QLatin1String("close")) {
            printLine(QStringLiteral("closing"));
            shown->close();
            return;
        }
        bool done = true;
        if (mode == QLatin1String("texts")) {
            printTexts(shown);
        } else if (mode == QLatin1String("screenshot")) {
            done = saveScreenshot(shown);
        } else {
            printLine(QStringLiteral("velmoraprobe: unknown mode ") + mode);
            done = false;
        }
        QCoreApplication::exit(done ? 0 : 1);
    });
    return false;
}

void StartupProbe::report()
{
    // The steady clock has no calendar meaning; the figure serves only to be compared with another
    // reading of that clock.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    printLine(QStringLiteral("shown_at_ns ")
        + QString::number(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    printLine(QStringLiteral("peak_rss_kb ") + peakResidentKb());
}

void StartupProbe::printTexts(QMainWindow* window)
{
    printLine(QStringLiteral("windowTitle\t") + escaped(window->windowTitle()));
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName();
        // The object name is the key of each line, so a widget without one is left out, its tool
        // tip included.
        if (name.isEmpty())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            printLine(name + QLatin1Char('\t') + escaped(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            printLine(name + QLatin1Char('\t') + escaped(button->text()));
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            printLine(name + QLatin1Char('\t') + escaped(group->title()));
        else if (auto* menu = qobject_cast<QMenu*>(widget))
            printLine(name + QLatin1Char('\t') + escaped(menu->title()));
        else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // Each entry gets its index: a box named "speed" with two entries prints speed[0] and
            // speed[1].
            for (int i = 0; i < combo->count(); ++i)
                printLine(
                    name + QLatin1Char('[') + QString::number(i) + QLatin1String("]\t") + escaped(combo->itemText(i)));
        }
        if (!widget->toolTip().isEmpty())
            printLine(name + QLatin1String(".toolTip\t") + escaped(widget->toolTip()));
    }
    // Actions are not widgets, so the search above does not find them.
    const QList<QAction*> actions = window->findChildren<QAction*>();
    for (QAction* action : actions) {
        if (!action->objectName().isEmpty())
            printLine(action->objectName() + QLatin1Char('\t') + escaped(action->text()));
    }
}

bool StartupProbe::saveScreenshot(QMainWindow* window)
{
    // The image format follows from the suffix of the file name.
    const bool saved = window->grab().save(argument);
    printLine((saved ? QStringLiteral("screenshot ") : QStringLiteral("velmoraprobe: cannot save ")) + argument);
    return saved;
}
