/*
 * Filters the window's own events: returning true for an empty status tip ends its delivery, while
 * other events take the base class's path.
 */
#include "mainwindow/StatusMessageKeeper.h"

#include <QMainWindow>
#include <QStatusTipEvent>

StatusMessageKeeper::StatusMessageKeeper(QMainWindow* window)
    : QObject(window)
{
    window->installEventFilter(this);
}

bool StatusMessageKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty())
        return true;
    return QObject::eventFilter(watched, event);
}
