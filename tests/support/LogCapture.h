#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Collects every message sent to the Qt message log while it exists, so a
// test can assert what was (and was not) logged. Messages are still passed on
// to the previous handler, so test output keeps them.
class LogCapture
{
public:
    struct Entry
    {
        QtMsgType type;
        QString text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<Entry> entries() const { return captured; }
    int count(QtMsgType type, const QString& fragment) const;
    bool contains(const QString& fragment) const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QList<Entry> captured;
    QtMessageHandler previous = nullptr;
    static LogCapture* active;
};
