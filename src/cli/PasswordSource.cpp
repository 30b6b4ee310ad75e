/*
 * Supplies the unlock password, either one given beforehand or one asked for through a callback,
 * and reads a password out of a file. One mutex guards the given password, the typed one, the
 * callback and the question counts. A given password takes precedence: while one is set,
 * lPassword() does not ask.
 */
#include "cli/PasswordSource.h"

#include "common/LogText.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char PasswordSource::EnvironmentVariable[] = "VELMORA_PASSWORD";

namespace {
QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
}

bool PasswordSource::lReadFile(const QString& fileName, QString* password, QString* error, QString* warning)
{
    const QString name = LogText::escaped(fileName);
    // Opened without waiting, so that a FIFO cannot hold the program, and
    // judged by what was opened, not by the name, which may change meanwhile.
    const int descriptor = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        *error = tr("The password file %1 cannot be read: %2.").arg(name, systemError());
        return false;
    }
    struct stat status
    {
    };
    QByteArray content;
    // The checks stop at the first that fails, and the content is read only after they have all
    // passed. *error must be empty on entry, since any text in it after close() counts as failure.
    bool usable = ::fstat(descriptor, &status) == 0;
    if (!usable)
        *error = tr("The password file %1 cannot be read: %2.").arg(name, systemError());
    else if (!S_ISREG(status.st_mode))
        *error = tr("The password file %1 is no regular file.").arg(name);
    else if (status.st_mode & (S_IROTH | S_IWOTH))
        *error = tr("The password file %1 may be read or changed by every user of this computer; make it yours "
                    "alone (chmod 600).")
                     .arg(name);
    else if (status.st_size > MaxFileBytes)
        *error = tr("The password file %1 is too large for a password.").arg(name);
    else {
        content.resize(int(status.st_size));
        const ssize_t got = ::read(descriptor, content.data(), size_t(content.size()));
        if (got < 0)
            *error = tr("The password file %1 cannot be read: %2.").arg(name, systemError());
        // A file that shrank since fstat() yields fewer bytes than asked for; without this cut the
        // unfilled rest of the buffer would count as content.
        content.resize(got < 0 ? 0 : int(got));
    }
    ::close(descriptor);
    if (!error->isEmpty())
        return false;
    if (status.st_mode & S_IRGRP)
        *warning = tr("The password file %1 may be read by its group.").arg(name);
    // "abc\n", "abc\r\n" and "abc" without a line end all give "abc".
    QByteArray line = content.left(content.indexOf('\n') < 0 ? content.size() : content.indexOf('\n'));
    if (line.endsWith('\r'))
        line.chop(1);
    *password = QString::fromUtf8(line);
    return true;
}

void PasswordSource::lSetGiven(const QString& password)
{
    QMutexLocker lock(&mutex);
    given = password;
}

void PasswordSource::lSetQuestion(const Question& newQuestion)
{
    QMutexLocker lock(&mutex);
    question = newQuestion;
}

bool PasswordSource::lHasSource() const
{
    QMutexLocker lock(&mutex);
    return given.has_value() || bool(question);
}

std::optional<QString> PasswordSource::lPassword(const SessionQuestions::UnlockRequest& request)
{
    // The lock is held while the question is open, so a second thread waits and can then take the
    // password just typed instead of asking again.
    QMutexLocker lock(&mutex);
    if (given)
        return request.attempt == 1 ? given : std::nullopt;
    if (request.attempt == 1 && typed)
        return typed;
    // Questions count per port and the count is not reset here: with MaxQuestions at 3, the fourth
    // request that gets this far returns none.
    if (!question || ++questionsAsked[request.port] > MaxQuestions)
        return std::nullopt;
    const std::optional<QString> answer = question(request);
    if (answer)
        typed = answer;
    return answer;
}
