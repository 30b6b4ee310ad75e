#pragma once

#include <QSize>

class QWidget;

// Sizes a window for the screen it is on: as large as its content asks for,
// never beyond the screen's free area, the window manager's frame included.
class ScreenFit
{
public:
    // The largest client size whose frame fits the free area of the screen.
    static QSize lRoom(const QWidget* window);
    // Grows the window to what its content asks for and shrinks it into the
    // room on its screen; its minimum size stays the limit below.
    static void lFit(QWidget* window);
};
