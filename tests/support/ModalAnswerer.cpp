#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>

ModalAnswerer::ModalAnswerer(QObject* parent)
    : QObject(parent)
{
    // Keeps looking until the dialog is up: it may open only after some other
    // events, inside whichever event loop runs then.
    timer.setInterval(PollMs);
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    // A dialog that is shown again right after its answer is a new question.
    if (watched == lastAnswered && event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        lastAnswered = nullptr;
    }
    return false;
}

void ModalAnswerer::lPress(QMessageBox::StandardButton button)
{
    lHandle("QMessageBox", [button](QWidget* widget) {
        QAbstractButton* pressed = static_cast<QMessageBox*>(widget)->button(button);
        if (pressed)
            pressed->click();
        else
            widget->close();
    });
}

void ModalAnswerer::lHandle(Action action)
{
    enqueue(false, std::move(action));
}

void ModalAnswerer::lHandle(const char* className, Action action)
{
    enqueue(false, std::move(action), className);
}

void ModalAnswerer::lChooseMenuAction(const QString& text)
{
    enqueue(true, [text](QWidget* widget) {
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            for (QAction* action : menu->actions()) {
                if (action->text() == text) {
                    action->trigger();
                    break;
                }
            }
        }
        widget->close();
    });
}

void ModalAnswerer::enqueue(bool popup, Action action, const QByteArray& className)
{
    pending.append({ popup, std::move(action), className });
    if (!timer.isActive()) {
        QTimer::singleShot(0, this, &ModalAnswerer::poll);
        timer.start();
    }
}

void ModalAnswerer::poll()
{
    if (pending.isEmpty()) {
        timer.stop();
        return;
    }
    const bool popup = pending.first().popup;
    QWidget* widget = popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    // The dialog just answered may still be on its way out.
    if (!widget || !widget->isVisible() || widget == lastAnswered)
        return;
    const QByteArray& className = pending.first().className;
    if (!className.isEmpty() && !widget->inherits(className.constData()))
        return;

    Seen record { QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle(), QString() };
    if (auto* box = qobject_cast<QMessageBox*>(widget))
        record.text = box->text();
    if (auto* menu = qobject_cast<QMenu*>(widget))
        record.title = menu->title();
    seen.append(record);

    const Answer answer = pending.takeFirst();
    lastAnswered = widget;
    widget->installEventFilter(this);
    // Qt never fires a timer again while its slot runs. Restarted, it is a new
    // timer, which answers what a modal loop opened by the action shows (a
    // message box over a dialog).
    if (pending.isEmpty())
        timer.stop();
    else
        timer.start();
    answer.action(widget);
}
