#pragma once

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the modal dialogs and popup menus a test provokes, in the order they
// open. Queue the answers first, then do what opens the dialogs (each runs its
// own event loop, in which the answerer's timer fires), then check
// lAllAnswered() with QTRY_VERIFY and look at what was seen.
//
//     ModalAnswerer answerer;
//     answerer.lPress(QMessageBox::No);
//     window.close();
//     QTRY_VERIFY(answerer.lAllAnswered());
//     QCOMPARE(answerer.lSeen().at(0).title, QString("Exit"));
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString className;
        QString title;
        // The message of a QMessageBox; empty for other dialogs and for menus.
        QString text;
    };
    using Action = std::function<void(QWidget*)>;

    explicit ModalAnswerer(QObject* parent = nullptr);

    // Presses a standard button of the next modal QMessageBox. Other modal
    // widgets that come first (a workflow's progress dialog) are left alone.
    void lPress(QMessageBox::StandardButton button);
    // Hands the next modal widget, whatever its kind, to the action, which
    // must close it (accept, reject, done...).
    void lHandle(Action action);
    // The same for the next modal widget that inherits className; others are left alone.
    void lHandle(const char* className, Action action);
    // Triggers the action with this text in the next popup menu and closes the menu.
    void lChooseMenuAction(const QString& text);

    bool lAllAnswered() const { return pending.isEmpty(); }
    int lAnsweredCount() const { return seen.size(); }
    QList<Seen> lSeen() const { return seen; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int PollMs = 10;

    struct Answer
    {
        bool popup = false;
        Action action;
        QByteArray className; // empty: any
    };

    void enqueue(bool popup, Action action, const QByteArray& className = QByteArray());
    void poll();

    QList<Answer> pending;
    QList<Seen> seen;
    QPointer<QWidget> lastAnswered;
    QTimer timer;
};
