/*
 * Reports its content's full preferred size, so an enclosing layout can open large enough without
 * scrolling.
 */
#include "dialogs/ContentScrollArea.h"

ContentScrollArea::ContentScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
}

QSize ContentScrollArea::sizeHint() const
{
    // With no content set there is nothing to measure, so the standard hint applies.
    if (!widget())
        return QScrollArea::sizeHint();
    // The frame takes space on both sides: a frame of 1 adds 2 to the width and to the height.
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}
