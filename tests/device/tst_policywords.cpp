// The policies word in the words every part of the tool shows it in.
#include "device/DeviceConfiguration.h"
#include "device/PolicyWords.h"

#include <QtTest>

class TestPolicyWords : public QObject
{
    Q_OBJECT

private slots:
    void everyNamedBitHasItsPolicy();
    void rows_data();
    void rows();
    void changes_data();
    void changes();
};

// The comparison works both ways: a bit listed here that belongs to no policy fails, and so does a
// policy's bit that is missing from this list.
void TestPolicyWords::everyNamedBitHasItsPolicy()
{
    const int named = DeviceConfiguration::StartByButton | DeviceConfiguration::StartBySoftware
        | DeviceConfiguration::ConfigurationPassword | DeviceConfiguration::StopByButton
        | DeviceConfiguration::StopOnUsbAttach | DeviceConfiguration::ReportPasswordOnce
        | DeviceConfiguration::ReportPasswordAlways | DeviceConfiguration::ResetOnlyWhenDone;
    QCOMPARE(PolicyWords::lNamedBits(), named);
    // No bit tells two policies.
    int seen = 0;
    for (const PolicyWords::Policy policy : PolicyWords::lPolicies()) {
        // A bit claimed twice would already stand in seen when the second policy comes up.
        QVERIFY((seen & PolicyWords::lBits(policy)) == 0);
        seen |= PolicyWords::lBits(policy);
    }
}

void TestPolicyWords::rows_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<bool>("multiuse");
    QTest::addColumn<QStringList>("rows");

    // Six rows, not seven: a single-use logger gets no RESET row.
    QTest::newRow("a new logger's word, single-use")
        << int(DeviceConfiguration::DefaultPolicies) << false
        << QStringList { "Password for configuration=not required", "Password for the reports=not required",
               "START with the button=allowed", "START with this tool=allowed", "STOP with the button=allowed",
               "STOP when plugged into USB=no" };
    // 0x2E04 is 0x2000 + 0x0800 + 0x0400 + 0x0200 + 0x0004. Both report bits, 0x0400 and 0x0800,
    // are set, and "every time" wins over "the first time only". The START and STOP button
    // permissions are clear bits, hence "not allowed".
    QTest::newRow("everything locked, multiuse")
        << 0x2E04 << true
        << QStringList { "Password for configuration=required", "Password for the reports=every time",
               "START with the button=not allowed", "START with this tool=not allowed",
               "STOP with the button=not allowed", "STOP when plugged into USB=yes", "RESET=only after STOP" };
    // The reset bit 0x2000 is clear, but a multiuse logger still gets its RESET row.
    QTest::newRow("reports once, reset at any time")
        << 0x0400 << true
        << QStringList { "Password for configuration=not required", "Password for the reports=the first time only",
               "START with the button=not allowed", "START with this tool=not allowed",
               "STOP with the button=not allowed", "STOP when plugged into USB=no", "RESET=at any time" };
}

void TestPolicyWords::rows()
{
    QFETCH(int, word);
    QFETCH(bool, multiuse);
    QStringList shown;
    for (const PolicyWords::Row& row : PolicyWords::lRows(word, multiuse)) {
        // The expected strings hold name and value alone, so the key is checked here, by its
        // prefix.
        QVERIFY2(row.key.startsWith(QLatin1String("policies.")), qPrintable(row.key));
        shown.append(row.name + QLatin1Char('=') + row.value);
    }
    QTEST(shown, "rows");
}

void TestPolicyWords::changes_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("the same word") << 0x0103 << 0x0103 << QStringList();
    QTest::newRow("a configuration password")
        << 0x0103 << 0x0107 << QStringList { "Password for configuration: not required \u2192 required" };
    // 0x0400 stays set and 0x0800 joins it, which is enough to change the wording.
    QTest::newRow("reports once becomes always")
        << 0x0503 << 0x0D03 << QStringList { "Password for the reports: the first time only \u2192 every time" };
    // Dropping 0x0400 changes the word but not its meaning, as 0x0800 alone already says "every
    // time". No line may appear.
    QTest::newRow("both report bits are always") << 0x0C03 << 0x0803 << QStringList();
    // lChanges() is not told whether the logger is multiuse, so it cannot leave the reset out as
    // lRows() does.
    QTest::newRow("the reset, which only a multiuse logger shows, is said")
        << 0x0103 << 0x2103 << QStringList { "RESET: at any time \u2192 only after STOP" };
    // 0x0103 to 0x1101 clears 0x0002 and sets 0x1000. The last line shows just the bits outside
    // the named ones, so its old side reads 0x0000 although the word was 0x0103.
    QTest::newRow("bits no policy names, as bits") << 0x0103 << 0x1101
                                                   << QStringList { "START with this tool: allowed \u2192 not allowed",
                                                          "Other policy bits: 0x0000 \u2192 0x1000" };
}

void TestPolicyWords::changes()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QTEST(PolicyWords::lChanges(before, after), "lines");
}

QTEST_GUILESS_MAIN(TestPolicyWords)
#include "tst_policywords.moc"
