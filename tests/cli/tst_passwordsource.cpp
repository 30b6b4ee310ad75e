/*
 * Exercises PasswordSource from two sides: reading a password out of a file, and answering a
 * session's unlock requests. The file tests write real files with chosen content and permissions
 * into a temporary folder, then check the password, error and warning that come back. The request
 * tests build each request by hand from a port and an attempt number, so the order of the calls in
 * them is the very thing under test. No logger or terminal takes part.
 */
#include "cli/PasswordSource.h"

#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

class TestPasswordSource : public QObject
{
    Q_OBJECT

private slots:
    void readFile_data();
    void readFile();
    void refusedFiles();
    void givenPasswordIsTriedOncePerLogger();
    void typedPasswordIsReusedAndAskedAgain();

private:
    QString fileWith(const QByteArray& content, QFile::Permissions permissions);
    QTemporaryDir dir;
    // Goes up with each call of fileWith, giving password1, password2 and so on, so that no file
    // takes over the content or permissions of an earlier one in the shared folder.
    int files = 0;
};

namespace {
// The refused flag follows from the attempt: 1 is a first try, while 2 or more means that the
// password handed out before was turned down.
SessionQuestions::UnlockRequest request(const QString& port, int attempt)
{
    SessionQuestions::UnlockRequest asked;
    asked.port = port;
    asked.attempt = attempt;
    asked.refused = attempt > 1;
    return asked;
}
}

QString TestPasswordSource::fileWith(const QByteArray& content, QFile::Permissions permissions)
{
    QFile file(dir.filePath(QStringLiteral("password%1").arg(++files)));
    // A failed open or a short write gives an empty name, which readFile tests for before it goes
    // on.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    // Closing flushes the buffered bytes to disk. The permissions are then set outright, as those
    // of a newly created file depend on the umask.
    file.close();
    file.setPermissions(permissions);
    return file.fileName();
}

void TestPasswordSource::readFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("warned");

    const int own = int(QFile::ReadOwner | QFile::WriteOwner);
    // Only the text before the first line break is the password, so the second line is dropped.
    QTest::newRow("first line") << QByteArray("Hush-42\nsecond line\n") << own << "Hush-42" << false;
    QTest::newRow("no line end") << QByteArray("Hush-42") << own << "Hush-42" << false;
    QTest::newRow("CR LF") << QByteArray("Hush-42\r\n") << own << "Hush-42" << false;
    // Nothing is trimmed but the line end: the blanks before and after "a b" must survive.
    QTest::newRow("blanks are part of it") << QByteArray(" a b \n") << own << " a b " << false;
    QTest::newRow("UTF-8") << QByteArray("Pa\xc3\x9f\n") << own << QStringLiteral("Pa\u00df") << false;
    // Reading by the group is let through with a warning, whereas reading by others is an error in
    // refusedFiles.
    QTest::newRow("group may read") << QByteArray("Hush-42\n") << int(own | QFile::ReadGroup) << "Hush-42" << true;
}

void TestPasswordSource::readFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, permissions);
    const QString name = fileWith(content, QFile::Permissions(permissions));
    QVERIFY(!name.isEmpty());
    QString password;
    QString error;
    QString warning;
    QVERIFY2(PasswordSource::lReadFile(name, &password, &error, &warning), qPrintable(error));
    QTEST(password, "password");
    QFETCH(bool, warned);
    QCOMPARE(!warning.isEmpty(), warned);
    // A warning is meant to be shown, so it must not repeat the password it is about.
    QVERIFY(!warning.contains(password));
}

void TestPasswordSource::refusedFiles()
{
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    // Mode 0600 keeps the permissions out of it, so the refusal can come only from the kind of
    // file. Opening a FIFO for reading normally blocks until a writer comes, which would hang this
    // test.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        const char* name;
        QString path;
        const char* reason;
    } cases[] = {
        { "readable by all", fileWith("Hush-42\n", own | QFile::ReadOther), "every user" },
        { "writable by all", fileWith("Hush-42\n", own | QFile::WriteOther), "every user" },
        { "too large", fileWith(QByteArray(int(PasswordSource::MaxFileBytes) + 1, 'x'), own), "too large" },
        { "missing", dir.filePath(QStringLiteral("missing")), "cannot be read" },
        { "a folder", dir.path(), "no regular file" },
        { "a FIFO, which would wait for a writer", fifo, "no regular file" },
    };
    for (const auto& refused : cases) {
        QString password;
        QString error;
        QString warning;
        QVERIFY2(!PasswordSource::lReadFile(refused.path, &password, &error, &warning), refused.name);
        QVERIFY2(error.contains(QLatin1String(refused.reason)), qPrintable(error));
        // The error must not give away what the file holds, and the password stays empty after a
        // refusal.
        QVERIFY2(!error.contains(QLatin1String("Hush-42")), refused.name);
        QVERIFY(password.isEmpty());
    }
}

void TestPasswordSource::givenPasswordIsTriedOncePerLogger()
{
    PasswordSource source;
    source.lSetGiven(QStringLiteral("Hush-42"));
    QCOMPARE(source.lPassword(request("a", 1)), std::optional<QString>(QStringLiteral("Hush-42")));
    // A second attempt at the same port means the given password was refused, so it is not offered
    // again. Port b has its own count and gets it afresh.
    QCOMPARE(source.lPassword(request("a", 2)), std::nullopt);
    QCOMPARE(source.lPassword(request("b", 1)), std::optional<QString>(QStringLiteral("Hush-42")));
}

void TestPasswordSource::typedPasswordIsReusedAndAskedAgain()
{
    PasswordSource source;
    QList<SessionQuestions::UnlockRequest> asked;
    // One answer more than the calls below use up: "first" goes to a, "second" to "fourth" go to
    // b, and "fifth" must stay untaken.
    QStringList answers { "first", "second", "third", "fourth", "fifth" };
    source.lSetQuestion([&](const SessionQuestions::UnlockRequest& question) -> std::optional<QString> {
        asked.append(question);
        return answers.takeFirst();
    });
    QVERIFY(source.lHasSource());
    QCOMPARE(source.lPassword(request("a", 1)), std::optional<QString>(QStringLiteral("first")));
    // The next locked logger gets the password typed, without a question.
    QCOMPARE(source.lPassword(request("b", 1)), std::optional<QString>(QStringLiteral("first")));
    QCOMPARE(asked.size(), 1);
    // Refused: asked again, at most MaxQuestions times for that logger.
    QCOMPARE(source.lPassword(request("b", 2)), std::optional<QString>(QStringLiteral("second")));
    QCOMPARE(source.lPassword(request("b", 3)), std::optional<QString>(QStringLiteral("third")));
    QCOMPARE(source.lPassword(request("b", 4)), std::optional<QString>(QStringLiteral("fourth")));
    QCOMPARE(source.lPassword(request("b", 5)), std::nullopt);
    // One question for a and three for b at its attempts 2, 3 and 4. Attempt 5 got nothing and
    // must not have asked either.
    QCOMPARE(asked.size(), 1 + PasswordSource::MaxQuestions);
    // Entry 1 is b's second attempt: the question receives the request with its refused flag
    // intact.
    QVERIFY(asked.at(1).refused);
}

QTEST_GUILESS_MAIN(TestPasswordSource)
#include "tst_passwordsource.moc"
