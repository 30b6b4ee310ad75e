#include "LoggerWindow.h"
#include "OpenedUrls.h"
#include "ResidentMemory.h"
#include "WorkflowTexts.h"
#include "device/VelmoraInterface.h"
#include "storage/PresetStorage.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace WorkflowTexts;

namespace {
// Every scheme a link could carry; none of them may reach a real handler.
const QStringList Schemes = { "https", "http", "file", "ftp", "mailto", "javascript", "smb", "qrc" };
// A picture rendered from the large file would take all of it, and /dev/zero
// would never end; what showing the texts takes beyond this is not text.
constexpr qint64 FlatMemoryKib = 24 * 1024;
constexpr qint64 LargeFileBytes = 128 * 1024 * 1024;
const QString Download = QStringLiteral("https://dl.norvale.example/velmora/1.4.0/setup.exe");
const QString AvailableText = QStringLiteral(
    "Velmora Configuration Tool v%1 is available for download.<p></p>Updating your current version (v1.3.3) is "
    "recommended.<p></p>Click Ok to download it.</center><p>Download site: <b>dl.norvale.example</b></p>");
const QString ZoneIgnoredText = QStringLiteral(
    "Loaded preset sets a Time Zone (%1) but Time Configuration is currently disabled.\nTime Zone will be ignored.");

// What a user could see and do with a label: its text, its format, and a
// click on every part of it, where a rendered link would open.
struct LabelLook
{
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    bool opensLinks = true;
};

LabelLook lookAt(QLabel* label)
{
    if (!label)
        return {};
    for (int y = 2; y < label->height(); y += 6) {
        for (int x = 2; x < label->width(); x += 6)
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    const bool linksReachable = label->openExternalLinks()
        && (label->textInteractionFlags() & (Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard));
    return { label->text(), label->textFormat(), linksReachable && label->textFormat() != Qt::PlainText };
}

QLabel* messageLabel(QWidget* box)
{
    return box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

bool writePreset(const QString& fileName, const QString& zone)
{
    PresetStorage store;
    store.lSetValue(QStringLiteral("timezone"), zone);
    store.lSetValue(QStringLiteral("info"), QStringLiteral("From file"));
    return store.lSave(fileName);
}
}

// Texts from the logger, a preset and the network that look like markup,
// through every place the window shows them: each is shown as the characters
// it is, opens nothing, and loads nothing, so memory stays flat.
class TestMainWindowHostileText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void identityFields_data();
    void identityFields();
    void nameChangedAfterTheConnect_data();
    void nameChangedAfterTheConnect();
    void unlockDialogTexts_data();
    void unlockDialogTexts();
    void presetZoneName_data();
    void presetZoneName();
    void updateBox_data();
    void updateBox();

private:
    void hostileTexts();
    void verifyFlatMemory();

    QTemporaryDir resources;
    QString largeFile;
    QString fifo;
    std::unique_ptr<LoggerWindow> fixture;
    std::unique_ptr<OpenedUrls> opened;
};

void TestMainWindowHostileText::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    QVERIFY(resources.isValid());
    // Sparse: it costs no disk, but reading it fills memory all the same.
    largeFile = resources.filePath(QStringLiteral("large.png"));
    QFile large(largeFile);
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(LargeFileBytes));
    large.close();
    fifo = resources.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
}

void TestMainWindowHostileText::init()
{
    fixture = std::make_unique<LoggerWindow>();
    QVERIFY2(fixture->lIsReady(), qPrintable(fixture->lError()));
    opened = std::make_unique<OpenedUrls>(Schemes);
}

void TestMainWindowHostileText::cleanup()
{
    const QList<QUrl> urls = opened->lUrls();
    opened.reset();
    const QList<ModalAnswerer::Seen> unexpected = fixture->lUnexpectedBoxes();
    fixture.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.value(0).title + QLatin1Char(' ') + unexpected.value(0).text));
    QVERIFY2(urls.isEmpty(), qPrintable(urls.value(0).toString()));
}

