/*
 * Polls the active modal widget on a timer that runs from construction on, also inside nested
 * modal loops, and hands it to the first pending expectation if the class fits. Expectations are
 * consumed from the front. A modal widget of another class that is not a message box is left
 * alone.
 */
#include "ModalScript.h"

#include <QAbstractButton>
#include <QApplication>

namespace {
constexpr int PollMs = 10;
}

ModalScript::ModalScript()
{
    timer.setInterval(PollMs);
    connect(&timer, &QTimer::timeout, this, &ModalScript::poll);
    timer.start();
}

void ModalScript::lExpect(const char* className, Action action)
{
    pending.append({ className, std::move(action) });
}

void ModalScript::lExpectMessageBox(QMessageBox::StandardButton button)
{
    lExpect("QMessageBox", [this, button](QWidget* widget) {
        // The cast rests on poll(), which runs an action just for a widget that inherits the class
        // named with it.
        auto* box = static_cast<QMessageBox*>(widget);
        boxes.append(record(box, true));
        box->button(button)->click();
    });
}

QStringList ModalScript::lTitles() const
{
    QStringList titles;
    for (const Box& box : boxes)
        titles.append(box.title);
    return titles;
}

ModalScript::Box ModalScript::record(QMessageBox* box, bool expected)
{
    return { box->windowTitle(), box->text(), expected };
}

void ModalScript::poll()
{
    QWidget* active = QApplication::activeModalWidget();
    if (!active || !active->isVisible())
        return;
    // The widget just handled stays active until its action has run; it may
    // be expected again only once another modal widget was on top of it.
    if (active == lastHandled)
        return;
    lastHandled = nullptr;

    if (pending.isEmpty() || !active->inherits(pending.first().className)) {
        if (auto* box = qobject_cast<QMessageBox*>(active)) {
            boxes.append(record(box, false));
            lastHandled = box;
            QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Cancel); });
        }
        return;
    }
    const Action action = pending.takeFirst().action;
    lastHandled = active;
    // The widget may be deleted before the shot fires; the QPointer then turns null and the action
    // is dropped.
    QPointer<QWidget> target = active;
    QTimer::singleShot(0, this, [action, target] {
        if (target)
            action(target);
    });
}
