#include "dialogs/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {
// Before the window manager has framed a window its frame is not known: room
// is kept for a title bar and borders.
const QSize FrameAllowance(16, 40);
}

QSize ScreenFit::lRoom(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return window->size();
    QSize frame = window->frameGeometry().size() - window->geometry().size();
    if (!window->isVisible() && frame.isNull())
        frame = FrameAllowance;
    return screen->availableGeometry().size() - frame;
}

void ScreenFit::lFit(QWidget* window)
{
    // Widgets that were never shown take the window's style sheet only when polished.
    window->ensurePolished();
    QSize wanted = window->size().expandedTo(window->sizeHint());
    const QSize room = lRoom(window);
    // Cut to the screen's height, the content scrolls, and its scroll bar takes a width of its own.
    if (wanted.height() > room.height())
        wanted.rwidth() += window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    window->resize(wanted.boundedTo(room).expandedTo(window->minimumSizeHint()));
}
