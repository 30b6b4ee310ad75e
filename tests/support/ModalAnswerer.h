#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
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
//
// A message box that nobody waits for would block its test until the test
// timeout. With lCloseUnexpected() such a box is closed instead (Cancel, or
// its escape button) and kept in lUnexpected(), so that the test fails on it.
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
    // Hands every modal widget that nothing queued is for to the action, in
    // the order they open, for a program that answers whatever comes (the
    // demo, a benchmark). Progress dialogs, which their workflows close, are
    // left alone.
    void lAnswerEvery(Action action);
    // From now on, a message box that is open while no answer queued is for
    // it (none is, or the next one is for another kind of widget) is closed
    // once it has been open this long, and recorded in lUnexpected().
    void lCloseUnexpected(int afterMs = 0);

    bool lAllAnswered() const { return pending.isEmpty(); }
    int lAnsweredCount() const { return seen.size(); }
    QList<Seen> lSeen() const { return seen; }
    // Titles and texts of what was answered, in order.
    QStringList lTitles() const;
    QStringList lTexts() const;
    QList<Seen> lUnexpected() const { return unexpected; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int PollMs = 10;
    // A program that answers whatever comes is in no hurry, and a benchmark
    // measures the CPU time of what runs beside it.
    static constexpr int StandingPollMs = 50;

    struct Answer
    {
        bool popup = false;
        Action action;
        QByteArray className; // empty: any
    };

    void enqueue(bool popup, Action action, const QByteArray& className = QByteArray());
    void poll();
    bool answerNext();
    bool isAwaited(const QWidget* widget) const;
    void closeUnexpected();
    bool answerStanding();
    void answered(QWidget* widget);
    bool keepsPolling() const { return !pending.isEmpty() || unexpectedAfterMs >= 0 || standing; }
    static Seen describe(QWidget* widget);

    QList<Answer> pending;
    Action standing;
    QList<Seen> seen;
    QList<Seen> unexpected;
    QPointer<QWidget> lastAnswered;
    QTimer timer;
    int unexpectedAfterMs = -1; // below 0: unexpected boxes are left open
    QPointer<QWidget> openBox;
    QElapsedTimer openSince;
};
