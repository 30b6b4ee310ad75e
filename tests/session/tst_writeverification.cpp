/*
 * Runs a session against a simulated logger and checks three things together: the commands a write
 * puts on the line, the fields its read-back compares, and the outcome and records that result.
 * Most tests connect first and clear the command log afterwards, so the log holds the write alone.
 * A full write takes sixteen commands, and everything from index 16 on is read-back; the tests
 * that slice the log rest on that count. Faults are planted in the simulator's model or its fault
 * settings, which the session cannot see except through the answers. The session, simulator,
 * scripted answers and sample configuration come from the base class and SessionSamples.
 */
#include "SessionTestCase.h"
#include "device/WriteSequence.h"

#include <QSignalSpy>
#include <QtTest>

using namespace SessionSamples;

namespace {
// What a clean write with verification reads back on extended firmware.
const Commands ReadBack
    = { "#", "Gt", "Gs", "Gd", "Gl", "G0", "G1", "G2", "G4", "G3", "Go", "Ga", "Gp", "Gz", "g", "?s3cret" };
}

// A write through the session and its read-back: every field written is
// compared as it was sent, and a logger that keeps an old value is caught.
class TestWriteVerification : public SessionTestCase
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test
    // itself: it fills the table for the slot it is named after, which then runs once for each
    // row.
    void writeThenVerifyClean();
    void setterKeepingItsOldValue_data();
    void setterKeepingItsOldValue();
    void verifyOffSendsTheWriteSequenceAlone();
    void olderFirmwareVerifiesWhatItWrites();
    void textsCleanedBeforeSendingAndComparedAsSent();
    void passwordWithoutOneIsNotCheckable_data();
    void passwordWithoutOneIsNotCheckable();
    void passwordCheckedWhereTheLoggerLockedItself_data();
    void passwordCheckedWhereTheLoggerLockedItself();
    void clockCarriedForwardBySessionClock_data();
    void clockCarriedForwardBySessionClock();
    void heldValuesAsked_data();
    void heldValuesAsked();
    void outdatedDatesSendNothing();
    void clockPastTheLoggersRangeSendsNothing();
    void verifyOnlyCompares();
};

void TestWriteVerification::writeThenVerifyClean()
{
    // Connecting and reading send commands of their own, so the log is cleared after this and
    // before the write; otherwise index 16 would not be where the read-back starts.
    QVERIFY(connectAndRead());
    QSignalSpy progress(session.get(), &LoggerSession::sProgress);
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(wanted());
    QCOMPARE(outcome.result, WriteResult::Verified);
    QVERIFY(outcome.lSucceeded());
    QVERIFY(outcome.verificationRan);
    QCOMPARE(outcome.verification.lMismatches().size(), 0);
    // The order is that of the read-back. One "Gt" yields two checks, minimum and maximum, and "#"
    // yields none, so sixteen commands still give sixteen checks. Barcode comes before shipment
    // type because slot 4 is read before slot 3.
    QCOMPARE(names(outcome.verification.checks),
        QStringList({ "minTemperatureMilli", "maxTemperatureMilli", "samplingTime", "startDelay", "buttonLock",
            "sender", "recipient", "information", "barcode", "shipmentType", "policies", "startDate", "stopDate",
            "timeZoneOffset", "deviceTime", "password" }));
    // The write's sixteen commands, then the read-back.
    const Commands log = withoutClockSeconds(simulator->lCommandLog());
    // An exact slice: one command more or less in the write shifts the boundary and fails here,
    // even if the read-back itself is unchanged.
    QCOMPARE(log.mid(16), ReadBack);
    // The clock goes out third. Its seconds differ from run to run and are stripped, which leaves
    // the bare "u".
    QCOMPARE(log.at(2), QByteArray("u"));
    // The logger keeps the true time and reads it as the zone's wall clock.
    const SimulatedLogger& model = simulator->lModel();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // clockSecs() includes the zone, so the zone is taken off before comparing with the true time.
    // Two seconds either way cover the time the write and its read-back take.
    QVERIFY2(qAbs(model.clockSecs() - model.timeZoneOffset - now) <= 2, qPrintable(QString::number(model.clockSecs())));
    QCOMPARE(model.timeZoneOffset, ZoneOffset);

    // Progress: step of total for each activity, ending at the total.
    QList<int> writeSteps;
    // Both start at 0, so a run that reports no verification progress fails on the total of 15
    // below.
    int verifyTotal = 0;
    int verifyLast = 0;
    // The signal carries the activity, the step and the total, in that order. Other activities are
    // passed over.
    for (const QList<QVariant>& signal : progress) {
        const auto activity = signal.at(0).value<LoggerSession::Activity>();
        if (activity == LoggerSession::Activity::Writing)
            writeSteps.append(signal.at(1).toInt());
        if (activity == LoggerSession::Activity::Verifying) {
            verifyLast = signal.at(1).toInt();
            verifyTotal = signal.at(2).toInt();
        }
    }
    QCOMPARE(writeSteps.first(), 1);
    QCOMPARE(writeSteps.last(), 16);
    // Fifteen steps are the sixteen read-back commands less the leading "#".
    QCOMPARE(verifyTotal, 15);
    QCOMPARE(verifyLast, verifyTotal);
    QCOMPARE(LoggerSession::lDescribe(outcome),
        QStringLiteral("Written and verified: the logger holds every value written."));
}

