#include "LoggerWindow.h"
#include "WorkflowTexts.h"
#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"
#include "time/TimeManager.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace WorkflowTexts;

namespace {
const QString DisplayFormat = QStringLiteral("hh:mm:ss dd/MMM/yyyy");
const QString PoolFetching = QStringLiteral("Fetching time and date from server pool...");
const QString Applied = QStringLiteral("Updating time and date settings.");
const QString OlderFirmware = QStringLiteral("1.1.5");
const QString ExtendedFirmware = QStringLiteral("1.2.0");
constexpr int Hour = 3600;
constexpr int ThreeDays = 3 * 24 * Hour;
// The servers' clocks stand still at the time they were given, so an answer
// lags the computer's clock by the time the window took to ask (seconds on a
// loaded machine or under the sanitizers). Far below the hours a test tells apart.
constexpr int ServerClockSlackSecs = 60;
// A silent server is given up ten seconds after the query started.
constexpr int QueryTimeoutMs = 20000;
// The timings of a query that is to fail: a silent server is given up sooner,
// and the loopback servers that do answer are asked often enough to be heard.
constexpr int FailingRequestIntervalMs = 200;
constexpr int FailingQueryTimeoutMs = 2500;

QString fetching(const QString& host)
{
    return QStringLiteral("Fetching time and date from %1...").arg(host);
}

QString fetched(const QString& source)
{
    return QStringLiteral("Successfully fetched time and date from %1.").arg(source);
}

QString notFetched(const QString& source)
{
    return QStringLiteral("Unable to fetch date and time from %1. Check your connections or try another server.")
        .arg(source);
}

QString disagreed(const QString& source)
{
    return QStringLiteral("Unable to fetch date and time from %1. The time servers disagree.").arg(source);
}

// The seconds between a shown device clock and the given moment.
qint64 shownClockDistance(const QLabel* label, const QDateTime& expected)
{
    QDateTime shown = QDateTime::fromString(label->text(), DisplayFormat);
    shown.setTimeSpec(Qt::UTC);
    if (!shown.isValid())
        return std::numeric_limits<qint64>::max();
    return qAbs(shown.secsTo(expected));
}

void clickButton(QWidget* dialog, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox*>()->button(which)->click();
}
}

// The main window's time part against loopback time servers and the
// simulated logger: the queries the settings start, what the status bar says,
// the zone shown, the time zone editor with its disclaimer, and what a write
// sends after a zone was chosen.
class TestMainWindowTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void queryStartedBySettings_data();
    void queryStartedBySettings();
    void poolThenSingleServerQueries();
    void timeoutChangesNothingElse_data();
    void timeoutChangesNothingElse();
    void answerRechecksTheLogger_data();
    void answerRechecksTheLogger();
    void answerWithoutLogger();
    void zoneByStoredOffsetWithTimeConfigurationDisabled();

    void editorChoiceOnOlderFirmware_data();
    void editorChoiceOnOlderFirmware();
    void editorDeclined_data();
    void editorDeclined();
    void datesOfAnotherZone_data();
    void datesOfAnotherZone();
    void writeAfterChoosingZone_data();
    void writeAfterChoosingZone();
    void clockSentOnlyByAServersAnswer_data();
    void clockSentOnlyByAServersAnswer();

private:
    template <typename T> T* widget(const char* name) const { return fixture->lWidget<T>(name); }
    QSharedPointer<TimeManager> timeManager() const { return fixture->lWindow().lTimeManager(); }
    AdvancedOptionsDialog* advanced() const { return fixture->lWindow().findChild<AdvancedOptionsDialog*>(); }
    // Shows the window with loopback servers whose clocks run this far ahead of the computer's.
    bool showWithServers(int serverAheadSecs);
    void setServersAhead(int seconds);
    // Time configuration on, one server, and its answer in.
    bool fetchFromServer(int index = 0);
    QStringList statuses() const;
    // Titles of the modal widgets answered since the settings were last accepted.
    QStringList titlesAfterSettings() const;
    // Opens the editor and answers it: the disclaimer first on older firmware,
    // then the zone, then the confirmation; and the warning about automatic dates when one comes.
    bool chooseZone(const QString& zone, bool disclaimer, bool datesWarning = false);
    // The zone shown on the zone row, or "hidden".
    QString zoneRow() const;

    std::unique_ptr<LoggerWindow> fixture;
    std::unique_ptr<QSignalSpy> statusSpy;
};

