/*
 * Drives a real main window through its setters, its combo boxes and key events, and checks what
 * the named child widgets then show. Qt Test calls init() before and cleanup() after each data
 * row, so a row starts from a new window in an empty working directory and inherits nothing from
 * the row before. The _data functions hold the inputs and the expected results; the function of
 * the same name fetches one row and compares. Where a message box or a context menu is expected, a
 * ModalAnswerer is given its answer before the event that opens it. Combo entries are addressed by
 * position, so a change to their order or number has to be followed in the tables here.
 */
#include "ModalAnswerer.h"
#include "OfflineSeams.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Types like a keyboard: letters outside ASCII arrive as key events carrying their text.
void typeText(QWidget* widget, const QString& text)
{
    // Goes one UTF-16 unit at a time, which is enough for the letters used here, and each letter
    // is a separate edit of the field. keyClick() takes a plain char, hence the ASCII test.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Compared in full with the text of the box, so wording and line break have to match it exactly.
const QString NoticeText
    = QStringLiteral("Maximum temperature must be at least\none degree higher than minimum temperature.");
}

// The setup panel (periods and temperature range from tables, "Custom" input)
// and the report fields (transliteration, limits, counters, shipment type), on
// a connected-looking window.
class TestMainWindowPanels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Setup panel
    void selectPeriod_data();
    void selectPeriod();
    void customInputFollowsTheCombo_data();
    void customInputFollowsTheCombo();
    void selectTempRange_data();
    void selectTempRange();
    void validateTempRange_data();
    void validateTempRange();

    // Report fields
    void transliterate_data();
    void transliterate();
    void editsAreCleanedCutAndCounted_data();
    void editsAreCleanedCutAndCounted();
    void editsKeepTheCursor_data();
    void editsKeepTheCursor();
    void undoAndRedo_data();
    void undoAndRedo();
    void selectShipmentType_data();
    void selectShipmentType();

private:
    // Searches all levels below the window by object name and type and gives null when nothing
    // matches. The callers use the result unchecked, so a widget renamed in the window has to be
    // renamed here too.
    template <typename T> T* child(const char* name) const { return window->findChild<T*>(QLatin1String(name)); }

    // Members are destroyed in reverse order, so even without cleanup() the window would go before
    // the directory it worked in.
    std::unique_ptr<QTemporaryDir> workDir;
    QString previousDir;
    std::unique_ptr<MainWindow> window;
};

// The order counts: the working directory is switched before the window is built, so that any
// relative path the window uses, from its constructor on, leads into the temporary directory.
void TestMainWindowPanels::init()
{
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir->path()));
    window = std::make_unique<MainWindow>(OfflineSeams::lContext());
    window->show();
    // Showing a window is asynchronous; the key events of the tests are sent once it is really on
    // the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->lDisableDeviceControls(false);
}

// The reverse of init(): the window goes while its directory still exists, then the process leaves
// that directory, and then the directory is deleted. Deleted earlier, it would still be the
// current directory, which some systems refuse to remove.
void TestMainWindowPanels::cleanup()
{
    window.reset();
    QDir::setCurrent(previousDir);
    workDir.reset();
}

// Indexes 0 to 8 are fixed periods and 9 is the custom entry. Seconds are divided by 60 without
// rounding: 90 s is no table entry and gives custom with 1 minute. The result is then held within
// 1 to 960: 60000 s is 1000 minutes and shows 960, 0 s shows 1.
void TestMainWindowPanels::selectPeriod_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("minutes");

    QTest::newRow("1 minute") << 60 << 0 << 1;
    QTest::newRow("15 minutes") << 900 << 3 << 15;
    QTest::newRow("4 hours") << 14400 << 8 << 240;
    QTest::newRow("90 s is custom, cut to whole minutes") << 90 << 9 << 1;
    QTest::newRow("16 hours is custom") << 57600 << 9 << 960;
    QTest::newRow("1000 minutes is clamped") << 60000 << 9 << 960;
    QTest::newRow("0 s shows the smallest value") << 0 << 9 << 1;
}

