/*
 * Feeds LogText::escaped with text that could break or disguise a log line and compares the result
 * with the visible form expected, letting ordinary and accented letters through unchanged.
 */
#include "common/LogText.h"

#include <QtTest>

class tst_LogText : public QObject
{
    Q_OBJECT

private slots:
    void escaped_data();
    void escaped();
};

void tst_LogText::escaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");

    QTest::newRow("plain text kept") << QStringLiteral("Velmora USB,1.2.0,B") << QStringLiteral("Velmora USB,1.2.0,B");
    QTest::newRow("accented letters kept") << QStringLiteral("Müller") << QStringLiteral("Müller");
    QTest::newRow("line breaks named") << QStringLiteral("a\r\nb\tc") << QStringLiteral("a\\r\\nb\\tc");
    QTest::newRow("terminal escape") << QStringLiteral("\x1b[2J") << QStringLiteral("\\x1b[2J");
    // The length 4 is given because the text contains a NUL, at which a plain C string would end
    // after "a".
    QTest::newRow("NUL and DEL") << QString::fromUtf8("a\0b\x7f", 4) << QStringLiteral("a\\x00b\\x7f");
    QTest::newRow("C1 control") << QString(QChar(0x9b)) << QStringLiteral("\\x9b");
    QTest::newRow("backslash doubled, so no escape can be forged")
        << QStringLiteral("\\x41") << QStringLiteral("\\\\x41");
    QTest::newRow("bidirectional override")
        << QString(QChar(0x202E)) + QStringLiteral("txt.exe") << QStringLiteral("\\u{202e}txt.exe");
    QTest::newRow("line separator") << QString(QChar(0x2028)) << QStringLiteral("\\u{2028}");
}

void tst_LogText::escaped()
{
    QFETCH(QString, text);
    QFETCH(QString, logged);
    QCOMPARE(LogText::escaped(text), logged);
    // The same text as UTF-8 bytes must log alike: U+009B is the two bytes c2 9b there, yet still
    // comes out as one escape.
    QCOMPARE(LogText::escaped(text.toUtf8()), logged);
}

QTEST_GUILESS_MAIN(tst_LogText)
#include "tst_logtext.moc"