void TestMainWindowTime::initTestCase()
{
    Q_INIT_RESOURCE(resources);
}

void TestMainWindowTime::init()
{
    fixture = std::make_unique<LoggerWindow>();
    QVERIFY2(fixture->lIsReady(), qPrintable(fixture->lError()));
}

void TestMainWindowTime::cleanup()
{
    const QList<ModalAnswerer::Seen> unexpected = fixture->lUnexpectedBoxes();
    statusSpy.reset();
    fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).title + QLatin1Char(' ') + unexpected.value(0).text));
}

bool TestMainWindowTime::showWithServers(int serverAheadSecs)
{
    fixture->lShow();
    statusSpy = std::make_unique<QSignalSpy>(fixture->lWindow().statusBar(), &QStatusBar::messageChanged);
    if (!fixture->lOfferTimeServers())
        return false;
    setServersAhead(serverAheadSecs);
    // Time configuration is off at start: nothing was asked yet.
    return !timeManager()->lIsQuerying() && statuses().isEmpty();
}

void TestMainWindowTime::setServersAhead(int seconds)
{
    for (SntpResponder* server : fixture->lTimeServers())
        server->setServerTime(QDateTime::currentDateTimeUtc().addSecs(seconds));
}

bool TestMainWindowTime::fetchFromServer(int index)
{
    return fixture->lAcceptTimeSettings(true, false, index)
        && QTest::qWaitFor([this] { return timeManager()->lIsQuerySuccessful(); }, QueryTimeoutMs);
}

QStringList TestMainWindowTime::statuses() const
{
    QStringList messages;
    for (const QList<QVariant>& signal : *statusSpy) {
        if (!signal.first().toString().isEmpty())
            messages.append(signal.first().toString());
    }
    return messages;
}

QStringList TestMainWindowTime::titlesAfterSettings() const
{
    const QStringList titles = fixture->lBoxTitles();
    return titles.mid(titles.lastIndexOf(QStringLiteral("Settings")) + 1);
}

