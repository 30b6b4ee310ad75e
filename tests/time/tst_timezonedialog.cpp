/*
 * Checks the time zone editor against a reference clock that each test first obtains from a
 * loopback time server. Before a test or data row, init() starts the server, lets a manager query
 * it and hands that manager to a new dialog; cleanup() takes them down in reverse. A test then
 * sets the logger's clock relative to the reference, drives the widgets by object name and reads
 * the labels back as times. As the clocks run on meanwhile, readings are compared within a
 * tolerance or by patterns that leave the seconds open.
 */
#include "LogCapture.h"
#include "ModalAnswerer.h"
#include "SntpResponder.h"
#include "time/TimeManager.h"
#include "time/TimeZoneDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {
// March, so that the tests' TZ=Europe/Rome is an hour east of UTC.
const QDateTime ServerTime(QDate(2089, 3, 1), QTime(12, 0), Qt::UTC);
const QString DateTimeFormat = QStringLiteral("hh:mm:ss dd/MMMM/yyyy");
const QString UnknownSuffix = QStringLiteral(" (Time Zone Unknown)");
// A label keeps the text of its last refresh and drops fractions of a second, while the reference
// is read a moment later, so an exact comparison would fail now and then.
constexpr int ToleranceSecs = 2;

enum Answer
{
    AnswerOk,
    AnswerCancel,
    AnswerEscape,
};

enum Dismissal
{
    CancelButton,
    EscapeKey,
    WindowClosed,
};

// The wall-clock reading a label shows, labelled UTC as the logger's clock is.
QDateTime shownTime(const QLabel* label)
{
    // Cuts at the first " (", so "13:00:20 01/March/2089 (GMT+1:00)" parses as "13:00:20
    // 01/March/2089"; a text without a suffix is used whole.
    QDateTime time = QDateTime::fromString(label->text().section(QStringLiteral(" ("), 0, 0), DateTimeFormat);
    // Relabels without shifting. The parsed value counts as local time, and a real conversion to
    // UTC would move it by the machine's own offset.
    time.setTimeSpec(Qt::UTC);
    return time;
}

// Keeps the leading space, as UnknownSuffix does, and gives an empty string when the label shows a
// bare time.
QString shownSuffix(const QLabel* label)
{
    const int start = label->text().indexOf(QStringLiteral(" ("));
    return start < 0 ? QString() : label->text().mid(start);
}

bool near(const QDateTime& shown, const QDateTime& expected)
{
    // The validity check has to stay: secsTo() returns 0 for an invalid time, so a label that did
    // not parse would otherwise pass as a perfect match.
    return shown.isValid() && qAbs(shown.secsTo(expected)) <= ToleranceSecs;
}
}

// The editor against a time manager whose reference comes from a loopback
// SNTP server that answers 2089-03-01 12:00:00 UTC.
class TestTimeZoneDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void labelTexts();
    void deviceZoneDetected_data();
    void deviceZoneDetected();
    void choiceChangesOnlyThePreview();
    void reopeningStartsFromTheDeviceZone();
    void sourceLabel_data();
    void sourceLabel();
    void labelsTickWhileHidden();
    void confirmation_data();
    void confirmation();
    void dismissing_data();
    void dismissing();

private:
    // The names must match the object names set in the dialog, as findChild() gives null for an
    // unknown name and the callers use the result directly.
    template <typename T> T* child(const char* name) const { return dialog->findChild<T*>(QLatin1String(name)); }
    QLabel* label(const char* name) const { return child<QLabel>(name); }
    QComboBox* combo() const { return child<QComboBox>("comboTimezone"); }
    QPushButton* button(QDialogButtonBox::StandardButton which) const
    {
        return child<QDialogButtonBox>("buttonBox")->button(which);
    }
    // Read anew on each call, so two calls in one test can differ; comparisons go through near()
    // for that reason.
    QDateTime reference() const { return manager->lReferenceTime(); }
    void openWithDeviceAhead(int seconds);

    std::unique_ptr<SntpResponder> responder;
    QSharedPointer<TimeManager> manager;
    std::unique_ptr<TimeZoneDialog> dialog;
};

void TestTimeZoneDialog::initTestCase()
{
    // The GUI library's resources are in a static library; nothing else pulls them in.
    Q_INIT_RESOURCE(resources);
}

