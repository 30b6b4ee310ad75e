#pragma once

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the modal windows a test opens, in the order it expects them. Each
// expectation waits until the active modal widget is of its class and then
// runs its action from a zero-time single shot of its own, so that a modal
// loop the action opens in turn (a message box over a dialog) is answered
// too. Message boxes nobody expected are recorded and closed, so a test fails
// on them instead of hanging.
class ModalScript : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(QWidget*)>;

    struct Box
    {
        QString title;
        QString text;
        bool expected = true;
    };

    ModalScript();

    void lExpect(const char* className, Action action);
    // Records the next message box and presses the button.
    void lExpectMessageBox(QMessageBox::StandardButton button = QMessageBox::Ok);
    bool lIsDone() const { return pending.isEmpty(); }
    QList<Box> lBoxes() const { return boxes; }
    QStringList lTitles() const;

private:
    void poll();
    static Box record(QMessageBox* box, bool expected);

    struct Expectation
    {
        QByteArray className;
        Action action;
    };

    QTimer timer;
    QList<Expectation> pending;
    QList<Box> boxes;
    QPointer<QWidget> lastHandled;
};