bool TestMainWindowTime::chooseZone(const QString& zone, bool disclaimer, bool datesWarning)
{
    ModalAnswerer& answerer = fixture->lAnswerer();
    if (disclaimer)
        answerer.lHandle([](QWidget* dialog) { clickButton(dialog, QDialogButtonBox::Ok); });
    answerer.lHandle("TimeZoneDialog", [zone](QWidget* dialog) {
        dialog->findChild<QComboBox*>(QStringLiteral("comboTimezone"))->setCurrentText(zone);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    answerer.lPress(QMessageBox::Ok);
    if (datesWarning)
        answerer.lPress(QMessageBox::Ok);
    widget<QToolButton>("buttonToolTimeZone")->click();
    return QTest::qWaitFor([&answerer] { return answerer.lAllAnswered(); });
}

QString TestMainWindowTime::zoneRow() const
{
    const bool shown = widget<QLabel>("labelTimeZone")->isVisible();
    if (shown != widget<QLabel>("labelTimeZoneStatic")->isVisible())
        return QStringLiteral("caption and zone disagree");
    return shown ? widget<QLabel>("labelTimeZone")->text() : QStringLiteral("hidden");
}

void TestMainWindowTime::queryStartedBySettings_data()
{
    QTest::addColumn<bool>("pool");
    QTest::addColumn<int>("server");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<int>>("asked");
    QTest::addColumn<bool>("againQueries");

    // The first entry's label is no part of its host name.
    QTest::newRow("server pool") << true << 0 << PoolFetching << "server pool" << QList<int> { 0, 1, 2, 3, 4, 5, 6 }
                                 << true;
    QTest::newRow("single server") << false << 2 << fetching("127.0.0.3") << "127.0.0.3" << QList<int> { 2 } << false;
}

void TestMainWindowTime::queryStartedBySettings()
{
    QFETCH(bool, pool);
    QFETCH(int, server);
    QFETCH(QString, started);
    QFETCH(QString, source);
    QFETCH(QList<int>, asked);
    QFETCH(bool, againQueries);
    QVERIFY(showWithServers(2 * Hour));

    QVERIFY(fixture->lAcceptTimeSettings(true, pool, server));
    QCOMPARE(statuses().value(0), started);
    QTRY_COMPARE_WITH_TIMEOUT(statuses(), QStringList({ started, fetched(source) }), QueryTimeoutMs);
    QCOMPARE(timeManager()->lIsPoolMode(), pool);
    const qint64 ahead = QDateTime::currentDateTimeUtc().secsTo(timeManager()->lReferenceTime());
    QVERIFY2(qAbs(ahead - 2 * Hour) <= ServerClockSlackSecs, qPrintable(QString::number(ahead)));
    // The pool is decided at its quorum: the last requests may still be on
    // their way to the servers that were not needed for it.
    for (const int i : asked)
        QTRY_VERIFY_WITH_TIMEOUT(fixture->lTimeServers().at(i)->requestCount() > 0, QueryTimeoutMs);
    for (int i = 0; i < fixture->lTimeServers().size(); ++i)
        QCOMPARE(fixture->lTimeServers().at(i)->requestCount() > 0, asked.contains(i));

    // The same settings again: the pool is asked anew, the same single server is not.
    QVERIFY(fixture->lAcceptTimeSettings(true, pool, server));
    QCOMPARE(timeManager()->lIsQuerying(), againQueries);
    QCOMPARE(statuses().value(2), againQueries ? started : QString());
}

// After a pool query the manager names no server, so any single server is new.
void TestMainWindowTime::poolThenSingleServerQueries()
{
    QVERIFY(showWithServers(0));
    QVERIFY(fixture->lAcceptTimeSettings(true, true));
    QTRY_VERIFY_WITH_TIMEOUT(timeManager()->lIsQuerySuccessful(), QueryTimeoutMs);

    QVERIFY(fixture->lAcceptTimeSettings(true, false, 0));
    QTRY_COMPARE_WITH_TIMEOUT(
        statuses().mid(2), QStringList({ fetching("127.0.0.1"), fetched("127.0.0.1") }), QueryTimeoutMs);
    QVERIFY(!timeManager()->lIsPoolMode());
}

void TestMainWindowTime::timeoutChangesNothingElse_data()
{
    QTest::addColumn<bool>("pool");
    QTest::addColumn<QString>("source");
    // The servers answer, but no majority of them agrees.
    QTest::addColumn<bool>("disagree");

    QTest::newRow("single server") << false << "127.0.0.4" << false;
    QTest::newRow("server pool") << true << "server pool" << false;
    QTest::newRow("server pool that disagrees") << true << "server pool" << true;
}

void TestMainWindowTime::timeoutChangesNothingElse()
{
    QFETCH(bool, pool);
    QFETCH(QString, source);
    QFETCH(bool, disagree);
    fixture->lModel().timeZoneOffset = Hour;
    fixture->lModel().clockOffsetSecs = Hour;
    QVERIFY(showWithServers(2 * Hour));
    QVERIFY(fetchFromServer(1));
    QVERIFY(fixture->lConnect());
    QCOMPARE(zoneRow(), QStringLiteral("GMT+1:00"));
    auto* editorButton = widget<QToolButton>("buttonToolTimeZone");
    QVERIFY(editorButton->isVisible() && editorButton->isEnabled());

    // In pairs five hours apart, the last one alone: no majority of them agrees.
    timeManager()->lSetQueryTimings(FailingRequestIntervalMs, FailingQueryTimeoutMs);
    const QList<SntpResponder*> servers = fixture->lTimeServers();
    for (int i = 0; i < servers.size(); ++i) {
        if (disagree)
            servers.at(i)->setServerTime(QDateTime::currentDateTimeUtc().addSecs((i / 2) * 5 * Hour));
        else
            servers.at(i)->setSilent(true);
    }
    QVERIFY(fixture->lAcceptTimeSettings(true, pool, 3));
    QTRY_COMPARE_WITH_TIMEOUT(statuses().last(), disagree ? disagreed(source) : notFetched(source), QueryTimeoutMs);

    // The reference carries on from the last answer, not from the computer's clock.
    const qint64 ahead = QDateTime::currentDateTimeUtc().secsTo(timeManager()->lReferenceTime());
    QVERIFY2(qAbs(ahead - 2 * Hour) <= ServerClockSlackSecs, qPrintable(QString::number(ahead)));
    QCOMPARE(zoneRow(), QStringLiteral("GMT+1:00"));
    QVERIFY(editorButton->isVisible() && editorButton->isEnabled());
    QVERIFY(fixture->lWindow().lDeviceLink()->lIsConnected());

    if (!pool) {
        // The server that did not answer is not asked again.
        const int before = statuses().size();
        QVERIFY(fixture->lAcceptTimeSettings(true, false, 3));
        QVERIFY(!timeManager()->lIsQuerying());
        QCOMPARE(statuses().size(), before);
    }
}

void TestMainWindowTime::answerRechecksTheLogger_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("multiuse");
    QTest::addColumn<int>("loggerAhead");
    QTest::addColumn<int>("serverAhead");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("recording");

    // Plausible against the computer's clock when read, not against the servers'.
    QTest::newRow("single-use logger three days behind is refused")
        << ExtendedFirmware << false << 0 << ThreeDays << true << QString() << false;
    QTest::newRow("multiuse logger three days behind stays")
        << OlderFirmware << true << 0 << ThreeDays << false << "hidden" << false;
    QTest::newRow("logger an hour ahead shows its zone")
        << OlderFirmware << false << 2 * Hour << Hour << false << "GMT+1:00" << false;
    // It is shown, not configured: the editor stays closed to it.
    QTest::newRow("recording logger shows its zone, not the editor")
        << OlderFirmware << false << 2 * Hour << Hour << false << "GMT+1:00" << true;
}

void TestMainWindowTime::answerRechecksTheLogger()
{
    QFETCH(QString, firmware);
    QFETCH(bool, multiuse);
    QFETCH(int, loggerAhead);
    QFETCH(int, serverAhead);
    QFETCH(bool, refused);
    QFETCH(QString, zone);
    QFETCH(bool, recording);
    fixture->lModel().firmwareVersion = firmware;
    fixture->lModel().multiuse = multiuse;
    if (recording)
        fixture->lModel().state = SimulatedLogger::kStateRecording;
    fixture->lModel().clockOffsetSecs = loggerAhead;
    QVERIFY(showWithServers(serverAhead));
    QVERIFY(fixture->lConnect());

    QVERIFY(fixture->lAcceptTimeSettings(true, false, 0));
    // The answer comes in later, in the loop below.
    if (refused)
        fixture->lAnswerer().lPress(QMessageBox::Ok);
    QTRY_VERIFY_WITH_TIMEOUT(statuses().contains(fetched("127.0.0.1")), QueryTimeoutMs);
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());

    QCOMPARE(fixture->lWindow().lDeviceLink()->lIsConnected(), !refused);
    if (refused) {
        QCOMPARE(fixture->lBoxTexts().last(), InvalidDevice);
        QVERIFY(statuses().contains(QStringLiteral("Invalid device detected.")));
        QVERIFY(!widget<QPushButton>("buttonWrite")->isEnabled());
        return;
    }
    QCOMPARE(zoneRow(), zone);
    QVERIFY(widget<QToolButton>("buttonToolTimeZone")->isVisible());
    QCOMPARE(widget<QToolButton>("buttonToolTimeZone")->isEnabled(), !recording);
}

