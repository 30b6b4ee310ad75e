#pragma once

#include <QScrollArea>

// Holds a window's content so that it scrolls when the screen is too small
// for it, while what is outside (the buttons, the status bar) stays in view.
// Unlike a plain scroll area it asks for the content's whole size, so that
// the window opens as large as the content needs, as far as the screen allows.
class ContentScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit ContentScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