// Each row names the setters that answer "ok" but store nothing, the fields that must then differ,
// in read-back order, and the wanted and found texts of the first of them.
void TestWriteVerification::setterKeepingItsOldValue_data()
{
    QTest::addColumn<QByteArrayList>("kept");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("wantedFound"); // of the first field

    // Found is what the logger held before the write, here 600 s, against the 1200 s sent.
    QTest::newRow("sampling time") << QByteArrayList { "Ss" } << QStringList { "samplingTime" }
                                   << QStringList { "1200 s", "600 s" };
    // "St" carries both limits and both are kept, yet only the minimum is listed: the maximum sent
    // equals the one the logger already had.
    QTest::newRow("range") << QByteArrayList { "St" } << QStringList { "minTemperatureMilli" }
                           << QStringList { "-20.500 \u00b0C", "-20.000 \u00b0C" };
    QTest::newRow("recipient text") << QByteArrayList { "S1" } << QStringList { "recipient" }
                                    << QStringList { "Clinic 7", "" };
    // Two kept setters give two mismatches. The policies differ in one bit: 0x1103 is 0x0103 plus
    // 0x1000, or 4355 against 259.
    QTest::newRow("policies and the start date")
        << QByteArrayList { "So", "Sa" } << QStringList { "policies", "startDate" }
        << QStringList { "4355 (0x1103)", "259 (0x0103)" };
    // A zone the logger did not take also puts its wall clock an hour off.
    QTest::newRow("zone offset") << QByteArrayList { "Sz" } << QStringList { "timeZoneOffset", "deviceTime" }
                                 << QStringList { "+3600 s", "+0 s" };
    // The clock texts depend on the moment of the run, so the list stays empty and the test just
    // asks that the two differ.
    QTest::newRow("clock") << QByteArrayList { "u" } << QStringList { "deviceTime" } << QStringList();
    // A password cannot be read back, only tried. The check therefore reports how the try went,
    // not the password itself.
    QTest::newRow("password") << QByteArrayList { "!" } << QStringList { "password" }
                              << QStringList { "accepted", "refused" };
}

void TestWriteVerification::setterKeepingItsOldValue()
{
    QFETCH(QByteArrayList, kept);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, wantedFound);
    // An hour off: a clock that kept its value is far from the one sent.
    simulator->lModel().clockOffsetSecs = -3600;
    // An old password that differs from the one written, so that a kept "!" makes the logger
    // refuse the new one.
    simulator->lModel().password = QStringLiteral("old");
    QVERIFY(connectAndRead());
    simulator->lFaults().keptSetters = kept;
    // Attached after connecting, so the records counted below are those of this write.
    QSignalSpy records(session.get(), &LoggerSession::sRecord);

    const auto outcome = session->lWrite(wanted());
    QCOMPARE(outcome.result, WriteResult::Mismatch);
    QVERIFY(!outcome.lSucceeded());
    QCOMPARE(names(outcome.verification.lMismatches()), fields);
    // The comparison above returns from the test when it fails, and each row lists at least one
    // field, so there is a first mismatch to take.
    const WriteVerification::Check first = outcome.verification.lMismatches().first();
    if (!wantedFound.isEmpty()) {
        QCOMPARE(first.wanted, wantedFound.at(0));
        QCOMPARE(first.found, wantedFound.at(1));
    } else {
        QVERIFY(first.wanted != first.found);
    }
    QVERIFY(LoggerSession::lDescribe(outcome).contains(WriteVerification::lName(first.field)));
    // The write itself went through: its record succeeded, the verification's did not.
    QCOMPARE(records.count(), 2);
    QCOMPARE(records.at(0).at(0).value<SessionRecord>().outcome, SessionRecord::Outcome::Succeeded);
    const auto verification = records.at(1).at(0).value<SessionRecord>();
    QCOMPARE(verification.action, SessionRecord::Action::Verify);
    QCOMPARE(verification.outcome, SessionRecord::Outcome::Mismatch);
    int mismatched = 0;
    // The record lists the matching fields too, so the mismatches are counted rather than the
    // checks.
    for (const SessionRecord::FieldCheck& check : verification.checks)
        mismatched += check.matches ? 0 : 1;
    QCOMPARE(mismatched, fields.size());
}

