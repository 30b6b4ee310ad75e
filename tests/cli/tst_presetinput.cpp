/*
 * Checks how preset settings given as KEY=VALUE text are taken in, and how a whole preset is
 * judged before use. The first two pairs of tests apply a single setting to an empty store and
 * look at the stored value or at the reason for the refusal. The others start from a complete
 * preset, alter one entry, and pass the store through PresetFormat::lFromStore to PresetInput. A
 * reason in the data is a fragment of the expected message, so the wording around it may change.
 */
#include "cli/PresetInput.h"
#include "storage/PresetStorage.h"

#include <QtTest>

class TestPresetInput : public QObject
{
    Q_OBJECT

private slots:
    void settingAccepted_data();
    void settingAccepted();
    void settingRefused_data();
    void settingRefused();
    void check_data();
    void check();
    void textNotices();
};

namespace {
// What the window saves: every key, values it can show.
PresetStorage& windowPreset(PresetStorage& store)
{
    // The times are in seconds, 900 being 15 minutes and 600 being 10. The range from 2 to 8 lets
    // a row of check_data spoil it by changing one bound.
    const QMap<QString, QString> entries { { "mintemp", "2" }, { "maxtemp", "8" }, { "samplet", "900" },
        { "startdl", "600" }, { "sender", "ACME" }, { "recipient", "Bob" }, { "info", "Vaccines" }, { "type", "Air" },
        { "buttonlock", "0" }, { "timezone", "GMT" } };
    store.lSetEntries(entries);
    return store;
}
}

void TestPresetInput::settingAccepted_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");

    // Covers a sign and a fraction at once; the text is stored as typed, not reformatted.
    QTest::newRow("temperature with decimals") << "mintemp=-2.5"
                                               << "mintemp"
                                               << "-2.5";
    QTest::newRow("whole minutes") << "samplet=1800"
                                   << "samplet"
                                   << "1800";
    // Only the first equals sign divides key from value, so everything after it, "A=B", belongs to
    // the text.
    QTest::newRow("text with an equals sign") << "sender=A=B"
                                              << "sender"
                                              << "A=B";
    // An empty value is valid as long as the equals sign is there; a bare key is refused in
    // settingRefused.
    QTest::newRow("empty text") << "recipient="
                                << "recipient"
                                << "";
    QTest::newRow("shipment type") << "type=Sea"
                                   << "type"
                                   << "Sea";
    // No shipment type is stored as a single blank, not as an empty string, so this value differs
    // from the one typed.
    QTest::newRow("no shipment type") << "type="
                                      << "type"
                                      << " ";
    QTest::newRow("button lock") << "buttonlock=1"
                                 << "buttonlock"
                                 << "1";
    QTest::newRow("policies") << "policies=257"
                              << "policies"
                              << "257";
    QTest::newRow("start date") << "startdate=08:00:00 24/12/2030"
                                << "startdate"
                                << "08:00:00 24/12/2030";
    QTest::newRow("zone") << "timezone=GMT+1:00"
                          << "timezone"
                          << "GMT+1:00";
}

void TestPresetInput::settingAccepted()
{
    QFETCH(QString, setting);
    PresetStorage store;
    QString error;
    QVERIFY2(PresetInput::lApplySetting(setting, &store, &error), qPrintable(error));
    QFETCH(QString, key);
    QTEST(store.lValue(key), "stored");
}