// Sampling time and start delay share the table and the rules.
void TestMainWindowPanels::selectPeriod()
{
    QFETCH(int, seconds);
    QFETCH(int, index);
    QFETCH(int, minutes);
    // The minutes can be typed for the custom entry alone; a fixed period shows its value in a
    // locked spin box.
    const bool custom = index == 9;

    window->lSelectSamplingTime(seconds);
    QCOMPARE(child<QComboBox>("comboSampling")->currentIndex(), index);
    QCOMPARE(child<QSpinBox>("spinSampling")->value(), minutes);
    QCOMPARE(child<QSpinBox>("spinSampling")->isEnabled(), custom);

    // Runs on the same row as the sampling time, so both combo boxes need the same entries in the
    // same order.
    window->lSelectStartDelay(seconds);
    QCOMPARE(child<QComboBox>("comboDelay")->currentIndex(), index);
    QCOMPARE(child<QSpinBox>("spinDelay")->value(), minutes);
    QCOMPARE(child<QSpinBox>("spinDelay")->isEnabled(), custom);
}

void TestMainWindowPanels::customInputFollowsTheCombo_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("spin");
    QTest::newRow("sampling time") << "comboSampling"
                                   << "spinSampling";
    QTest::newRow("start delay") << "comboDelay"
                                 << "spinDelay";
}

void TestMainWindowPanels::customInputFollowsTheCombo()
{
    QFETCH(QString, combo);
    QFETCH(QString, spin);
    auto* comboBox = window->findChild<QComboBox*>(combo);
    auto* spinBox = window->findChild<QSpinBox*>(spin);
    // Taken from the count, so this test relies on the custom entry being the last one, whatever
    // its index.
    const int custom = comboBox->count() - 1;

    // Ends on the custom entry, which makes the following step to entry 5 a real change;
    // setCurrentIndex() to the index already set sends no signal.
    for (int index = 0; index < comboBox->count(); ++index) {
        comboBox->setCurrentIndex(index);
        QCOMPARE(spinBox->isEnabled(), index == custom);
    }
    // "Custom" starts from the last fixed value; leaving it puts the fixed value back.
    comboBox->setCurrentIndex(5);
    QCOMPARE(spinBox->value(), 60);
    comboBox->setCurrentIndex(custom);
    QCOMPARE(spinBox->value(), 60);
    // Any value other than 60 will do: the return to entry 5 must overwrite it.
    spinBox->setValue(25);
    comboBox->setCurrentIndex(5);
    QCOMPARE(spinBox->value(), 60);
    QVERIFY(!spinBox->isEnabled());
}

// Index 7 is the custom entry. Both bounds have to belong to the same entry: -10 and -2 each occur
// in the table, but not together, so the pair is custom.
void TestMainWindowPanels::selectTempRange_data()
{
    QTest::addColumn<float>("minimum");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<int>("index");

    QTest::newRow("2 to 8") << 2.0f << 8.0f << 0;
    QTest::newRow("-30 to -15") << -30.0f << -15.0f << 6;
    QTest::newRow("15 to 30") << 15.0f << 30.0f << 5;
    QTest::newRow("2 to 8.5 is custom") << 2.0f << 8.5f << 7;
    QTest::newRow("bounds of two entries crossed") << -10.0f << -2.0f << 7;
}

void TestMainWindowPanels::selectTempRange()
{
    QFETCH(float, minimum);
    QFETCH(float, maximum);
    QFETCH(int, index);

    window->lSelectTempRange(minimum, maximum);
    QCOMPARE(child<QComboBox>("comboTemp")->currentIndex(), index);
    // QCOMPARE wants one type on both sides, so the float is widened. The rows use whole and half
    // degrees, which a float holds exactly.
    QCOMPARE(child<QDoubleSpinBox>("spindTempMin")->value(), double(minimum));
    QCOMPARE(child<QDoubleSpinBox>("spindTempMax")->value(), double(maximum));
    QCOMPARE(child<QDoubleSpinBox>("spindTempMin")->isEnabled(), index == 7);
    QCOMPARE(child<QDoubleSpinBox>("spindTempMax")->isEnabled(), index == 7);

    // Choosing a fixed entry puts its bounds in and locks them.
    child<QComboBox>("comboTemp")->setCurrentIndex(6);
    // In the row that already selected entry 6 the index does not change, and the bounds are still
    // those set by lSelectTempRange().
    QCOMPARE(child<QDoubleSpinBox>("spindTempMin")->value(), -30.0);
    QCOMPARE(child<QDoubleSpinBox>("spindTempMax")->value(), -15.0);
    QVERIFY(!child<QDoubleSpinBox>("spindTempMin")->isEnabled());
}

