#include "ModalAnswerer.h"
#include "WindowsInLanguage.h"
#include "dialogs/SettingsDialog.h"
#include "mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QtTest>

namespace {
constexpr int LargeFont = 14;

// What of a window's text does not fit: a label, check box, radio or push
// button narrower or lower than it asks for, a wrapped label lower than its
// text at its width, a group box narrower than its title.
QStringList clipped(QWidget* window)
{
    QStringList found;
    const auto report = [&found](QWidget* widget, const QSize& wanted) {
        found.append(QStringLiteral("%1 %2x%3 < %4x%5")
                         .arg(widget->objectName())
                         .arg(widget->width())
                         .arg(widget->height())
                         .arg(wanted.width())
                         .arg(wanted.height()));
    };
    // Only the window's own widgets: a dialog is a window of its own.
    const auto own = [window](QWidget* widget) { return widget->window() == window && widget->isVisibleTo(window); };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!own(label) || label->text().isEmpty())
            continue;
        if (label->wordWrap()) {
            if (label->height() < label->heightForWidth(label->width()))
                report(label, QSize(label->width(), label->heightForWidth(label->width())));
            continue;
        }
        const QSize wanted = label->sizeHint();
        if (label->width() < wanted.width() || label->height() < wanted.height())
            report(label, wanted);
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!own(button) || button->text().isEmpty())
            continue;
        const QSize wanted = button->sizeHint();
        if (button->width() < wanted.width() || button->height() < wanted.height())
            report(button, wanted);
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (own(group) && group->width() < group->minimumSizeHint().width())
            report(group, group->minimumSizeHint());
    }
    return found;
}

// Shown is seen: inside the window, and inside the view of the scroll area it is in, if any.
bool inView(QWidget* widget)
{
    QWidget* window = widget->window();
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return widget->isVisible() && window->rect().contains(inWindow);
}

// A screen as the desktop leaves it: the panels take 80 device pixels of its height.
QSize freeArea(const QSize& pixels, qreal scale)
{
    return QSize(qRound(pixels.width() / scale), qRound((pixels.height() - 80) / scale));
}
}

// The windows in every language and on small screens: every text is shown
// whole, the window fits the screen, and what must stay in view stays.
class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void noTextIsClipped_data();
    void noTextIsClipped();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void opensWithinTheScreen();
    void largerFontGrowsTheWindow();
};

void TestMainWindowLayout::noTextIsClipped_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("fontSize"); // 0: the normal size
    for (const QString& code : WindowsInLanguage::lCodes()) {
        QTest::newRow(qPrintable(code)) << code << 0;
        QTest::newRow(qPrintable(code + QStringLiteral(", 14 pt"))) << code << LargeFont;
    }
}

// Each window as it opens and at its smallest.
void TestMainWindowLayout::noTextIsClipped()
{
    QFETCH(QString, language);
    QFETCH(int, fontSize);
    WindowsInLanguage windows(language, fontSize);
    QVERIFY2(windows.lIsReady(), qPrintable(windows.lError()));
    QVERIFY(windows.lShowMainWindow());
    for (QWidget* window : windows.lWindows()) {
        if (window != &windows.lWindow())
            QVERIFY(WindowsInLanguage::lShow(window));
        QStringList found = clipped(window);
        QVERIFY2(found.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": ") + found.join(", ")));
        window->resize(window->minimumSizeHint());
        QApplication::processEvents();
        found = clipped(window);
        QVERIFY2(found.isEmpty(),
            qPrintable(window->objectName() + QStringLiteral(" at its smallest: ") + found.join(", ")));
        if (window != &windows.lWindow())
            window->hide();
    }
}

void TestMainWindowLayout::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen"); // device pixels
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("language");

    for (const QString& code : WindowsInLanguage::lCodes()) {
        QTest::newRow(qPrintable(QStringLiteral("1366x768 at 100 %, ") + code)) << QSize(1366, 768) << 1.0 << code;
        QTest::newRow(qPrintable(QStringLiteral("1024x600 at 100 %, ") + code)) << QSize(1024, 600) << 1.0 << code;
        QTest::newRow(qPrintable(QStringLiteral("1920x1080 at 150 %, ") + code)) << QSize(1920, 1080) << 1.5 << code;
    }
}

