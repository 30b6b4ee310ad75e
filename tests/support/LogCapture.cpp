/*
 * Records Qt log messages by standing in for the installed message handler between construction
 * and destruction, and passes each one on to that handler.
 */
#include "LogCapture.h"

LogCapture* LogCapture::active = nullptr;

LogCapture::LogCapture()
{
    // Set before the handler is installed, so its first message already finds an object. There is
    // one such pointer, so captures must not overlap.
    active = this;
    previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
    active = nullptr;
}

int LogCapture::count(QtMsgType type, const QString& fragment) const
{
    int found = 0;
    for (const Entry& entry : captured) {
        if (entry.type == type && entry.text.contains(fragment))
            ++found;
    }
    return found;
}

bool LogCapture::contains(const QString& fragment) const
{
    for (const Entry& entry : captured) {
        if (entry.text.contains(fragment))
            return true;
    }
    return false;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (active) {
        active->captured.append({ type, message });
        if (active->previous)
            active->previous(type, context, message);
    }
}
