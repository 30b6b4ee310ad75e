/*
 * Checks how report texts are made plain and cut before they go to the logger. The first tests
 * cover the character table on its own: what it replaces, what it leaves, and that its results are
 * ASCII. The others take a slot number together with a text and check the cleaned text, the length
 * limit and the width used when the slot's command is padded. The slot numbers come from
 * DeviceConfiguration, the rules from ReportText.
 */
#include "device/DeviceConfiguration.h"
#include "device/ReportText.h"

#include <QtTest>

// The one table and the one rule for the report texts.
class TestReportText : public QObject
{
    Q_OBJECT

private slots:
    void transliterate_data();
    void transliterate();
    void tableHasEveryCharacterOnce();
    void cleanedBySlot_data();
    void cleanedBySlot();
    void commandWidths();
};

void TestReportText::transliterate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("umlaut") << "Müller"
                            << "Muller";
    QTest::newRow("two letters from one") << "Ærø"
                                          << "AEro";
    QTest::newRow("sharp s") << "Straße"
                             << "Strase";
    QTest::newRow("Y from three") << "Ÿ¥Ý"
                                  << "YYY";
    QTest::newRow("micro and eth") << "µð"
                                   << "uo";
    // Only ó is in the table. Ł and ź pass through unchanged, so a transliterated text may still
    // hold characters beyond ASCII.
    QTest::newRow("outside the table stays") << "Łódź"
                                             << "Łodź";
    QTest::newRow("times and divide stay") << "×÷"
                                           << "×÷";
    QTest::newRow("ligatures") << "Œuvre cœur"
                               << "OEuvre coeur";
    QTest::newRow("ASCII unchanged") << "Keep cold: 2-8 C"
                                     << "Keep cold: 2-8 C";
}

void TestReportText::transliterate()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ReportText::lTransliterate(text), expected);
    // Its results are plain: cleaning twice changes nothing.
    QCOMPARE(ReportText::lTransliterate(expected), expected);
}

void TestReportText::tableHasEveryCharacterOnce()
{
    const QString source = QStringLiteral("ŠŒŽšœžŸ¥µÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýÿ");
    // Guards the list itself: a character lost or doubled while editing the literal changes the
    // count. The signs × and ÷ are left out because they have no replacement.
    QCOMPARE(source.size(), 69);
    for (const QChar c : source) {
        const QString plain = ReportText::lTransliterate(QString(c));
        // An entry absent from the table would come back unchanged, so a difference proves the
        // entry is there.
        QVERIFY2(plain != QString(c), qPrintable(QString(c)));
        for (const QChar p : plain)
            QVERIFY(p.unicode() < 0x80);
    }
}

void TestReportText::cleanedBySlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sent");

    const QString seventy = QString(70, QLatin1Char('x'));
    QTest::newRow("sender cut to 60") << int(DeviceConfiguration::SenderSlot) << seventy << seventy.left(60);
    // Fixes the order of the steps: Æ first becomes AE, which makes 61 characters, and the cut to
    // 60 then drops the E. Cutting first would let 61 characters through.
    QTest::newRow("59 characters and Æ end in A")
        << int(DeviceConfiguration::InformationSlot) << QString(59, QLatin1Char('y')) + QStringLiteral("Æ")
        << QString(59, QLatin1Char('y')) + QStringLiteral("A");
    QTest::newRow("barcode cut to 10") << int(DeviceConfiguration::BarcodeSlot) << "1234567890AB"
                                       << "1234567890";
    QTest::newRow("recipient transliterated") << int(DeviceConfiguration::RecipientSlot) << "Clínica São José"
                                              << "Clinica Sao Jose";
    QTest::newRow("shipment type as it stands") << int(DeviceConfiguration::ShipmentTypeSlot) << "Sea"
                                                << "Sea";
}

void TestReportText::cleanedBySlot()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(QString, sent);
    QCOMPARE(ReportText::lAsSent(slot, text), sent);
    QVERIFY(ReportText::lIsClean(sent, ReportText::lLimit(slot)));
    // The raw text counts as clean exactly when cleaning would leave it as it is, so the two
    // functions cannot drift apart.
    QCOMPARE(ReportText::lIsClean(text, ReportText::lLimit(slot)), text == sent);
}

void TestReportText::commandWidths()
{
    QCOMPARE(ReportText::lLimit(DeviceConfiguration::SenderSlot), 60);
    QCOMPARE(ReportText::lLimit(DeviceConfiguration::BarcodeSlot), 10);
    QCOMPARE(ReportText::lCommandWidth(DeviceConfiguration::InformationSlot), 60);
    QCOMPARE(ReportText::lCommandWidth(DeviceConfiguration::BarcodeSlot), 10);
    // The shipment type is sent without filling blanks, unlike the fixed widths above.
    QCOMPARE(ReportText::lCommandWidth(DeviceConfiguration::ShipmentTypeSlot), ReportText::NoPadding);
}

QTEST_GUILESS_MAIN(TestReportText)
#include "tst_reporttext.moc"