// One table for every surface. None holds a comma, which would split the
// identification into other fields, nor blanks at its ends, which the reply
// capture trims.
void TestMainWindowHostileText::hostileTexts()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("picture from a large local file") << QStringLiteral("<img src=\"%1\">").arg(largeFile);
    QTest::newRow("picture from a character device") << QStringLiteral("<img src=\"/dev/zero\">");
    QTest::newRow("picture from a FIFO") << QStringLiteral("<img src=\"file://%1\">").arg(fifo);
    QTest::newRow("link") << QStringLiteral("<a href=\"https://evil.example/\">Norvale support</a>");
    QTest::newRow("table") << QStringLiteral("<table border=\"1\"><tr><td>A</td><td>B</td></tr></table>");
    QTest::newRow("entity") << QStringLiteral("Tom &amp;lt; Jerry");
    QTest::newRow("control characters") << QString::fromUtf8("Norvale\x01Labs\x1b[31m\x7f!");
}

void TestMainWindowHostileText::verifyFlatMemory()
{
    const qint64 growthKib = ResidentMemory::lPeakGrowthKib();
    QVERIFY2(growthKib >= 0, "no resident memory figures");
    QVERIFY2(growthKib < FlatMemoryKib, qPrintable(QStringLiteral("peak grew by %1 KiB").arg(growthKib)));
}

void TestMainWindowHostileText::identityFields_data()
{
    hostileTexts();
}

void TestMainWindowHostileText::identityFields()
{
    QFETCH(QString, text);
    MainWindow& window = fixture->lShow();
    // A first read with plain values: what any read takes is not counted.
    QVERIFY(fixture->lConnect());
    window.grab();
    fixture->lClick("buttonConnect");
    QVERIFY(!window.lDeviceLink()->lIsConnected());

    fixture->lModel().serialNumber = text;
    fixture->lModel().hardwareRevision = text;
    ResidentMemory::lResetPeak();
    QVERIFY(fixture->lConnect());
    window.grab();
    verifyFlatMemory();
    for (const char* name : { "labelSerial", "labelHardwareRevision" }) {
        const LabelLook look = lookAt(fixture->lWidget<QLabel>(name));
        QCOMPARE(look.text, text);
        QCOMPARE(look.format, Qt::PlainText);
    }
}

void TestMainWindowHostileText::nameChangedAfterTheConnect_data()
{
    hostileTexts();
}

// The connect identified the logger; the read asks again, and a name that is
// not the logger's fails the read instead of reaching the window.
void TestMainWindowHostileText::nameChangedAfterTheConnect()
{
    QFETCH(QString, text);
    MainWindow& window = fixture->lShow();
    connect(&fixture->lSimulator(), &LoggerSimulator::sCommandReceived, this, [this, text](const QByteArray& command) {
        if (command == "e")
            fixture->lModel().deviceName = text;
    });
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    fixture->lAnswerer().lPress(QMessageBox::Ok);

    ResidentMemory::lResetPeak();
    QVERIFY(!fixture->lConnect());
    window.grab();
    verifyFlatMemory();
    QVERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts(), QStringList({ ReadFailed, ConnectedButFailed }));
    QCOMPARE(fixture->lWidget<QLabel>("labelDeviceName")->text(), QStringLiteral(" - "));
}

void TestMainWindowHostileText::unlockDialogTexts_data()
{
    hostileTexts();
}