// Compares the session's write with a bare WriteSequence run over the same link. With verification
// off the two must send the same commands, which shows that the session adds none of its own.
void TestWriteVerification::verifyOffSendsTheWriteSequenceAlone()
{
    QVERIFY(connectAndRead());
    // Taken once and used for both runs, so a difference in the log cannot come from a difference
    // in the values.
    const DeviceConfiguration configuration = wanted();
    session->lSetVerifiesWrites(false);
    simulator->lClearCommandLog();
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    const auto outcome = session->lWrite(configuration);
    QCOMPARE(outcome.result, WriteResult::Written);
    QVERIFY(!outcome.verificationRan);
    const Commands bySession = withoutClockSeconds(simulator->lCommandLog());
    QCOMPARE(records.count(), 1);

    simulator->lClearCommandLog();
    // Writes the same values a second time, past the session. The runs happen at different
    // moments, so the clock's seconds are stripped from both logs before they are compared.
    WriteSequence alone(*link, configuration);
    QCOMPARE(alone.lRun().result, WriteSequence::Result::Written);
    QCOMPARE(bySession, withoutClockSeconds(simulator->lCommandLog()));
    QCOMPARE(bySession.size(), 16);
}

// Older firmware keeps no policies, dates, zone or password: none is
// written, so none is compared; its clock holds the zone itself.
void TestWriteVerification::olderFirmwareVerifiesWhatItWrites()
{
    // Set before connecting, so the session deals with an older logger from its first command.
    simulator->lModel().firmwareVersion = QStringLiteral("1.1.5");
    QVERIFY(connectAndRead());
    DeviceConfiguration configuration = wanted();
    // There is no zone setter to send here, so the time given is already the wall clock in the
    // zone.
    configuration.deviceTime = session->lWallClockNow(ZoneOffset);
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(configuration);
    QCOMPARE(outcome.result, WriteResult::Verified);
    QCOMPARE(names(outcome.verification.checks),
        QStringList({ "minTemperatureMilli", "maxTemperatureMilli", "samplingTime", "startDelay", "buttonLock",
            "sender", "recipient", "information", "barcode", "shipmentType", "deviceTime" }));
    // Eleven commands are the usual sixteen less policies, two dates, zone and password. The
    // read-back has no "#" and no password try; its ten queries give the eleven checks above
    // because "Gt" counts twice.
    QCOMPARE(withoutClockSeconds(simulator->lCommandLog()).mid(11),
        Commands({ "Gt", "Gs", "Gd", "Gl", "G0", "G1", "G2", "G4", "G3", "g" }));
}