void TestTimeZoneDialog::init()
{
    responder = std::make_unique<SntpResponder>();
    // Listening comes before the port is read below, so that the manager is pointed at the port in
    // use.
    QVERIFY(responder->listen());
    responder->setServerTime(ServerTime);
    manager = QSharedPointer<TimeManager>::create();
    manager->lSetServerPort(responder->port());
    // The spy must exist before the query starts, or an early success signal would be missed.
    // wait() then runs the event loop for at most ten seconds.
    QSignalSpy succeeded(manager.data(), &TimeManager::sQuerySuccesful);
    manager->lQuerySingleServer(QStringLiteral("127.0.0.1"));
    QVERIFY(succeeded.wait(10000));

    dialog = std::make_unique<TimeZoneDialog>();
    dialog->lSetTimeManager(manager);
}

void TestTimeZoneDialog::cleanup()
{
    // The user of each object goes before the object itself: the dialog, then the manager it was
    // given, then the server the manager queried.
    dialog.reset();
    manager.reset();
    responder.reset();
}

// Takes the lead over the reference rather than a fixed time, so the expected zone does not depend
// on how long the query took. With 3620 and a reference of 12:00:00 the logger's clock reads
// 13:00:20. show() returns at once, which leaves the test in control.
void TestTimeZoneDialog::openWithDeviceAhead(int seconds)
{
    dialog->lSetDeviceTime(reference().addSecs(seconds));
    dialog->show();
}

void TestTimeZoneDialog::labelTexts()
{
    openWithDeviceAhead(3620);

    QCOMPARE(dialog->windowTitle(), QStringLiteral("Time Zone Editor"));
    QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(label("labelSource")->text(), QStringLiteral("127.0.0.1"));
    // The minute is fixed and the seconds are free, which holds as long as the labels are read
    // within the first minute after the query.
    const QRegularExpression utc(QStringLiteral("^12:00:\\d\\d 01/March/2089$"));
    // Serves both the local reference, an hour ahead through TZ, and the logger's clock, an hour
    // and twenty seconds ahead. The extra twenty seconds still leave about forty before its minute
    // changes.
    const QRegularExpression inGmtPlusOne(QStringLiteral("^13:00:\\d\\d 01/March/2089 \\(GMT\\+1:00\\)$"));
    QVERIFY2(utc.match(label("labelRefUTC")->text()).hasMatch(), qPrintable(label("labelRefUTC")->text()));
    QVERIFY2(inGmtPlusOne.match(label("labelRefLocal")->text()).hasMatch(), qPrintable(label("labelRefLocal")->text()));
    QVERIFY2(
        inGmtPlusOne.match(label("labelDeviceTime")->text()).hasMatch(), qPrintable(label("labelDeviceTime")->text()));
    // The preview carries no zone suffix, unlike the two labels above.
    const QRegularExpression preview(QStringLiteral("^13:00:\\d\\d 01/March/2089$"));
    QVERIFY2(
        preview.match(label("labelNewDeviceTime")->text()).hasMatch(), qPrintable(label("labelNewDeviceTime")->text()));
}

// An empty zone means that no zone matches. The surplus seconds stand for a clock that has
// drifted: 19840 is 5:30 plus 40 seconds, and -12630 lies 30 seconds below -3:30, so drift is
// covered on both sides of a zone.
void TestTimeZoneDialog::deviceZoneDetected_data()
{
    QTest::addColumn<int>("deviceAhead");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("offset");

    QTest::newRow("an hour and twenty seconds ahead") << 3620 << "GMT+1:00" << 3600;
    QTest::newRow("a few seconds off the reference") << 5 << "GMT" << 0;
    QTest::newRow("half past five ahead") << 19800 + 40 << "GMT+5:30" << 19800;
    QTest::newRow("three and a half hours behind") << -12600 - 30 << "GMT-3:30" << -12600;
    QTest::newRow("thirty hours ahead: no zone explains it") << 30 * 3600 << QString() << 0;
}