// Without a usable logger an answer is news on the status bar and nothing else.
void TestMainWindowTime::answerWithoutLogger()
{
    fixture->lModel().firmwareVersion = OlderFirmware;
    fixture->lModel().clockOffsetSecs = Hour;
    QVERIFY(showWithServers(0));
    auto* editorButton = widget<QToolButton>("buttonToolTimeZone");
    QVERIFY(fetchFromServer());
    QCOMPARE(statuses().last(), fetched("127.0.0.1"));
    QVERIFY(!editorButton->isVisible());
    QVERIFY(!editorButton->isEnabled());
    QCOMPARE(zoneRow(), QStringLiteral("hidden"));

    QVERIFY(fixture->lConnect());
    QCOMPARE(zoneRow(), QStringLiteral("GMT+1:00"));
    QVERIFY(editorButton->isVisible() && editorButton->isEnabled());

    // Disconnected, the settings applied again bring back neither the row nor the button.
    fixture->lClick("buttonConnect");
    QVERIFY(!fixture->lWindow().lDeviceLink()->lIsConnected());
    QVERIFY(fixture->lAcceptTimeSettings(true, false, 0));
    QCOMPARE(zoneRow(), QStringLiteral("hidden"));
    QVERIFY(!editorButton->isVisible());
    QVERIFY(!editorButton->isEnabled());
}