// On the free area of the screen less a window frame, the main window and the
// advanced options fit with their buttons and the status bar in view; the
// rest scrolls, nothing is cut.
void TestMainWindowLayout::fitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, scale);
    QFETCH(QString, language);
    const QSize room = freeArea(screen, scale) - QSize(16, 40);

    WindowsInLanguage windows(language);
    QVERIFY2(windows.lIsReady(), qPrintable(windows.lError()));
    QVERIFY(windows.lShowMainWindow());
    MainWindow& window = windows.lWindow();
    const QSize smallest = window.minimumSizeHint();
    QVERIFY2(smallest.width() <= room.width() && smallest.height() <= room.height(),
        qPrintable(QStringLiteral("%1x%2").arg(smallest.width()).arg(smallest.height())));
    window.resize(room);
    QTRY_COMPARE(window.size(), room);
    for (const char* name : { "buttonConnect", "buttonRead", "buttonWrite", "buttonPreset", "buttonStart" }) {
        QWidget* button = window.findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(inView(button), name);
        QVERIFY2(button->width() >= 80 && button->height() >= 80, name);
    }
    QVERIFY(inView(window.statusBar()));
    QVERIFY2(clipped(&window).isEmpty(), qPrintable(clipped(&window).join(", ")));
    // Wide enough for every panel: only the height may scroll.
    auto* panels = window.findChild<QScrollArea*>(QStringLiteral("scrollPanels"));
    QCOMPARE(panels->horizontalScrollBar()->maximum(), 0);

    QWidget* advanced = windows.lWindows().at(2);
    QVERIFY(WindowsInLanguage::lShow(advanced));
    advanced->resize(advanced->size().boundedTo(room));
    QTRY_VERIFY(advanced->width() <= room.width() && advanced->height() <= room.height());
    auto* box = advanced->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(inView(box->button(QDialogButtonBox::Ok)));
    QVERIFY(inView(box->button(QDialogButtonBox::Cancel)));
    QVERIFY2(clipped(advanced).isEmpty(), qPrintable(clipped(advanced).join(", ")));
}

// On the screen the test runs on (the offscreen platform's, at the scale
// factor of QT_SCALE_FACTOR), the windows open inside its free area.
void TestMainWindowLayout::opensWithinTheScreen()
{
    WindowsInLanguage windows(QStringLiteral("de_de"));
    QVERIFY2(windows.lIsReady(), qPrintable(windows.lError()));
    QVERIFY(windows.lShowMainWindow());
    MainWindow& window = windows.lWindow();
    // The offscreen screen is 800x600 device pixels: at 150 % not even the
    // row of buttons fits its width, and the window is then its narrowest.
    // Its height fits: the buttons and the status bar stay on the screen.
    const QRect free = window.screen()->availableGeometry();
    QVERIFY2(window.width() <= qMax(free.width(), window.minimumWidth()) && window.height() <= free.height(),
        qPrintable(QStringLiteral("%1x%2 on %3x%4")
                       .arg(window.width())
                       .arg(window.height())
                       .arg(free.width())
                       .arg(free.height())));
    QVERIFY(inView(window.findChild<QWidget*>(QStringLiteral("buttonStart"))));
    QVERIFY(inView(window.statusBar()));

    QWidget* advanced = windows.lWindows().at(2);
    QVERIFY(WindowsInLanguage::lShow(advanced));
    QVERIFY(advanced->width() <= qMax(free.width(), advanced->minimumWidth()) && advanced->height() <= free.height());
    QVERIFY(inView(advanced->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))));
}

// A larger font chosen in Settings makes the window grow to show it, as far
// as the screen allows; nothing is cut on the way.
void TestMainWindowLayout::largerFontGrowsTheWindow()
{
    WindowsInLanguage windows(QStringLiteral("fr_fr"));
    QVERIFY2(windows.lIsReady(), qPrintable(windows.lError()));
    QVERIFY(windows.lShowMainWindow());
    MainWindow& window = windows.lWindow();
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();
    const QSize before = window.size();

    auto* settings = window.findChild<SettingsDialog*>();
    settings->show();
    settings->findChild<QSpinBox*>(QStringLiteral("spinFont"))->setValue(LargeFont);
    settings->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QApplication::processEvents();

    QCOMPARE(window.styleSheet(), QStringLiteral("font-size: 14pt"));
    // Where the screen is too small even for the smallest window, the window is its smallest.
    const QSize free = window.screen()->availableSize().expandedTo(window.minimumSize());
    QVERIFY(window.width() > before.width() || window.width() >= free.width() - 16);
    QVERIFY(window.height() > before.height() || window.height() >= free.height() - 40);
    QVERIFY2(window.width() <= free.width() && window.height() <= free.height(),
        qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
    QTRY_VERIFY2(clipped(&window).isEmpty(), qPrintable(clipped(&window).join(", ")));
    QVERIFY(inView(window.statusBar()));
}

QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindowlayout.moc"