// The chooser opens on the zone that explains the logger's clock, "GMT" when
// none does, whatever it showed before.
void TestTimeZoneDialog::deviceZoneDetected()
{
    QFETCH(int, deviceAhead);
    QFETCH(QString, zone);
    QFETCH(int, offset);
    const QString preselected = zone.isEmpty() ? QStringLiteral("GMT") : zone;
    // Moves the chooser away from the expected value first, so that a "GMT" result must come from
    // opening the dialog and not from its initial state.
    combo()->setCurrentText(QStringLiteral("GMT+12:00"));

    openWithDeviceAhead(deviceAhead);

    QCOMPARE(combo()->currentText(), preselected);
    QCOMPARE(dialog->lSelectedZoneName(), preselected);
    QCOMPARE(dialog->lSelectedOffset(), offset);
    // This suffix is what tells a clock that matches GMT from one that matches nothing, since the
    // chooser shows "GMT" for both.
    QCOMPARE(shownSuffix(label("labelDeviceTime")), zone.isEmpty() ? UnknownSuffix : " (" + zone + ")");
    QVERIFY(near(shownTime(label("labelDeviceTime")), reference().addSecs(deviceAhead)));
    // The preview follows the reference plus the zone's whole offset, without the drift. For 3620
    // that is 13:00:00 against 13:00:20 on the logger's label, a gap wider than the tolerance, so
    // mixing up the two would fail.
    QVERIFY(near(shownTime(label("labelNewDeviceTime")), reference().addSecs(offset)));
    QCOMPARE(shownSuffix(label("labelNewDeviceTime")), QString());
}

void TestTimeZoneDialog::choiceChangesOnlyThePreview()
{
    openWithDeviceAhead(3620);

    combo()->setCurrentText(QStringLiteral("GMT-3:30"));

    QCOMPARE(dialog->lSelectedZoneName(), QStringLiteral("GMT-3:30"));
    QCOMPARE(dialog->lSelectedOffset(), -12600);
    // From a reference of 12:00:00 the preview drops to 08:30:00, while the logger's label and the
    // UTC label keep their values.
    QVERIFY(near(shownTime(label("labelNewDeviceTime")), reference().addSecs(-12600)));
    QCOMPARE(shownSuffix(label("labelDeviceTime")), QStringLiteral(" (GMT+1:00)"));
    QVERIFY(near(shownTime(label("labelDeviceTime")), reference().addSecs(3620)));
    QVERIFY(near(shownTime(label("labelRefUTC")), reference()));
}

// A choice left in an earlier opening is not offered again: the logger's
// clock may have been read anew in between.
void TestTimeZoneDialog::reopeningStartsFromTheDeviceZone()
{
    openWithDeviceAhead(3620);
    combo()->setCurrentText(QStringLiteral("GMT+9:30"));
    button(QDialogButtonBox::Cancel)->click();
    QVERIFY(!dialog->isVisible());

    // Five hours behind differs from both the earlier detection and the abandoned choice, so a
    // leftover of either would show.
    openWithDeviceAhead(-18000);

    QCOMPARE(combo()->currentText(), QStringLiteral("GMT-5:00"));
    QCOMPARE(dialog->lSelectedOffset(), -18000);
    QCOMPARE(shownSuffix(label("labelDeviceTime")), QStringLiteral(" (GMT-5:00)"));
    QVERIFY(near(shownTime(label("labelNewDeviceTime")), reference().addSecs(-18000)));
}

void TestTimeZoneDialog::sourceLabel_data()
{
    QTest::addColumn<bool>("pool");
    QTest::addColumn<QString>("source");

    QTest::newRow("single server") << false << "127.0.0.1";
    QTest::newRow("server pool") << true << "Server pool";
}

void TestTimeZoneDialog::sourceLabel()
{
    QFETCH(bool, pool);
    QFETCH(QString, source);
    if (pool) {
        QSignalSpy succeeded(manager.data(), &TimeManager::sQuerySuccesful);
        // The pool holds the same loopback address as the single query in init(), so only the kind
        // of query can change the label.
        manager->lQueryServerPool({ QStringLiteral("127.0.0.1") });
        QVERIFY(succeeded.wait(10000));
    }

    openWithDeviceAhead(0);

    QCOMPARE(label("labelSource")->text(), source);
}

