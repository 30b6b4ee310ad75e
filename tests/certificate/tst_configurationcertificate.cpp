#include "RecordSamples.h"
#include "certificate/ConfigurationCertificate.h"
#include "records/RecordBook.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// What a poppler tool says about a PDF, or why it could not.
QString poppler(const QString& tool, const QString& file, const QStringList& options = {})
{
    QProcess process;
    process.start(tool, QStringList(options) << file << QStringLiteral("-"));
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), { file });
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text without its line breaks and blanks, for values a line may break.
QString squeezed(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}
}

// The certificate rendered to PDF and read back with poppler's tools, as
// someone checking it would read it.
class TestConfigurationCertificate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printsTheRecordInWords();
    void printsRecordTextsAsTheyStand();
    void staysOnOnePage();
    void speaksTheChosenLanguage();
    void saysWhyItCannotBeWritten();

private:
    ConfigurationRecord storedRecord(ConfigurationRecord record);

    std::unique_ptr<QTemporaryDir> directory;
    std::unique_ptr<RecordBook> book;
    std::unique_ptr<QTranslator> translator;
};

void TestConfigurationCertificate::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("Needs poppler-utils (pdftotext, pdfinfo); scripts/setup installs them");
}

void TestConfigurationCertificate::init()
{
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    book = std::make_unique<RecordBook>();
    RecordBook::Options options;
    options.station = QStringLiteral("desk-1");
    QString error;
    QVERIFY2(book->lOpen(RecordSettings(), directory->filePath(QStringLiteral("vlrecords.db")), &error, options),
        qPrintable(error));
}

void TestConfigurationCertificate::cleanup()
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    book.reset();
    directory.reset();
}

// As the book keeps it: its place in the chain and its hash.
ConfigurationRecord TestConfigurationCertificate::storedRecord(ConfigurationRecord record)
{
    const RecordBook::Appended appended = book->lAppend(record);
    if (appended.status != RecordBook::Appended::Status::Stored)
        qWarning() << appended.error;
    return appended.record;
}

void TestConfigurationCertificate::printsTheRecordInWords()
{
    storedRecord(RecordSamples::write(QStringLiteral("NV-1041"), 0));
    const ConfigurationRecord record = storedRecord(RecordSamples::write(QStringLiteral("NV-1042"), 3));
    QCOMPARE(record.hash.size(), 64);
    const QString file = directory->filePath(QStringLiteral("certificate.pdf"));
    QString error;
    QVERIFY2(ConfigurationCertificate::lRender(record, file, &error, English), qPrintable(error));

    const QString info = pdfInfo(file);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QLatin1String("(letter)")), qPrintable(info));
    QVERIFY2(info.contains(QLatin1String("Configuration certificate NV-1042")), qPrintable(info));

    const QString text = poppler(QStringLiteral("pdftotext"), file, { QStringLiteral("-layout") });
    for (const QString& expected : { QStringLiteral("Configuration certificate"), QStringLiteral("NV-1042"),
             QStringLiteral("Multiuse"), QStringLiteral("Idle"), QStringLiteral("Write"), QStringLiteral("Succeeded"),
             QStringLiteral("09:17:51 02/May/2024 UTC"), QStringLiteral("stratum 2"), QStringLiteral("desk-1"),
             RecordBook::lCurrentUser(), QStringLiteral("8 minutes"), QStringLiteral("30 minutes"),
             QStringLiteral("-20 °C"), QStringLiteral("8.5 °C"), QStringLiteral("UTC+01:00"),
             QStringLiteral("Shipment 3, keep cool"), QStringLiteral("Air"), QStringLiteral("NV0042"),
             QStringLiteral("Password for configuration"), QStringLiteral("required"),
             QStringLiteral("06:00:00 03/May/2024"), QStringLiteral("set (changed)"),
             QStringLiteral("read back as written"), QStringLiteral("All 23 checked settings read back as written."),
             QStringLiteral("number 2 of station desk-1") }) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    }
    QVERIFY2(squeezed(text).contains(record.hash), qPrintable(text));
    QVERIFY2(squeezed(text).contains(record.previousHash), qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("secret")));
}