// Whichever box was edited, it is the maximum that gives way: it becomes the minimum plus one, as
// 10.0 and 10.5 turn into 10.0 and 11.0. A gap of exactly one degree is enough and brings no
// notice.
void TestMainWindowPanels::validateTempRange_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<double>("expectedMaximum");
    QTest::addColumn<bool>("notice");

    QTest::newRow("half a degree apart") << 10.0 << 10.5 << "spindTempMax" << 11.0 << true;
    QTest::newRow("minimum raised above maximum") << 20.0 << 15.0 << "spindTempMin" << 21.0 << true;
    QTest::newRow("highest minimum") << 79.0 << 79.0 << "spindTempMin" << 80.0 << true;
    QTest::newRow("exactly one degree apart") << 10.0 << 11.0 << "spindTempMax" << 11.0 << false;
    QTest::newRow("wide range") << -20.0 << 30.0 << "spindTempMin" << 30.0 << false;
}

void TestMainWindowPanels::validateTempRange()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QString, edited);
    QFETCH(double, expectedMaximum);
    QFETCH(bool, notice);

    // The custom entry comes first because it unlocks both spin boxes; a locked one would not take
    // the Enter key below.
    child<QComboBox>("comboTemp")->setCurrentIndex(7);
    // setValue() does not count as a finished edit, so the pair can be set one value after the
    // other, even with the minimum above the maximum for a moment.
    child<QDoubleSpinBox>("spindTempMin")->setValue(minimum);
    child<QDoubleSpinBox>("spindTempMax")->setValue(maximum);

    // Prepared before the key is pressed, since a box that runs its own event loop would hold
    // keyClick() until somebody answers it.
    ModalAnswerer answerer;
    answerer.lPress(QMessageBox::Ok);
    // Enter in the spin box finishes the edit, as leaving it does.
    QTest::keyClick(window->findChild<QDoubleSpinBox*>(edited), Qt::Key_Enter);

    if (notice) {
        QTRY_VERIFY(answerer.lAllAnswered());
        QCOMPARE(answerer.lSeen().at(0).title, QStringLiteral("Notice"));
        QCOMPARE(answerer.lSeen().at(0).text, NoticeText);
    } else {
        // The prepared Ok must be left unused: no box came up.
        QCOMPARE(answerer.lAnsweredCount(), 0);
    }
    QCOMPARE(child<QDoubleSpinBox>("spindTempMax")->value(), expectedMaximum);
    QCOMPARE(child<QDoubleSpinBox>("spindTempMin")->value(), minimum);
}

// A replacement may be longer than the letter, as AE for Æ, but ß becomes a single s. Characters
// without an entry pass through: of "Łódź" only the ó changes.
void TestMainWindowPanels::transliterate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("umlaut") << QStringLiteral("Müller") << QStringLiteral("Muller");
    QTest::newRow("ligature grows the text") << QStringLiteral("Ærø") << QStringLiteral("AEro");
    QTest::newRow("sharp s") << QStringLiteral("Straße") << QStringLiteral("Strase");
    QTest::newRow("outside the table kept") << QStringLiteral("Łódź 3×4÷2 ✓") << QStringLiteral("Łodź 3×4÷2 ✓");
    QTest::newRow("ASCII unchanged") << QStringLiteral("Acme Ltd. #42, Rd.") << QStringLiteral("Acme Ltd. #42, Rd.");
    // Every character of the table, in its order.
    const QStringList replacements
        = { "S", "OE", "Z", "s", "oe", "z", "Y", "Y", "u", "AAAAAA", "AE", "C", "EEEE", "IIII", "D", "N", "OOOOO", "O",
              "UUUU", "Y", "s", "aaaaaa", "ae", "c", "eeee", "iiii", "o", "n", "ooooo", "o", "uuuu", "y", "y" };
    // Each string in the list answers a run of neighbouring letters, "AAAAAA" the six from À to Å,
    // and joining them without a separator gives the expected text. The signs × and ÷ are left out
    // of the input because they have no replacement.
    QTest::newRow("whole table") << QStringLiteral(
        "ŠŒŽšœžŸ¥µÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýÿ")
                                 << replacements.join(QString());
}

void TestMainWindowPanels::transliterate()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(MainWindow::lTransliterate(text), expected);
}