void TestWriteVerification::textsCleanedBeforeSendingAndComparedAsSent()
{
    QVERIFY(connectAndRead());
    DeviceConfiguration configuration = wanted();
    // "Æ" becomes two letters, so the text grows to 61 and more before it is cut to 60. Just the
    // "A" survives, which shows that the replacement comes before the cut.
    const QString longInfo = QString(59, QLatin1Char('i')) + QStringLiteral("Æ and more");
    configuration.reportTexts = QStringList { "Müller Straße", "Œuvre", longInfo, "Sea", "ÅB-1234567890" };
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(configuration);
    QCOMPARE(outcome.result, WriteResult::Verified);
    const Commands log = simulator->lCommandLog();
    // The padding fills the whole command to 60 bytes, the two of "S0" included. The log is
    // searched for an entry equal to this, not for one that contains it.
    QVERIFY(log.contains(QByteArray("S0Muller Strase").leftJustified(60, ' ')));
    QVERIFY(log.contains(QByteArray("S1OEuvre").leftJustified(60, ' ')));
    QVERIFY(log.contains("S2" + QByteArray(59, 'i') + "A"));
    // The barcode is cut to ten characters: "ÅB-1234567890" becomes "AB-1234567".
    QVERIFY(log.contains("S4AB-1234567"));
    // The outcome keeps the cleaned text without its padding. Comparing the read-back with the
    // text as typed would report a mismatch after each replaced letter.
    QCOMPARE(outcome.sent.lReportText(DeviceConfiguration::SenderSlot), QStringLiteral("Muller Strase"));
    for (const WriteVerification::Check& check : outcome.verification.checks) {
        if (check.field == WriteVerification::Field::InformationText)
            QCOMPARE(check.found, QString(59, QLatin1Char('i')) + QStringLiteral("A"));
    }
}

// The two rows expect the same result: however the logger answers an empty "?", the outcome must
// not depend on it.
void TestWriteVerification::passwordWithoutOneIsNotCheckable_data()
{
    QTest::addColumn<bool>("refusesEmptyProbe");
    QTest::newRow("the logger answers the empty probe ok") << false;
    QTest::newRow("the logger refuses the empty probe") << true;
}

// Only a wrong password has a defined answer to "?". With no password
// written, what the logger says to "?" alone proves nothing: the password is
// not checked, neither a match nor a mismatch, and the other fields decide.
void TestWriteVerification::passwordWithoutOneIsNotCheckable()
{
    QFETCH(bool, refusesEmptyProbe);
    simulator->lFaults().refusesEmptyUnlock = refusesEmptyProbe;
    QVERIFY(connectAndRead());
    DeviceConfiguration configuration = wanted();
    configuration.password.clear();
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    simulator->lClearCommandLog();

    const auto outcome = session->lWrite(configuration);
    QCOMPARE(outcome.result, WriteResult::Verified);
    // The read-back must not try a password at all, not even an empty one.
    const Commands readBack = simulator->lCommandLog().mid(16);
    for (const QByteArray& command : readBack)
        QVERIFY2(!command.startsWith('?'), command.constData());
    const QVector<WriteVerification::Check> unchecked = outcome.verification.lUnchecked();
    QCOMPARE(names(unchecked), QStringList { "password" });
    // An unchecked field has matches false as well, so code that counts mismatches must look at
    // whether the field was checked first.
    QVERIFY(!unchecked.first().matches);
    QCOMPARE(outcome.verification.lCheckedCount(), outcome.verification.checks.size() - 1);
    QVERIFY(LoggerSession::lDescribe(outcome).contains(QLatin1String("not checkable by read-back: Password")));

    QCOMPARE(records.count(), 2);
    const auto verification = records.at(1).at(0).value<SessionRecord>();
    QCOMPARE(verification.outcome, SessionRecord::Outcome::Succeeded);
    QCOMPARE(verification.checks.last().field, QStringLiteral("password"));
    QVERIFY(!verification.checks.last().checked);

    // A mismatch elsewhere is still one, and the password still none.
    simulator->lFaults().keptSetters = { "Ss" };
    // A new value is needed. The first write stored 1200 s, so sending 1200 again with a kept "Ss"
    // would match; 1800 does not.
    configuration.samplingTime = 1800;
    const auto kept = session->lWrite(configuration);
    QCOMPARE(kept.result, WriteResult::Mismatch);
    QCOMPARE(names(kept.verification.lMismatches()), QStringList { "samplingTime" });
}

void TestWriteVerification::passwordCheckedWhereTheLoggerLockedItself_data()
{
    QTest::addColumn<bool>("passwordKept");
    QTest::newRow("new password accepted") << false;
    QTest::newRow("logger kept the old password") << true;
}

