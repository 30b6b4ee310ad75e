#pragma once

#include <QObject>

class QMainWindow;

// The status bar tells what the last action did, a failure included, until
// the next action says something else. Qt clears it whenever the mouse or
// the keyboard passes over a menu entry without a status tip; those empty
// tips are dropped, so a message survives a look into the menus.
class StatusMessageKeeper : public QObject
{
    Q_OBJECT

public:
    explicit StatusMessageKeeper(QMainWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
