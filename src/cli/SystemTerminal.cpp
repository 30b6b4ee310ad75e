/*
 * Puts questions to the user on the process's terminal and tells how wide it is. lAsk writes the
 * prompt to the error output, holds echo off while a secret is typed and leaves the reading to
 * readLine, which waits for input and the interrupt descriptor together. An empty optional means
 * that no answer came, while a bare line end is an answer of zero characters.
 */
#include "cli/SystemTerminal.h"

#include <QByteArray>

#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Echo off for a secret, and back on whatever way the question ends.
class EchoOff
{
public:
    explicit EchoOff(bool secret)
    {
        if (!secret || ::tcgetattr(STDIN_FILENO, &saved) != 0)
            return;
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // ECHONL still shows the line end with ECHO off, so the next output does not start behind
        // the prompt.
        quiet.c_lflag |= ECHONL;
        // Stays false when the terminal refuses the change, and the destructor then restores
        // nothing.
        active = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (active)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios saved {};
    bool active = false;
};

void writeAll(int descriptor, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        done += written;
    }
}
}

bool SystemTerminal::lCanAsk() const
{
    return ::isatty(STDIN_FILENO) && ::isatty(STDERR_FILENO);
}

bool SystemTerminal::lDrawsProgress() const
{
    return ::isatty(STDERR_FILENO);
}

int SystemTerminal::lWidth() const
{
    winsize size {};
    // A terminal can report 0 columns, which counts as no answer and gives DefaultWidth.
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return DefaultWidth;
}

std::optional<QString> SystemTerminal::lAsk(const QString& prompt, bool secret)
{
    if (!lCanAsk())
        return std::nullopt;
    writeAll(STDERR_FILENO, prompt.toLocal8Bit());
    std::optional<QByteArray> line;
    {
        EchoOff echo(secret);
        line = readLine();
    }
    if (!line) {
        // Ended by Ctrl+C or the end of the input: the cursor is still behind the prompt.
        writeAll(STDERR_FILENO, QByteArrayLiteral("\n"));
        return std::nullopt;
    }
    return QString::fromLocal8Bit(*line);
}

// A byte at a time, so that nothing after the line end is taken from the input.
std::optional<QByteArray> SystemTerminal::readLine()
{
    QByteArray line;
    for (;;) {
        pollfd watched[2] = { { STDIN_FILENO, POLLIN, 0 }, { interruptDescriptor, POLLIN, 0 } };
        const int count = interruptDescriptor >= 0 ? 2 : 1;
        const int ready = ::poll(watched, nfds_t(count), -1);
        if (ready < 0 && errno == EINTR)
            continue;
        // Checked before the read, so a pending interrupt wins over input that is ready too.
        if (ready < 0 || (count == 2 && watched[1].revents != 0))
            return std::nullopt;
        char byte = 0;
        const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        if (byte == '\n')
            break;
        // Bytes beyond the limit are still read but dropped, so the tail of an overlong line
        // cannot answer the next question.
        if (line.size() < MaxAnswerBytes)
            line.append(byte);
    }
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}