// A logger that locks itself again (as it does when unplugged) answers only
// its unlock: the password written is the one that must open it.
void TestWriteVerification::passwordCheckedWhereTheLoggerLockedItself()
{
    QFETCH(bool, passwordKept);
    SimulatedLogger& model = simulator->lModel();
    model.password = QStringLiteral("old");
    model.locked = true;
    // The logger starts out locked, so connecting needs the old password, supplied here as the
    // user's answer.
    answers.passwords = QStringList { QStringLiteral("old") };
    QVERIFY(connectAndRead());
    if (passwordKept)
        simulator->lFaults().keptSetters = { "!" };
    // Connected after the first unlock, so that only the read-back's "#" finds the logger locked.
    // The signal comes before the answer, so the same "#" already reports the lock.
    connect(simulator.get(), &LoggerSimulator::sCommandReceived, this, [&model](const QByteArray& command) {
        if (command == "#")
            model.locked = true;
    });
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(wanted());
    const Commands readBack = withoutClockSeconds(simulator->lCommandLog()).mid(16);
    // The unlock has to come straight after "#", since a locked logger refuses most of the queries
    // that follow.
    QCOMPARE(readBack.mid(0, 2), Commands({ "#", "?s3cret" }));
    if (!passwordKept) {
        QCOMPARE(outcome.result, WriteResult::Verified);
        // The unlock already proved the password, so it is not tried again at the end.
        QVERIFY(!readBack.mid(2).contains("?s3cret"));
        return;
    }
    QCOMPARE(outcome.result, WriteResult::Mismatch);
    QVERIFY(outcome.verification.lockedOut);
    // Once the new password is refused, reading stops after two commands. The fields that could
    // not be read are not reported as mismatches; the password alone is.
    QCOMPARE(readBack.size(), 2);
    QCOMPARE(names(outcome.verification.lMismatches()), QStringList { "password" });
}

void TestWriteVerification::clockCarriedForwardBySessionClock_data()
{
    QTest::addColumn<bool>("loggerClockAlong");
    QTest::addColumn<bool>("matches");
    QTest::newRow("five seconds pass for both") << true << true;
    QTest::newRow("five seconds pass, the logger's clock stands") << false << false;
}

// Time that only has to pass is the session's clock, not a wait: after the
// clock was sent, the session's clock moves five seconds on.
void TestWriteVerification::clockCarriedForwardBySessionClock()
{
    QFETCH(bool, loggerClockAlong);
    qint64 jumpMs = 0;
    // The session takes its time from here. Raising jumpMs moves its clock on at once, without the
    // test waiting.
    session->lSetClock([&jumpMs]() { return QDateTime::currentMSecsSinceEpoch() + jumpMs; });
    QVERIFY(connectAndRead());
    connect(simulator.get(), &LoggerSimulator::sCommandReceived, this, [&](const QByteArray& command) {
        // "Ss" serves as the moment to jump because it follows the clock in the write. It is sent
        // once, so the logger's clock moves by five seconds and not more.
        if (!command.startsWith("Ss"))
            return;
        jumpMs = 5000;
        if (loggerClockAlong)
            simulator->lModel().clockOffsetSecs += 5;
    });
    const auto outcome = session->lWrite(wanted());
    bool clockChecked = false;
    // The value expected is the clock sent plus the time passed on the session's clock. A logger
    // that stood still is five seconds behind that, which must count as a mismatch.
    for (const WriteVerification::Check& check : outcome.verification.checks) {
        if (check.field == WriteVerification::Field::Clock) {
            clockChecked = true;
            QTEST(check.matches, "matches");
        }
    }
    // Without this, a verification that left the clock out would pass unnoticed.
    QVERIFY(clockChecked);
}

void TestWriteVerification::heldValuesAsked_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<WriteResult>("result");
    QTest::newRow("kept") << false << WriteResult::NotSent;
    QTest::newRow("replaced") << true << WriteResult::Verified;
}

void TestWriteVerification::heldValuesAsked()
{
    QFETCH(bool, replace);
    // 90 s is no whole number of minutes, so the session holds it as a value the panel cannot show
    // exactly. It is set before connecting because the session learns it by reading.
    simulator->lModel().samplingTime = 90;
    QVERIFY(connectAndRead());
    QCOMPARE(session->lHeldValues().size(), 1);
    answers.replaceHeldValues = replace;
    DeviceConfiguration configuration = wanted();
    // What the panel shows for 90 s: one minute.
    configuration.samplingTime = 60;
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(configuration);
    QTEST(outcome.result, "result");
    QCOMPARE(answers.asked, QList<Question> { Question::ReplaceHeldValues });
    // Declined means that nothing went out, not that a part of the write was left out.
    QCOMPARE(simulator->lCommandLog().isEmpty(), !replace);
    if (!replace) {
        QCOMPARE(outcome.refusal, LoggerSession::WriteOutcome::Refusal::HeldValuesKept);
        // Another value is no replacement of the held one: no question.
        configuration.samplingTime = 120;
        // The count stays at the one question asked before.
        QCOMPARE(session->lWrite(configuration).result, WriteResult::Verified);
        QCOMPARE(answers.asked.size(), 1);
    } else {
        QVERIFY(session->lHeldValues().isEmpty());
    }
}