void TestPresetInput::settingRefused_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no equals sign") << "samplet"
                                    << "takes KEY=VALUE";
    QTest::newRow("unknown key") << "colour=red"
                                 << "no preset key";
    // The barcode is a setting of the logger but has no place in a preset, so it is refused like
    // an unknown key.
    QTest::newRow("barcode is no preset key") << "barcode=X"
                                              << "no preset key";
    // The value is a recognisable password, so that settingRefused can check that the error does
    // not echo it.
    QTest::newRow("password") << "password=Hush-42"
                              << "does not take the password";
    QTest::newRow("temperature no number") << "maxtemp=warm"
                                           << "degrees Celsius";
    // QString's conversion to double accepts "inf" as a number, so a successful conversion is not
    // enough: the value must be finite too.
    QTest::newRow("temperature infinite") << "maxtemp=inf"
                                          << "degrees Celsius";
    // 90 seconds are one and a half minutes.
    QTest::newRow("seconds not whole minutes") << "samplet=90"
                                               << "whole minutes";
    // 57660 seconds are exactly 961 minutes, so it is the length that is refused here and not a
    // remainder.
    QTest::newRow("seconds too long") << "startdl=57660"
                                      << "whole minutes";
    // Zero divides evenly by 60, so it takes a lower bound to refuse it.
    QTest::newRow("seconds zero") << "samplet=0"
                                  << "whole minutes";
    QTest::newRow("shipment type unknown") << "type=Rail"
                                           << "Air, Land, Sea";
    QTest::newRow("shipment type in lower case") << "type=air"
                                                 << "Air, Land, Sea";
    QTest::newRow("flag yes") << "buttonlock=yes"
                              << "1 (on) or 0 (off)";
    // 65536 is one more than 16 bits can hold, the largest such value being 65535.
    QTest::newRow("policies too wide") << "policies=65536"
                                       << "policies word";
    QTest::newRow("date in another form") << "stopdate=2030-12-24"
                                          << "hh:mm:ss dd/MM/yyyy";
    // The form is right but there is no hour 25, so matching the pattern alone would let it
    // through.
    QTest::newRow("date that does not exist") << "stopdate=25:00:00 24/12/2030"
                                              << "hh:mm:ss dd/MM/yyyy";
}

void TestPresetInput::settingRefused()
{
    QFETCH(QString, setting);
    QFETCH(QString, reason);
    PresetStorage store;
    QString error;
    QVERIFY(!PresetInput::lApplySetting(setting, &store, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    // A refused setting must leave the store as it was, here empty, so that no half-applied value
    // can be saved.
    QVERIFY(store.lKeys().isEmpty());
    QVERIFY(!error.contains(QLatin1String("Hush-42")));
}

// The setting column has three forms: KEY=VALUE replaces an entry, a bare key removes it, and an
// empty string leaves the preset alone. An empty reason means that the preset must be usable.
void TestPresetInput::check_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("reason");

    QTest::newRow("as the window saves it") << QString() << QString();
    // With the minimum at 2 this is a range of exactly one degree, the narrowest allowed; the next
    // row's 2.5 leaves half a degree.
    QTest::newRow("one degree wide") << "maxtemp=3" << QString();
    QTest::newRow("narrower than a degree") << "maxtemp=2.5"
                                            << "narrower than one degree";
    // 2.005 has a third decimal, finer than the hundredths a bound may have.
    QTest::newRow("thousandths") << "mintemp=2.005"
                                 << "hundredths";
    // A whole number, yet refused with the same message as above, which covers both the step and
    // the limits.
    QTest::newRow("minimum below the panel") << "mintemp=-31"
                                             << "hundredths";
    QTest::newRow("no sampling time") << "samplet"
                                      << "sampling time";
    QTest::newRow("no start delay") << "startdl"
                                    << "start delay";
}

void TestPresetInput::check()
{
    QFETCH(QString, setting);
    QFETCH(QString, reason);
    PresetStorage store;
    windowPreset(store);
    if (setting.contains(QLatin1Char('='))) {
        // Written straight into the store, past lApplySetting, so that lCheck itself has to catch
        // the value. The second section call runs to the end and so keeps any further equals
        // signs.
        store.lSetValue(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    } else if (!setting.isEmpty()) {
        // A preset that lacks the key reads as 0, as the window reads it.
        QMap<QString, QString> entries = store.lEntries();
        entries.remove(setting);
        // The row depends on lSetEntries replacing the whole content; a merge would leave the
        // removed key in place.
        store.lSetEntries(entries);
    }
    QString error;
    const bool usable = PresetInput::lCheck(PresetFormat::lFromStore(store), &error);
    QCOMPARE(usable, reason.isEmpty());
    // Every string contains the empty one, so for usable presets this line says nothing and the
    // comparison above decides.
    QVERIFY2(error.contains(reason), qPrintable(error));
}

void TestPresetInput::textNotices()
{
    PresetStorage store;
    windowPreset(store);
    QVERIFY(PresetInput::lTextNotices(PresetFormat::lFromStore(store)).isEmpty());
    store.lSetValue(QStringLiteral("recipient"), QStringLiteral("Müller"));
    const QStringList notices = PresetInput::lTextNotices(PresetFormat::lFromStore(store));
    // Only the recipient was changed, so exactly one notice is due. It quotes the text as it will
    // come out, with "ü" turned into "u".
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().contains(QLatin1String("\"Muller\"")), qPrintable(notices.first()));
}

QTEST_GUILESS_MAIN(TestPresetInput)
#include "tst_presetinput.moc"