// The report texts of a locked logger are shown before anyone has proved they
// may see them: whoever wrote them last chose them.
void TestMainWindowHostileText::unlockDialogTexts()
{
    QFETCH(QString, text);
    fixture->lModel().password = QStringLiteral("s3cret");
    fixture->lModel().locked = true;
    MainWindow& window = fixture->lShow();
    const auto cancel = [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); };
    // A first showing with plain texts, details and pictures as below: what
    // the dialog and the window take the first time they are drawn is not
    // counted, whichever test ran before in this process.
    fixture->lAnswerer().lHandle("PasswordDialog", [cancel](QWidget* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("buttonToggleInfo"))->click();
        dialog->grab();
        cancel(dialog);
    });
    fixture->lConnect();
    window.grab();
    QVERIFY(fixture->lAnswerer().lAllAnswered());

    fixture->lModel().texts = QStringList { text, text, text, QStringLiteral(" "), QString() };
    QList<LabelLook> looks;
    fixture->lAnswerer().lHandle("PasswordDialog", [&looks, cancel](QWidget* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("buttonToggleInfo"))->click();
        dialog->grab();
        for (const char* name : { "labelSender", "labelRecipient", "labelInformation" })
            looks.append(lookAt(dialog->findChild<QLabel*>(QLatin1String(name))));
        cancel(dialog);
    });
    ResidentMemory::lResetPeak();
    QVERIFY(!fixture->lConnect());
    window.grab();
    verifyFlatMemory();
    QVERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(looks.size(), 3);
    for (const LabelLook& look : qAsConst(looks)) {
        QCOMPARE(look.text, text);
        QCOMPARE(look.format, Qt::PlainText);
    }
}

void TestMainWindowHostileText::presetZoneName_data()
{
    hostileTexts();
}

// The zone of a preset that cannot be applied is named in a warning; the
// file's text goes into it as it stands.
void TestMainWindowHostileText::presetZoneName()
{
    QFETCH(QString, text);
    MainWindow& window = fixture->lShow();
    QVERIFY(writePreset(QStringLiteral("plain.vpr"), QStringLiteral("GMT+1:00")));
    QVERIFY(writePreset(QStringLiteral("hostile.vpr"), text));
    // A first warning with a plain zone: the first box's own cost is not counted.
    fixture->lAnswerer().lPress(QMessageBox::Ok);
    window.lLoadPreset(QStringLiteral("plain.vpr"));
    QVERIFY(fixture->lAnswerer().lAllAnswered());

    LabelLook look;
    Qt::TextFormat boxFormat = Qt::AutoText;
    fixture->lAnswerer().lHandle("QMessageBox", [&](QWidget* widget) {
        auto* box = static_cast<QMessageBox*>(widget);
        boxFormat = box->textFormat();
        box->grab();
        look = lookAt(messageLabel(box));
        box->button(QMessageBox::Ok)->click();
    });
    ResidentMemory::lResetPeak();
    window.lLoadPreset(QStringLiteral("hostile.vpr"));
    verifyFlatMemory();
    QVERIFY(fixture->lAnswerer().lAllAnswered());
    QCOMPARE(fixture->lBoxTexts().last(), ZoneIgnoredText.arg(text));
    QCOMPARE(boxFormat, Qt::PlainText);
    QCOMPARE(look.text, ZoneIgnoredText.arg(text));
    QCOMPARE(look.format, Qt::PlainText);
}

void TestMainWindowHostileText::updateBox_data()
{
    hostileTexts();
}

// The version file names the version; the box is rich text of its own, so
// the version goes into it escaped, and no link in it can open.
void TestMainWindowHostileText::updateBox()
{
    QFETCH(QString, text);
    MainWindow& window = fixture->lShow();
    fixture->lAnswerer().lPress(QMessageBox::Cancel);
    window.lUpdateAvailable(QStringLiteral("1.4.0"), Download);
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());

    LabelLook look;
    fixture->lAnswerer().lHandle("QMessageBox", [&look](QWidget* widget) {
        auto* box = static_cast<QMessageBox*>(widget);
        box->grab();
        look = lookAt(messageLabel(box));
        box->button(QMessageBox::Cancel)->click();
    });
    ResidentMemory::lResetPeak();
    window.lUpdateAvailable(text, Download);
    QTRY_VERIFY(fixture->lAnswerer().lAllAnswered());
    verifyFlatMemory();
    const QString escaped = AvailableText.arg(text.toHtmlEscaped());
    QCOMPARE(fixture->lBoxTexts().last(), escaped);
    QCOMPARE(look.text, escaped);
    QVERIFY(!look.opensLinks);
}

QTEST_MAIN(TestMainWindowHostileText)
#include "tst_mainwindowhostiletext.moc"