void TestMainWindowTime::zoneByStoredOffsetWithTimeConfigurationDisabled()
{
    fixture->lModel().timeZoneOffset = 19800;
    fixture->lModel().clockOffsetSecs = 19800;
    fixture->lShow();
    QVERIFY(fixture->lConnect());
    QCOMPARE(zoneRow(), QStringLiteral("GMT+5:30"));
    QVERIFY(!widget<QToolButton>("buttonToolTimeZone")->isEnabled());
}

void TestMainWindowTime::editorChoiceOnOlderFirmware_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("information");

    QTest::newRow("GMT+1:00 says so in the report")
        << "GMT+1:00" << Hour << "ALL DATES/TIMES ARE GMT+1:00. IGNORE GMT REMARK BELOW.";
    QTest::newRow("GMT leaves the report text") << "GMT" << 0 << "Keep cold";
}

void TestMainWindowTime::editorChoiceOnOlderFirmware()
{
    QFETCH(QString, zone);
    QFETCH(int, offset);
    QFETCH(QString, information);
    fixture->lModel().firmwareVersion = OlderFirmware;
    fixture->lModel().texts[2] = QStringLiteral("Keep cold");
    // The logger runs four hours ahead: neither choice is the zone it is in.
    fixture->lModel().clockOffsetSecs = 4 * Hour;
    QVERIFY(showWithServers(0));
    QVERIFY(fetchFromServer());
    QVERIFY(fixture->lConnect());
    QString disclaimer;
    fixture->lAnswerer().lHandle([&disclaimer](QWidget* dialog) {
        disclaimer = dialog->findChild<QTextEdit*>()->toPlainText();
        clickButton(dialog, QDialogButtonBox::Ok);
    });

    QVERIFY(chooseZone(zone, false));
    QCOMPARE(titlesAfterSettings(), QStringList({ "Disclaimer", "Time Zone Editor", "Attention" }));
    QVERIFY2(disclaimer.contains(QStringLiteral("firmware 1.1.5 and below")), qPrintable(disclaimer));
    QCOMPARE(widget<QLineEdit>("lineInfo")->text(), information);
    auto* clock = widget<QLabel>("labelDateTime");
    QCOMPARE(clock->styleSheet(), QStringLiteral("font: bold"));
    QVERIFY2(
        shownClockDistance(clock, timeManager()->lReferenceTime().addSecs(offset)) <= 2, qPrintable(clock->text()));
    const QString shown = clock->text();
    QTRY_VERIFY(clock->text() != shown);
    QCOMPARE(zoneRow(), zone);
    QCOMPARE(statuses().last(), Applied);
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase + QLatin1Char('*'));
}

void TestMainWindowTime::editorDeclined_data()
{
    QTest::addColumn<bool>("disclaimerAccepted");
    QTest::addColumn<QStringList>("seen");

    QTest::newRow("disclaimer cancelled") << false << QStringList { "Disclaimer" };
    QTest::newRow("editor cancelled") << true << QStringList { "Disclaimer", "Time Zone Editor" };
}

