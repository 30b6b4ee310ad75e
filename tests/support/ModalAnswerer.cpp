/*
 * Polls for modal widgets and popups with a timer and passes them to callbacks. A tick of poll()
 * tries the first queued answer, then the standing action, and only then looks for an unexpected
 * message box to close. answered() records the widget and rearms the timer before the callback
 * runs, because the callback may enter a nested event loop in which polling has to go on.
 * lastAnswered keeps a widget that is still closing from being answered twice, until the event
 * filter sees it hide.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QMenu>
#include <QProgressDialog>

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
    // The filter only observes: false lets the hide event go on to the widget.
    return false;
}

void ModalAnswerer::lPress(QMessageBox::StandardButton button)
{
    // The class name makes the static_cast below valid, since answerNext() hands over only a
    // widget that inherits it.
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
        // Closes the menu even when no action has the text, so the popup does not stay open and
        // the answer counts as used.
        widget->close();
    });
}

void ModalAnswerer::lAnswerEvery(Action action)
{
    standing = std::move(action);
    timer.setInterval(StandingPollMs);
    if (!timer.isActive())
        timer.start();
}

void ModalAnswerer::lCloseUnexpected(int afterMs)
{
    // A negative delay becomes 0, because a negative unexpectedAfterMs means that unexpected boxes
    // are left open.
    unexpectedAfterMs = qMax(afterMs, 0);
    if (!timer.isActive())
        timer.start();
}

QStringList ModalAnswerer::lTitles() const
{
    QStringList titles;
    for (const Seen& answered : seen)
        titles.append(answered.title);
    return titles;
}

QStringList ModalAnswerer::lTexts() const
{
    QStringList texts;
    for (const Seen& answered : seen)
        texts.append(answered.text);
    return texts;
}

void ModalAnswerer::enqueue(bool popup, Action action, const QByteArray& className)
{
    pending.append({ popup, std::move(action), className });
    if (!timer.isActive()) {
        // Tries once as soon as the event loop runs, instead of after a first full timer interval.
        QTimer::singleShot(0, this, &ModalAnswerer::poll);
        timer.start();
    }
}

ModalAnswerer::Seen ModalAnswerer::describe(QWidget* widget)
{
    Seen record { QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle(), QString() };
    if (auto* box = qobject_cast<QMessageBox*>(widget))
        record.text = box->text();
    if (auto* menu = qobject_cast<QMenu*>(widget))
        record.title = menu->title();
    return record;
}

void ModalAnswerer::poll()
{
    // An answer ends the tick here, since answered() has already decided whether the timer goes
    // on.
    if (answerNext() || answerStanding())
        return;
    closeUnexpected();
    if (!keepsPolling())
        timer.stop();
}

bool ModalAnswerer::isAwaited(const QWidget* widget) const
{
    // With an empty queue, or a menu next in it, no modal widget is awaited, which lets
    // closeUnexpected() take a message box.
    if (pending.isEmpty() || pending.first().popup)
        return false;
    const QByteArray& className = pending.first().className;
    return className.isEmpty() || widget->inherits(className.constData());
}

// True when an answer was given.
bool ModalAnswerer::answerNext()
{
    if (pending.isEmpty())
        return false;
    const bool popup = pending.first().popup;
    QWidget* widget = popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
    // The dialog just answered may still be on its way out.
    if (!widget || !widget->isVisible() || widget == lastAnswered)
        return false;
    // The first answer keeps its place until its own kind of widget comes; later answers are not
    // tried in its stead.
    if (!popup && !isAwaited(widget))
        return false;

    // Taken off the queue before the action runs, as a poll() from an event loop inside the action
    // must find the next answer, not this one again.
    const Answer answer = pending.takeFirst();
    answered(widget);
    answer.action(widget);
    return true;
}

bool ModalAnswerer::answerStanding()
{
    if (!standing || !pending.isEmpty())
        return false;
    QWidget* widget = QApplication::activeModalWidget();
    if (!widget || !widget->isVisible() || widget == lastAnswered || qobject_cast<QProgressDialog*>(widget))
        return false;
    answered(widget);
    standing(widget);
    return true;
}

void ModalAnswerer::answered(QWidget* widget)
{
    seen.append(describe(widget));
    lastAnswered = widget;
    // Installed before the callback runs, so that the Hide event it causes is not missed.
    widget->installEventFilter(this);
    // Qt never fires a timer again while its slot runs. Restarted, it is a new
    // timer, which answers what a modal loop opened by the action shows (a
    // message box over a dialog).
    if (keepsPolling())
        timer.start();
    else
        timer.stop();
}

void ModalAnswerer::closeUnexpected()
{
    if (unexpectedAfterMs < 0)
        return;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == lastAnswered || isAwaited(box)) {
        openBox = nullptr;
        return;
    }
    // The delay counts from the first poll that sees the box, and a different box starts it anew.
    // With a delay of 0 the box is closed in that same poll.
    if (box != openBox) {
        openBox = box;
        openSince.start();
    }
    if (openSince.elapsed() < unexpectedAfterMs)
        return;
    unexpected.append(describe(box));
    qWarning().noquote() << "Closing a box nobody answered:" << box->windowTitle() << box->text();
    openBox = nullptr;
    // Restarted, the timer also sees what comes after this box closes.
    timer.start();
    box->done(QMessageBox::Cancel);
}