void TestWriteVerification::outdatedDatesSendNothing()
{
    QVERIFY(connectAndRead());
    DeviceConfiguration configuration = wanted();
    // With the stop date off, the verdict can come from the start date alone.
    configuration.stopEnabled = false;
    // Five minutes ahead in the logger's zone is still in the future, but too near to be accepted.
    configuration.startDate = session->lWallClockNow(ZoneOffset).addSecs(5 * 60);
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(configuration);
    QCOMPARE(outcome.result, WriteResult::NotSent);
    QCOMPARE(outcome.refusal, LoggerSession::WriteOutcome::Refusal::DatesInvalid);
    QCOMPARE(outcome.dates, ScheduleValidator::Verdict::StartTooSoon);
    QCOMPARE(simulator->lCommandLog(), Commands());
}

// The logger's clock is signed 32-bit seconds: a reference after 2038-01-19
// could never be written, so not even the range goes out.
void TestWriteVerification::clockPastTheLoggersRangeSendsNothing()
{
    QVERIFY(connectAndRead());
    DeviceConfiguration configuration = wanted();
    // Both dates are off so that the clock is what gets the write refused, not the schedule.
    configuration.startEnabled = false;
    configuration.stopEnabled = false;
    // Signed 32-bit seconds end at 03:14:07 UTC that day, so 04:00 UTC is 45 minutes and 53
    // seconds too late. The zone is added because the configuration holds wall-clock time.
    configuration.deviceTime = QDateTime(QDate(2038, 1, 19), QTime(4, 0), Qt::UTC).addSecs(ZoneOffset);
    simulator->lClearCommandLog();
    const auto outcome = session->lWrite(configuration);
    QCOMPARE(outcome.result, WriteResult::NotSent);
    QCOMPARE(outcome.refusal, LoggerSession::WriteOutcome::Refusal::ClockBeyondLogger);
    QCOMPARE(simulator->lCommandLog(), Commands());
    QVERIFY(LoggerSession::lDescribe(outcome).contains(QLatin1String("2038-01-19")));
    // Without the clock the same configuration goes out.
    configuration.sendClock = false;
    QCOMPARE(session->lWrite(configuration).result, WriteResult::Verified);
}

void TestWriteVerification::verifyOnlyCompares()
{
    QVERIFY(connectAndRead());
    DeviceConfiguration configuration = wanted();
    // Puts the values into the logger first, so the verification below has something to match.
    QCOMPARE(session->lWrite(configuration).result, WriteResult::Verified);
    QSignalSpy records(session.get(), &LoggerSession::sRecord);
    simulator->lClearCommandLog();
    const auto same = session->lVerify(configuration);
    QCOMPARE(same.result, WriteVerification::Result::Matches);
    // Nothing is written, and no clock was sent to compare with.
    for (const QByteArray& command : simulator->lCommandLog())
        QVERIFY2(!command.startsWith('S') && !command.startsWith('u') && !command.startsWith('!'), command);
    // A clock can be compared with one just sent, carried forward; a verification on its own has
    // none, so the field is left out.
    QVERIFY(!names(same.checks).contains(QStringLiteral("deviceTime")));
    QCOMPARE(records.count(), 1);
    QCOMPARE(records.first().first().value<SessionRecord>().action, SessionRecord::Action::Verify);

    // Changed in the configuration but not written, so the logger still holds the earlier delay
    // and this field alone differs.
    configuration.startDelay = 1800;
    const auto other = session->lVerify(configuration);
    QCOMPARE(other.result, WriteVerification::Result::Mismatch);
    QCOMPARE(names(other.lMismatches()), QStringList { "startDelay" });
}

// Supplies a main() without a GUI. The .moc include after it is needed because the class with
// Q_OBJECT is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestWriteVerification)
#include "tst_writeverification.moc"