void TestMainWindowPanels::editsAreCleanedCutAndCounted_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("typed"); // typed key by key
    QTest::addColumn<QString>("pasted"); // inserted at once, after the typing
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("count");

    // The y marks the 60th place, so the result shows that the cut keeps the front of the pasted
    // text and drops the ten z after it.
    const QString sixty = QString(59, QLatin1Char('x')) + QLatin1Char('y');
    QTest::newRow("typed umlaut") << "lineSender"
                                  << "labelCountSender"
                                  << "Müller" << QString() << "Muller"
                                  << "(6/60)";
    // Three keys make four characters: the counter shows the length of the cleaned text, not of
    // what was typed.
    QTest::newRow("typed ligature") << "lineRecipient"
                                    << "labelCountRecipient" << QString::fromUtf8("Ærø") << QString() << "AEro"
                                    << "(4/60)";
    QTest::newRow("pasted 70 characters")
        << "lineInfo"
        << "labelCountInfo" << QString() << sixty + QString(10, QLatin1Char('z')) << sixty << "(60/60)";
    // Cleaning comes before cutting: 59 letters plus Æ become 61 characters, and the cut to 60
    // leaves the A and drops the E.
    QTest::newRow("ligature at the limit is cut in half")
        << "lineInfo"
        << "labelCountInfo" << QString() << QString(59, QLatin1Char('x')) + QStringLiteral("Æ")
        << QString(59, QLatin1Char('x')) + QLatin1Char('A') << "(60/60)";
    QTest::newRow("twelve barcode characters") << "lineBarcode"
                                               << "labelCountBarcode"
                                               << "AB1234567890" << QString() << "AB12345678"
                                               << "(10/10)";
    QTest::newRow("pasted text outside the table")
        << "lineSender"
        << "labelCountSender" << QString() << QStringLiteral("Łódź") << QStringLiteral("Łodź") << "(4/60)";
}

void TestMainWindowPanels::editsAreCleanedCutAndCounted()
{
    QFETCH(QString, field);
    QFETCH(QString, counter);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QFETCH(QString, count);

    auto* line = window->findChild<QLineEdit*>(field);
    typeText(line, typed);
    // insert() brings the whole text in as one edit, so cleaning and cutting have to cope with
    // many characters at once, unlike with typed keys.
    if (!pasted.isEmpty())
        line->insert(pasted);
    QCOMPARE(line->text(), expected);
    QCOMPARE(window->findChild<QLabel*>(counter)->text(), count);
}

// The expected cursor is the start of the change plus the length of the cleaned input that was
// kept. Æ typed at 1 becomes AE and leaves it at 3; "Müller" over the selection from 6 to 11
// leaves it at 12.
void TestMainWindowPanels::editsKeepTheCursor_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength"); // 0: the cursor stands at selectionStart
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor");

    const QString full(60, QLatin1Char('x'));
    const QString nearlyFull(55, QLatin1Char('x'));
    QTest::newRow("letter typed inside a word") << "lineSender"
                                                << "Hello" << 2 << 0 << "x" << QString() << "Hexllo" << 3;
    QTest::newRow("accented letter typed inside a word")
        << "lineSender"
        << "Hello" << 2 << 0 << QStringLiteral("ü") << QString() << "Heullo" << 3;
    QTest::newRow("ligature typed inside a word")
        << "lineRecipient"
        << "Hello" << 1 << 0 << QStringLiteral("Æ") << QString() << "HAEello" << 3;
    QTest::newRow("accented text pasted over a selection")
        << "lineRecipient"
        << "Hello World" << 6 << 5 << QString() << QStringLiteral("Müller") << "Hello Muller" << 12;
    QTest::newRow("accented text pasted at the start")
        << "lineInfo"
        << "Lager" << 0 << 0 << QString() << QStringLiteral("Kühl") << "KuhlLager" << 4;
    // What does not fit is cut from the new input, not from the text that was there.
    QTest::newRow("letter typed into a full field") << "lineInfo" << full << 10 << 0 << "y" << QString() << full << 10;
    // With 55 characters there is room for 5. The paste is cleaned to "AOUsae12", of which "AOUsa"
    // fits, so the cursor moves from 5 to 10 and the old text stays whole.
    QTest::newRow("paste inside cut to what fits")
        << "lineInfo" << nearlyFull << 5 << 0 << QString() << QStringLiteral("ÄÖÜßæ12")
        << QString(5, QLatin1Char('x')) + QStringLiteral("AOUsa") + QString(50, QLatin1Char('x')) << 10;
    QTest::newRow("digit typed into a full barcode") << "lineBarcode"
                                                     << "1234567890" << 0 << 0 << "9" << QString() << "1234567890" << 0;
}