void TestConfigurationCertificate::printsRecordTextsAsTheyStand()
{
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("<b>NV</b>&amp;7"), 1);
    record.after->reportTexts[DeviceConfiguration::SenderSlot] = QStringLiteral("<i>Cold</i> & <u>Co</u>");
    record.message = QStringLiteral("<img src=\"/etc/passwd\"><a href=\"x\">click</a> done");
    record = storedRecord(record);
    const QString file = directory->filePath(QStringLiteral("markup.pdf"));
    QString error;
    QVERIFY2(ConfigurationCertificate::lRender(record, file, &error, English), qPrintable(error));
    const QString text = poppler(QStringLiteral("pdftotext"), file);
    for (const QString& expected : { QStringLiteral("<b>NV</b>&amp;7"), QStringLiteral("<i>Cold</i> & <u>Co</u>"),
             QStringLiteral("<img src=\"/etc/passwd\"><a href=\"x\">click</a> done") })
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

// Long texts and many checks make the page denser, never a second one.
void TestConfigurationCertificate::staysOnOnePage()
{
    ConfigurationRecord record = RecordSamples::write(QStringLiteral("NV-1043"), 2);
    for (int slot : { 0, 1, 2 })
        record.after->reportTexts[slot] = QString(60, QLatin1Char('W'));
    record.message = QStringLiteral("A long message. ").repeated(40);
    record.timeServer = QStringLiteral("a-very-long-time-server-name.norvale.example").repeated(4);
    for (int i = 0; i < 40; ++i)
        record.checks.append({ QStringLiteral("extra%1").arg(i), QStringLiteral("x"), QStringLiteral("y"), false });
    record = storedRecord(record);
    const QString file = directory->filePath(QStringLiteral("long.pdf"));
    QString error;
    QVERIFY2(ConfigurationCertificate::lRender(record, file, &error, German), qPrintable(error));
    const QString info = pdfInfo(file);
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QLatin1String("(A4)")), qPrintable(info));
    const QString text = poppler(QStringLiteral("pdftotext"), file);
    // The end of the document is on the page too.
    QVERIFY2(squeezed(text).contains(record.hash), qPrintable(text));
    QVERIFY(text.contains(QLatin1String("extra39")));
}

void TestConfigurationCertificate::speaksTheChosenLanguage()
{
    translator = std::make_unique<QTranslator>();
    QVERIFY(translator->load(QStringLiteral("velmara-config-gui_de"), QStringLiteral(VELMORA_RUN_DIR)));
    QCoreApplication::installTranslator(translator.get());
    const ConfigurationRecord record = storedRecord(RecordSamples::write(QStringLiteral("NV-1044"), 3));
    const QString file = directory->filePath(QStringLiteral("zertifikat.pdf"));
    QString error;
    QVERIFY2(ConfigurationCertificate::lRender(record, file, &error, German), qPrintable(error));
    const QString text = poppler(QStringLiteral("pdftotext"), file, { QStringLiteral("-layout") });
    for (const QString& expected : { QStringLiteral("Konfigurationszertifikat"), QStringLiteral("Messintervall"),
             QStringLiteral("8 Minuten"), QStringLiteral("8,5 °C"), QStringLiteral("06:00:00 03/Mai/2024"),
             QStringLiteral("Erfolgreich"), QStringLiteral("wie geschrieben zurückgelesen") }) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    }
    QVERIFY(!text.contains(QLatin1String("Sampling time")));
    QVERIFY(squeezed(text).contains(record.hash));
}

void TestConfigurationCertificate::saysWhyItCannotBeWritten()
{
    const ConfigurationRecord record = storedRecord(RecordSamples::write(QStringLiteral("NV-1045")));
    const QString file = directory->filePath(QStringLiteral("missing/certificate.pdf"));
    QString error;
    QVERIFY(!ConfigurationCertificate::lRender(record, file, &error, English));
    QVERIFY2(error.contains(QDir::toNativeSeparators(file)), qPrintable(error));
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(TestConfigurationCertificate)
#include "tst_configurationcertificate.moc"