void TestMainWindowTime::editorDeclined()
{
    QFETCH(bool, disclaimerAccepted);
    QFETCH(QStringList, seen);
    fixture->lModel().firmwareVersion = OlderFirmware;
    fixture->lModel().texts[2] = QStringLiteral("Keep cold");
    QVERIFY(showWithServers(0));
    QVERIFY(fetchFromServer());
    QVERIFY(fixture->lConnect());
    const QString status = fixture->lStatus();

    fixture->lAnswerer().lHandle([disclaimerAccepted](QWidget* dialog) {
        clickButton(dialog, disclaimerAccepted ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    });
    if (disclaimerAccepted) {
        fixture->lAnswerer().lHandle("TimeZoneDialog", [](QWidget* dialog) {
            dialog->findChild<QComboBox*>(QStringLiteral("comboTimezone"))->setCurrentText(QStringLiteral("GMT+3:00"));
            clickButton(dialog, QDialogButtonBox::Cancel);
        });
    }
    widget<QToolButton>("buttonToolTimeZone")->click();
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());

    QCOMPARE(titlesAfterSettings(), seen);
    QCOMPARE(widget<QLineEdit>("lineInfo")->text(), QStringLiteral("Keep cold"));
    QCOMPARE(widget<QLabel>("labelDateTime")->styleSheet(), QString());
    // Still the logger's own clock, not one put in the zone that was looked at.
    QVERIFY(shownClockDistance(widget<QLabel>("labelDateTime"), QDateTime::currentDateTimeUtc()) <= 2);
    QCOMPARE(fixture->lStatus(), status);
    QCOMPARE(fixture->lWindow().windowTitle(), TitleBase);
}

void TestMainWindowTime::datesOfAnotherZone_data()
{
    QTest::addColumn<bool>("startDate");
    QTest::addColumn<bool>("stopDate");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("warned");

    QTest::newRow("START date, another zone") << true << false << "GMT+1:00" << true;
    QTest::newRow("STOP date, another zone") << false << true << "GMT-3:30" << true;
    QTest::newRow("dates, the same zone") << true << true << "GMT" << false;
    QTest::newRow("no dates, another zone") << false << false << "GMT+1:00" << false;
}

void TestMainWindowTime::datesOfAnotherZone()
{
    QFETCH(bool, startDate);
    QFETCH(bool, stopDate);
    QFETCH(QString, zone);
    QFETCH(bool, warned);
    QVERIFY(showWithServers(0));
    QVERIFY(fetchFromServer());
    QVERIFY(fixture->lConnect());
    const QDateTime later = QDateTime::currentDateTimeUtc().addDays(3);
    advanced()->lSetStartDate(startDate, later);
    advanced()->lSetStopDate(stopDate, later.addDays(1));
    QCOMPARE(advanced()->lZoneName(), QStringLiteral("GMT"));

    QVERIFY(chooseZone(zone, false, warned));
    QStringList titles = { "Time Zone Editor", "Attention" };
    if (warned)
        titles += "Changing Time Zone setting";
    QCOMPARE(titlesAfterSettings(), titles);
    if (warned) {
        QCOMPARE(fixture->lBoxTexts().last(),
            QStringLiteral("<p>There are automatic START/STOP dates that were configured using a different Time "
                           "Zone setting. Please review these settings in the <b>Advanced Options</b> menu.</p>"));
    }
    // The dialog's zone name stays until it is opened again.
    QCOMPARE(advanced()->lZoneName(), QStringLiteral("GMT"));
    QCOMPARE(advanced()->lZoneOffset(), timeManager()->lTimeZoneByName(zone).offset);
}

void TestMainWindowTime::writeAfterChoosingZone_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QByteArray>("zoneCommand");
    QTest::addColumn<int>("clockAhead");

    // Extended firmware keeps real time and the zone apart; older firmware
    // only has the clock, which then runs in the zone.
    QTest::newRow("extended firmware") << ExtendedFirmware << QByteArray("Sz00019800") << 0;
    QTest::newRow("older firmware") << OlderFirmware << QByteArray() << 19800;
}