// The main window keeps one editor for its whole life; it must not show
// stale times when it opens.
void TestTimeZoneDialog::labelsTickWhileHidden()
{
    // Sets the time directly because openWithDeviceAhead() would also show the dialog.
    dialog->lSetDeviceTime(reference().addSecs(3600));
    // Waits for a real reading before the texts are stored; otherwise the first fill of the labels
    // would already count as a tick.
    QTRY_VERIFY_WITH_TIMEOUT(shownTime(label("labelRefUTC")).isValid(), 5000);
    const QString utc = label("labelRefUTC")->text();
    const QString device = label("labelDeviceTime")->text();
    const QString preview = label("labelNewDeviceTime")->text();

    QTRY_VERIFY_WITH_TIMEOUT(label("labelRefUTC")->text() != utc, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(label("labelDeviceTime")->text() != device, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(label("labelNewDeviceTime")->text() != preview, 5000);
    QVERIFY(!dialog->isVisible());
    QVERIFY(near(shownTime(label("labelRefUTC")), reference()));
}

void TestTimeZoneDialog::confirmation_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Ok confirms") << int(AnswerOk) << true;
    QTest::newRow("Cancel keeps the editor open") << int(AnswerCancel) << false;
    QTest::newRow("Escape keeps the editor open") << int(AnswerEscape) << false;
}

void TestTimeZoneDialog::confirmation()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    openWithDeviceAhead(3620);
    combo()->setCurrentText(QStringLiteral("GMT-3:30"));
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // The answer is lined up before Ok is clicked, because a modal box can hold up the click until
    // somebody answers it.
    ModalAnswerer answerer;
    if (answer == AnswerOk)
        answerer.lPress(QMessageBox::Ok);
    else if (answer == AnswerCancel)
        answerer.lPress(QMessageBox::Cancel);
    else
        answerer.lHandle([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    LogCapture log;

    button(QDialogButtonBox::Ok)->click();

    QTRY_VERIFY(answerer.lAllAnswered());
    QCOMPARE(answerer.lSeen().at(0).title, QStringLiteral("Attention"));
    QCOMPARE(answerer.lSeen().at(0).text, QStringLiteral("Are you sure you want to change the device's time setting?"));
    QCOMPARE(dialog->isVisible(), !closes);
    QCOMPARE(finished.count(), closes ? 1 : 0);
    // The choice is logged when the editor closes, so a declined confirmation must leave no such
    // line.
    QCOMPARE(log.count(QtDebugMsg, QStringLiteral("Chose offset: -12600")), closes ? 1 : 0);
    if (closes) {
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        return;
    }

    // Still usable with the choice intact: Ok and Ok close it as accepted.
    QCOMPARE(combo()->currentText(), QStringLiteral("GMT-3:30"));
    answerer.lPress(QMessageBox::Ok);
    button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(answerer.lAllAnswered());
    // The spy has been counting since before the first click, so one signal in total also shows
    // that the declined attempt emitted none.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    QCOMPARE(dialog->lSelectedOffset(), -12600);
}

void TestTimeZoneDialog::dismissing_data()
{
    QTest::addColumn<int>("how");

    QTest::newRow("Cancel button") << int(CancelButton);
    QTest::newRow("Escape key") << int(EscapeKey);
    QTest::newRow("window closed") << int(WindowClosed);
}

// All three ways out must behave alike: no question asked, the dialog hidden, and a single
// finished() signal with the rejected code.
void TestTimeZoneDialog::dismissing()
{
    QFETCH(int, how);
    openWithDeviceAhead(3620);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    // Answers a confirmation that should not come, so that the test fails instead of hanging.
    ModalAnswerer answerer;
    answerer.lPress(QMessageBox::Ok);
    LogCapture log;

    if (how == CancelButton)
        button(QDialogButtonBox::Cancel)->click();
    else if (how == EscapeKey)
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
        dialog->close();

    QCOMPARE(answerer.lAnsweredCount(), 0);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    // Nothing was chosen here, so the logged value is the preselected zone's 3600 and not the
    // clock's 3620. The line is expected on rejection too.
    QCOMPARE(log.count(QtDebugMsg, QStringLiteral("Chose offset: 3600")), 1);
}

// Supplies a main() with the QApplication that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestTimeZoneDialog)
#include "tst_timezonedialog.moc"