// The fields are cleaned as they are edited, where they are edited: the
// cursor stays at the place of the change.
void TestMainWindowPanels::editsKeepTheCursor()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QFETCH(int, cursor);

    auto* line = window->findChild<QLineEdit*>(field);
    typeText(line, before);
    // Typing leaves the cursor at the end, so it is placed anew. With a selection, the input that
    // follows replaces the selected text.
    if (selectionLength > 0)
        line->setSelection(selectionStart, selectionLength);
    else
        line->setCursorPosition(selectionStart);
    typeText(line, typed);
    if (!pasted.isEmpty())
        line->insert(pasted);
    QCOMPARE(line->text(), expected);
    QCOMPARE(line->cursorPosition(), cursor);
    QVERIFY(!line->hasSelectedText());
}

void TestMainWindowPanels::undoAndRedo_data()
{
    QTest::addColumn<bool>("fromMenu"); // the field's context menu instead of the keys
    QTest::newRow("keys") << false;
    QTest::newRow("context menu") << true;
}

// Undo goes back to the clean text before the change, never to the raw
// input the cleaning replaced, and redo brings the clean change back.
void TestMainWindowPanels::undoAndRedo()
{
    QFETCH(bool, fromMenu);
    auto* line = child<QLineEdit>("lineSender");
    auto* counter = child<QLabel>("labelCountSender");
    // Takes one step: true undoes, false redoes, by key or by menu as the row says.
    const auto undo = [line, fromMenu](bool back) {
        if (!fromMenu) {
            QTest::keyClick(line, back ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
            return;
        }
        ModalAnswerer answerer;
        // The menu text is the label and the shortcut with a tab between them, so a change to
        // either has to be followed here.
        answerer.lChooseMenuAction(back ? QStringLiteral("&Undo\tCtrl+Z") : QStringLiteral("&Redo\tCtrl+Y"));
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(line, &event);
        // When this check fails it returns from the lambda and not from the test, so the
        // comparisons after the call still run.
        QTRY_VERIFY(answerer.lAllAnswered());
    };

    // Builds three steps to undo: the typed word, the ü in the middle, and the insertion at the
    // end. The text goes from "Hello" to "Heullo" to "Heullo AEro", which is 6 + 5 = 11
    // characters.
    QTest::keyClicks(line, QStringLiteral("Hello"));
    line->setCursorPosition(2);
    typeText(line, QStringLiteral("ü"));
    line->setCursorPosition(6);
    line->insert(QStringLiteral(" Ærø"));
    QCOMPARE(line->text(), QStringLiteral("Heullo AEro"));

    undo(true);
    QCOMPARE(line->text(), QStringLiteral("Heullo"));
    // Undo restores the cursor as well: 6 is where the insertion began, and 2, after the next
    // undo, is where the ü was typed.
    QCOMPARE(line->cursorPosition(), 6);
    QCOMPARE(counter->text(), QStringLiteral("(6/60)"));
    undo(true);
    QCOMPARE(line->text(), QStringLiteral("Hello"));
    QCOMPARE(line->cursorPosition(), 2);
    undo(false);
    QCOMPARE(line->text(), QStringLiteral("Heullo"));
    undo(false);
    QCOMPARE(line->text(), QStringLiteral("Heullo AEro"));
    QCOMPARE(counter->text(), QStringLiteral("(11/60)"));
    // A change after an undo is cleaned as any other.
    undo(true);
    // The undo has left the cursor at 6, the end of "Heullo", so the new letters are added there.
    typeText(line, QStringLiteral("!é"));
    QCOMPARE(line->text(), QStringLiteral("Heullo!e"));
}

// The word has to match an entry exactly, case included; anything else falls back to the blank
// entry at index 0.
void TestMainWindowPanels::selectShipmentType_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");

    QTest::newRow("Air") << "Air" << 1;
    QTest::newRow("Land") << "Land" << 2;
    QTest::newRow("Sea") << "Sea" << 3;
    QTest::newRow("blank") << " " << 0;
    QTest::newRow("lower case") << "sea" << 0;
    QTest::newRow("unknown word") << "Rail" << 0;
}

void TestMainWindowPanels::selectShipmentType()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    // Starts on Land, so the rows expecting index 0 show that the call resets the choice instead
    // of leaving it as it was.
    child<QComboBox>("comboType")->setCurrentIndex(2);
    window->lSelectShipmentType(text);
    QCOMPARE(child<QComboBox>("comboType")->currentIndex(), index);
    // The entry at index 0 is a single space, not an empty text.
    QCOMPARE(child<QComboBox>("comboType")->currentText(), QStringList({ " ", "Air", "Land", "Sea" }).at(index));
}

// Supplies main() with a QApplication, which widgets need. The class with Q_OBJECT is declared in
// a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestMainWindowPanels)
#include "tst_mainwindowpanels.moc"