void TestMainWindowTime::writeAfterChoosingZone()
{
    QFETCH(QString, firmware);
    QFETCH(QByteArray, zoneCommand);
    QFETCH(int, clockAhead);
    fixture->lModel().firmwareVersion = firmware;
    // The servers' time, not the computer's, is what the logger gets.
    QVERIFY(showWithServers(2 * Hour));
    fixture->lModel().clockOffsetSecs = 2 * Hour;
    QVERIFY(fetchFromServer());
    QVERIFY(fixture->lConnect());
    QVERIFY(chooseZone(QStringLiteral("GMT+5:30"), firmware == OlderFirmware));
    fixture->lSimulator().lClearCommandLog();

    fixture->lClick("buttonWrite");
    // Older firmware keeps no password, so none is compared or left unchecked.
    QCOMPARE(fixture->lStatus(),
        firmware == OlderFirmware ? QStringLiteral("Write successful and verified") : VerifiedWithoutPassword);
    const QList<QByteArray> log = fixture->lSimulator().lCommandLog();
    QVERIFY(log.size() > 3);
    QCOMPARE(log.at(0).left(2), QByteArray("St"));
    int clockAt = 1;
    if (!zoneCommand.isEmpty()) {
        QCOMPARE(log.at(1), zoneCommand);
        clockAt = 2;
    }
    const QByteArray clockCommand = log.at(clockAt);
    QCOMPARE(clockCommand.left(1), QByteArray("u"));
    const qint64 expected = fixture->lReferenceAtClockCommand().toSecsSinceEpoch() + clockAhead;
    QVERIFY2(qAbs(clockCommand.mid(1).toLongLong() - expected) <= 2, clockCommand.constData());
    QCOMPARE(log.at(clockAt + 1).left(2), QByteArray("Ss"));
}

void TestMainWindowTime::clockSentOnlyByAServersAnswer_data()
{
    QTest::addColumn<bool>("answered"); // a server answered once
    QTest::addColumn<bool>("failedSince"); // the next query found no server
    QTest::addColumn<bool>("timeOffSince"); // time configuration was switched off
    QTest::addColumn<bool>("sent");

    QTest::newRow("the answer") << true << false << false << true;
    QTest::newRow("an answer carried forward past a failed query") << true << true << false << true;
    QTest::newRow("time configuration switched off since") << true << false << true << false;
    QTest::newRow("no server ever answered") << false << true << false << false;
}

// One rule for the window and the command line: a time server's answer,
// the last one or one carried forward, sets the logger's clock; without one
// the logger keeps its clock and zone.
void TestMainWindowTime::clockSentOnlyByAServersAnswer()
{
    QFETCH(bool, answered);
    QFETCH(bool, failedSince);
    QFETCH(bool, timeOffSince);
    QFETCH(bool, sent);
    QVERIFY(showWithServers(2 * Hour));
    if (answered)
        QVERIFY(fetchFromServer(1));
    if (failedSince) {
        for (SntpResponder* server : fixture->lTimeServers())
            server->setSilent(true);
        // Silence need not be waited for as long as in production.
        timeManager()->lSetQueryTimings(FailingRequestIntervalMs, FailingQueryTimeoutMs);
        QVERIFY(fixture->lAcceptTimeSettings(true, false, 3));
        QTRY_COMPARE_WITH_TIMEOUT(statuses().last(), notFetched("127.0.0.4"), QueryTimeoutMs);
    }
    if (timeOffSince)
        QVERIFY(fixture->lAcceptTimeSettings(false, false, 1));
    QVERIFY(fixture->lConnect());
    fixture->lSimulator().lClearCommandLog();

    fixture->lClick("buttonWrite");
    QCOMPARE(fixture->lStatus(), VerifiedWithoutPassword);
    const QList<QByteArray> log = fixture->lSimulator().lCommandLog();
    const auto sends = [&log](const char* prefix) {
        return std::any_of(
            log.cbegin(), log.cend(), [prefix](const QByteArray& command) { return command.startsWith(prefix); });
    };
    QCOMPARE(sends("u"), sent);
    QCOMPARE(sends("Sz"), sent);
}

QTEST_MAIN(TestMainWindowTime)
#include "tst_mainwindowtime.moc"
