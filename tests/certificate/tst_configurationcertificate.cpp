/*
 * Runs Qt Test cases that append sample records to a new record book, gather from it the group
 * belonging to one record, and render that group. Most cases write a PDF and read it back as text
 * through poppler's tools; a few look at the HTML or at the grouping alone, where exact cells or
 * uids matter. Edits to the samples come before storing, since gathering reads the book and not
 * the test's list. The book, its directory and the translator are shared by the helpers, made anew
 * for each run of a test function and dropped after it.
 */
#include "RecordSamples.h"
#include "certificate/ConfigurationCertificate.h"
#include "records/RecordBook.h"
#include "session/WriteVerification.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {
// The renderer is handed one of these locales in each call, so the expected numbers and paper size
// do not hang on the machine's own: the tests expect Letter for the American one and A4 for the
// German one.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale French(QLocale::French, QLocale::France);
// The printed name comes first, then the site. The site may be empty; signsAsTheSettingsSay covers
// that case.
const ConfigurationCertificate::Signature Signer { QStringLiteral("Anna Rossi"),
    QStringLiteral("Norvale Pharma, Verona plant") };

using Action = ConfigurationRecord::Action;
using Outcome = ConfigurationRecord::Outcome;

// What a poppler tool says about a PDF, or why it could not.
QString poppler(const QString& tool, const QString& file, const QStringList& options = {})
{
    // A failure comes back as text in angle brackets rather than as an empty string, so a test
    // that looks for words in the result fails with the reason in its message.
    QProcess process;
    // The tools take options first, then the PDF, then the output file; "-" as the output file
    // sends the text to standard output, where it is read below.
    process.start(tool, QStringList(options) << file << QStringLiteral("-"));
    // A program that does not start also ends up here, because waitForFinished then returns false.
    // Tool and error text go into one arg call, so a "%1" inside the error text is not replaced in
    // turn.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Unlike the helper above it passes no "-", as pdfinfo prints to standard output by itself. The
// exit code is not looked at: without output the result is empty, which pageCount turns into -1.
QString pdfInfo(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), { file });
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& file)
{
    // "Pages:" followed by blanks, "3" and a line end gives 3. With no such line the result is -1,
    // which fails the lower bounds that tests set on the page count.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(pdfInfo(file));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text without its line breaks and blanks, for values a line may break.
QString squeezed(QString text)
{
    // An expected value with blanks of its own must go through here as well before it is compared;
    // a hash broken as "ab12", line end, "cd34" becomes "ab12cd34" and is found as it stands.
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

// The rows of the configuration table, as the HTML has them: name, value, read-back.
QVector<QStringList> settingRows(const QString& html)
{
    QVector<QStringList> rows;
    // Matches only rows of exactly three cells without tags inside them, where just the third may
    // carry attributes. Other rows are passed over, and the captured texts keep their HTML
    // escapes.
    const QRegularExpression row(QStringLiteral("<tr><td>([^<]*)</td><td>([^<]*)</td><td[^>]*>([^<]*)</td></tr>"));
    for (auto match = row.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        rows.append({ found.captured(1), found.captured(2), found.captured(3) });
    }
    return rows;
}

// Keeps order and duplicates, so a caller can detect a setting listed twice by counting before and
// after removing duplicates.
QStringList namesOf(const QVector<QStringList>& rows)
{
    QStringList names;
    for (const QStringList& row : rows)
        names.append(row.at(0));
    return names;
}

QStringList rowNamed(const QVector<QStringList>& rows, const QString& name)
{
    for (const QStringList& row : rows) {
        if (row.at(0) == name)
            return row;
    }
    // A list of one entry: callers that test for three cells first stop there, and the message
    // names the row that was not found.
    return { QStringLiteral("<no row %1>").arg(name) };
}

// Returns a pointer into the record's own list, so a change through it changes the record. Use it
// before the list is resized or the record is replaced by its stored copy. The result is null when
// the record has no check for that field.
ConfigurationRecord::FieldCheck* checkOf(ConfigurationRecord* record, WriteVerification::Field field)
{
    for (ConfigurationRecord::FieldCheck& check : record->checks) {
        if (check.field == WriteVerification::lKey(field))
            return &check;
    }
    return nullptr;
}

// The uids come in the group's order, so comparing two lists tests the order of the records as
// well as which ones belong.
QStringList uidsOf(const ConfigurationGroup& group)
{
    QStringList uids;
    for (const ConfigurationRecord& record : group.lRecords())
        uids.append(record.uid);
    return uids;
}

using Change = std::function<void(QVector<ConfigurationRecord>*)>;
}

// Lets a test data column hold a function, so each row of titlesWhatDidNotVerify can bring its own
// edit of the records. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

// The certificate of a configuration gathered from a real SQLite book,
// rendered to PDF and read back with poppler's tools, as someone checking it
// would read it.
class TestConfigurationCertificate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each test function and, for one with data, around each
    // row. Records stored for one row are therefore not in the chain of the next.
    void init();
    void cleanup();
    void printsTheConfigurationInWords();
    void eachSettingOnceWithItsReadBack();
    void gathersTheRecordsOfOneConfiguration_data();
    void gathersTheRecordsOfOneConfiguration();
    void passesOverActionsItDoesNotKnow();
    void titlesWhatDidNotVerify_data();
    void titlesWhatDidNotVerify();
    void signsAsTheSettingsSay();
    void numbersInTheChosenLanguage_data();
    void numbersInTheChosenLanguage();
    void longTextsGoOnOverPages();
    void printsRecordTextsAsTheyStand();
    void saysWhyItCannotBeWritten();

private:
    ConfigurationRecord storedRecord(ConfigurationRecord record);
    QVector<ConfigurationRecord> stored(const QVector<ConfigurationRecord>& records);
    ConfigurationGroup gathered(const ConfigurationRecord& record);
    QString rendered(const ConfigurationGroup& group, const QString& name, const QLocale& locale,
        const ConfigurationCertificate::Signature& signature = Signer);
    void useTranslation(const QLocale& locale);

    // Declared before the book, and so destroyed after it: the book's file lies in this directory.
    std::unique_ptr<QTemporaryDir> directory;
    std::unique_ptr<RecordBook> book;
    // The application keeps only a pointer to an installed translator, so it has to stay alive
    // here until it is removed. Null means that the source texts, which are English, are in use.
    std::unique_ptr<QTranslator> translator;
};

void TestConfigurationCertificate::initTestCase()
{
    // findExecutable gives an empty string for a program that is not on the path. Skipping in
    // initTestCase skips all the test functions, not just this one.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("Needs poppler-utils (pdftotext, pdfinfo); scripts/setup installs them");
}

void TestConfigurationCertificate::init()
{
    // A new empty directory means a new database file, so the chain starts with the first record
    // the test stores.
    directory = std::make_unique<QTemporaryDir>();
    QVERIFY(directory->isValid());
    book = std::make_unique<RecordBook>();
    RecordBook::Options options;
    // The station name is printed in the document; two tests look for it there.
    options.station = QStringLiteral("desk-1");
    QString error;
    QVERIFY2(book->lOpen(RecordSettings(), directory->filePath(QStringLiteral("vlrecords.db")), &error, options),
        qPrintable(error));
}

void TestConfigurationCertificate::cleanup()
{
    // Taken out of the application before it is deleted, so that texts looked up later do not go
    // through a dead translator. It is null after tests that use the source texts.
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    // The book goes before the directory, which deletes its contents when it is destroyed.
    book.reset();
    directory.reset();
}

// As the book keeps it: its place in the chain and its hash.
ConfigurationRecord TestConfigurationCertificate::storedRecord(ConfigurationRecord record)
{
    const RecordBook::Appended appended = book->lAppend(record);
    // QVERIFY contains a plain return and cannot be used in a function with a result, so a record
    // that was not stored is only reported as a warning here; the caller's own comparisons have to
    // fail.
    if (appended.status != RecordBook::Appended::Status::Stored)
        qWarning() << appended.error;
    return appended.record;
}

QVector<ConfigurationRecord> TestConfigurationCertificate::stored(const QVector<ConfigurationRecord>& records)
{
    QVector<ConfigurationRecord> kept;
    // One after another, because the place in this list becomes the place in the chain. Tests that
    // mix two loggers rely on it, and on the result having the same indexes as the input.
    for (const ConfigurationRecord& record : records)
        kept.append(storedRecord(record));
    return kept;
}

ConfigurationGroup TestConfigurationCertificate::gathered(const ConfigurationRecord& record)
{
    QString error;
    // Needs a record as it came back from storing. Any record of the configuration will do as the
    // starting point; an error is a warning only, for the same reason as in storedRecord.
    const ConfigurationGroup group = ConfigurationGroup::lGather(*book, record, &error);
    if (!error.isEmpty())
        qWarning() << error;
    return group;
}

// The PDF's text, laid out as on the page.
QString TestConfigurationCertificate::rendered(const ConfigurationGroup& group, const QString& name,
    const QLocale& locale, const ConfigurationCertificate::Signature& signature)
{
    // The name is taken inside the test's own directory. A rendering failure is returned as text,
    // so it shows up in the message of the comparison that fails on it.
    const QString file = directory->filePath(name);
    QString error;
    if (!ConfigurationCertificate::lRender(group, signature, file, &error, locale))
        return QStringLiteral("<not rendered: %1>").arg(error);
    return poppler(QStringLiteral("pdftotext"), file, { QStringLiteral("-layout") });
}

void TestConfigurationCertificate::useTranslation(const QLocale& locale)
{
    // At most one translator is installed at a time; a second call first takes out the one before
    // it.
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    if (locale.language() == QLocale::English)
        return;
    translator = std::make_unique<QTranslator>();
    // The first two letters of the locale's name pick the catalogue: "de_DE" gives "de", so the
    // file name ends in "_de". A failed load marks the test as failed but returns only from this
    // helper.
    QVERIFY(translator->load(
        QStringLiteral("velmara-config-gui_") + locale.name().left(2), QStringLiteral(VELMORA_RUN_DIR)));
    QCoreApplication::installTranslator(translator.get());
}

// A verified write and its start, with another logger configured side by
// side: its records stand between them in the station's chain.
void TestConfigurationCertificate::printsTheConfigurationInWords()
{
    // A record of a third logger goes first, so the configuration under test does not begin the
    // chain and its first record has a previous hash that belongs to something else.
    storedRecord(RecordSamples::write(QStringLiteral("NV-1041"), 0));
    QVector<ConfigurationRecord> mine = RecordSamples::configured(QStringLiteral("NV-1042"), 3);
    QVector<ConfigurationRecord> other = RecordSamples::configured(QStringLiteral("NV-1043"), 4);
    // The logger under test gets places 0, 2 and 5, the other one 1, 3 and 4. The indexes used
    // further down are these places.
    const QVector<ConfigurationRecord> records = stored({ mine[0], other[0], mine[1], other[1], other[2], mine[2] });
    // Starts from the verification in the middle, so the gathering has to find the write before it
    // and the start after it, across the other logger's records.
    const ConfigurationGroup group = gathered(records[2]);
    QCOMPARE(uidsOf(group), QStringList({ records[0].uid, records[2].uid, records[5].uid }));

    const QString file = directory->filePath(QStringLiteral("certificate.pdf"));
    QString error;
    QVERIFY2(ConfigurationCertificate::lRender(group, Signer, file, &error, English), qPrintable(error));
    const QString info = pdfInfo(file);
    // The American locale has to lead to Letter paper; pdfinfo names the format next to the page
    // size.
    QVERIFY2(info.contains(QLatin1String("(letter)")), qPrintable(info));
    // pdfinfo prints the title stored in the document's properties, so this checks that title and
    // not the heading on the page.
    QVERIFY2(info.contains(QLatin1String("Configuration certificate NV-1042")), qPrintable(info));
    const int pages = pageCount(file);
    QVERIFY2(pages >= 1, qPrintable(info));

    const QString text = poppler(QStringLiteral("pdftotext"), file, { QStringLiteral("-layout") });
    for (const QString& expected :
        { QStringLiteral("Configuration certificate"), QStringLiteral("NV-1042"), QStringLiteral("Multiuse"),
            QStringLiteral("Idle"), QStringLiteral("Write"), QStringLiteral("Verification"),
            QStringLiteral("Succeeded"), QStringLiteral("Written; the next record is its verification."),
            QStringLiteral("09:17:51 02/May/2024 UTC"), QStringLiteral("stratum 2"), QStringLiteral("desk-1"),
            RecordBook::lCurrentUser(), QStringLiteral("8 minutes"), QStringLiteral("30 minutes"),
            QStringLiteral("-20 °C"), QStringLiteral("8.5 °C"), QStringLiteral("UTC+01:00"),
            QStringLiteral("Shipment 3, keep cool"), QStringLiteral("Air"), QStringLiteral("NV0042"),
            QStringLiteral("Password for configuration"), QStringLiteral("required"),
            QStringLiteral("06:00:00 03/May/2024"), QStringLiteral("set (changed)"),
            QStringLiteral("read back as written"), QStringLiteral("All 23 checked settings read back as written."),
            QStringLiteral("Recording started"), QStringLiteral("09:18:51 02/May/2024 UTC"),
            QStringLiteral("Page 1 of %1").arg(pages), QStringLiteral("Page %1 of %1").arg(pages) }) {
        // The whole text goes into the message, as a missing phrase alone would not show whether
        // it was absent or merely laid out over two lines.
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
    }
    // Every record of the configuration can be found in the history by its
    // hash; the other logger's only as a previous record's.
    for (const int i : { 0, 2, 5 }) {
        QVERIFY2(squeezed(text).contains(records[i].hash), qPrintable(text));
        QVERIFY2(squeezed(text).contains(records[i].previousHash), qPrintable(text));
    }
    // Record 3 is the one to test. The printed records 0, 2 and 5 name as previous the leading
    // write and records 1 and 4, so the hashes of 1 and 4 do appear; that of 3 is previous only to
    // record 4, which is not printed.
    QVERIFY(!squeezed(text).contains(records[3].hash));
    QVERIFY(!text.contains(QLatin1String("NV-1043")));
    QVERIFY(!text.contains(QLatin1String("secret")));
    QVERIFY(!text.contains(QLatin1String("NOT VERIFIED")));
}

// Each setting once, under its name, its read-back on its row: no row is
// named by a check's key, none of the verified settings lacks its result.
void TestConfigurationCertificate::eachSettingOnceWithItsReadBack()
{
    // Record 0 is the write, 1 the verification and 2 the start; the checks sit in the
    // verification.
    QVector<ConfigurationRecord> records = RecordSamples::configured(QStringLiteral("NV-1050"), 2);
    ConfigurationRecord::FieldCheck* sampling = checkOf(&records[1], WriteVerification::Field::SamplingTime);
    QVERIFY(sampling);
    // The found value is given in seconds, as checks store it; the document has to turn 300 s into
    // 5 minutes, against the 7 minutes written.
    sampling->found = QStringLiteral("300 s");
    sampling->matches = false;
    // The outcome is a field of its own and does not follow from a check's flag, so both are set
    // to describe the same mismatch.
    records[1].outcome = Outcome::Mismatch;
    records = stored(records);
    // The HTML is enough here and keeps cells apart, which the text of a PDF does not.
    const QString html = ConfigurationCertificate::lHtml(gathered(records[1]), Signer, English);

    const QVector<QStringList> rows = settingRows(html);
    QStringList names = namesOf(rows);
    const int count = names.size();
    names.removeDuplicates();
    QCOMPARE(names.size(), count);
    // Walks the enum through its meta-object, so a field added later is covered without touching
    // the test. Fields with an empty key are left out.
    const QMetaEnum fields = QMetaEnum::fromType<WriteVerification::Field>();
    for (int i = 0; i < fields.keyCount(); ++i) {
        const QString key = WriteVerification::lKey(WriteVerification::Field(fields.value(i)));
        if (!key.isEmpty())
            QVERIFY2(!html.contains(QStringLiteral(">%1<").arg(key)), qPrintable(key));
    }
    for (const char* name : { "Minimum temperature", "Maximum temperature", "Clock of the logger", "Sender",
             "Recipient", "Information", "Barcode", "Shipment type", "Time zone of the logger", "Start delay",
             "Button lock", "Automatic START", "Automatic STOP", "START with the button", "Password" }) {
        // The size is tested before the third cell is read, which keeps the one-entry list for a
        // missing row from being indexed past its end.
        const QStringList row = rowNamed(rows, QLatin1String(name));
        QVERIFY2(row.size() == 3 && row.at(2) == QLatin1String("read back as written"), qPrintable(row.join('|')));
    }
    QCOMPARE(rowNamed(rows, QStringLiteral("Sampling time")),
        QStringList({ "Sampling time", "7 minutes", "read back as 5 minutes" }));
    // What the logger does not read back has no result, and says so.
    QCOMPARE(rowNamed(rows, QStringLiteral("Battery")).at(2), QStringLiteral("–"));
    // Changing one check leaves the total at 23, so the summary has to count one difference and
    // name it.
    QVERIFY(html.contains(QLatin1String("1 of 23 checked settings read back differently: Sampling time.")));
}

void TestConfigurationCertificate::gathersTheRecordsOfOneConfiguration_data()
{
    // Both columns hold places in the list that the test function stores; the order there and the
    // numbers here must be changed together.
    QTest::addColumn<int>("chosen"); // in the station's chain
    QTest::addColumn<QList<int>>("group");

    // 0, 1: an earlier configuration, started; 2: another logger;
    // 3, 4, 5: the write, verification and start; 6: another logger's write;
    // 7, 8: a later write, verified, not started.
    QTest::newRow("from the write") << 3 << QList<int> { 3, 4, 5 };
    QTest::newRow("from the verification") << 4 << QList<int> { 3, 4, 5 };
    QTest::newRow("from the start") << 5 << QList<int> { 3, 4, 5 };
    // Place 1 is a start whose verification was left out, so the group has two records. The write
    // at place 3, for the same logger, has to end it.
    QTest::newRow("an earlier configuration") << 0 << QList<int> { 0, 1 };
    // The group has to stop at the write in place 7 and not reach back to the start in place 5,
    // although the serial number is the same.
    QTest::newRow("the later one, not started") << 8 << QList<int> { 7, 8 };
}

void TestConfigurationCertificate::gathersTheRecordsOfOneConfiguration()
{
    QFETCH(int, chosen);
    QFETCH(QList<int>, group);
    const QString serial = QStringLiteral("NV-1060");
    // The three configurations share one serial number, so the serial alone cannot tell their
    // records apart.
    const QVector<ConfigurationRecord> earlier = RecordSamples::configured(serial, 1);
    const QVector<ConfigurationRecord> now = RecordSamples::configured(serial, 2);
    const QVector<ConfigurationRecord> later = RecordSamples::configured(serial, 3);
    // The second record of the earlier configuration is left out on purpose: its write and start
    // must be grouped without a verification between them.
    const QVector<ConfigurationRecord> records
        = stored({ earlier[0], earlier[2], RecordSamples::write(QStringLiteral("NV-1061"), 4), now[0], now[1], now[2],
            RecordSamples::write(QStringLiteral("NV-1062"), 5), later[0], later[1] });
    QStringList expected;
    for (const int i : group)
        expected.append(records[i].uid);
    QCOMPARE(uidsOf(gathered(records[chosen])), expected);
}

// Another kind of record between or before a configuration's records (a
// newer tool's) neither joins it nor ends it.
void TestConfigurationCertificate::passesOverActionsItDoesNotKnow()
{
    // Works on a plain list through lFrom, without the book. Nothing is stored, so the uids are
    // set by hand to tell the records apart.
    QVector<ConfigurationRecord> records = RecordSamples::configured(QStringLiteral("NV-1070"), 1);
    for (int i = 0; i < records.size(); ++i)
        records[i].uid = QStringLiteral("uid-%1").arg(i);
    // A copy of the write, so apart from the action and the uid nothing about it keeps it out of
    // the group.
    ConfigurationRecord unknown = records[0];
    unknown.action = Action(7);
    unknown.uid = QStringLiteral("unknown");
    const QVector<ConfigurationRecord> chain { unknown, records[0], unknown, records[1], unknown, records[2] };
    // Each of the three records is chosen in turn; all have to lead to the same group in the same
    // order.
    for (const ConfigurationRecord& chosen : records) {
        const ConfigurationGroup group = ConfigurationGroup::lFrom(chain, chosen);
        QCOMPARE(uidsOf(group), QStringList({ "uid-0", "uid-1", "uid-2" }));
        QVERIFY(group.lIsVerified());
    }
    // The unknown record itself stands alone.
    QCOMPARE(uidsOf(ConfigurationGroup::lFrom(chain, unknown)), QStringList { "unknown" });
}

void TestConfigurationCertificate::titlesWhatDidNotVerify_data()
{
    // The edit is applied to the three sample records before they are stored. "chosen" is an index
    // into the list as the edit leaves it, and "records" is the expected size of the gathered
    // group.
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("why");
    QTest::addColumn<QString>("meaning");

    QTest::newRow("mismatch") << Change([](QVector<ConfigurationRecord>* records) {
        // The found value differs from the written one, with the flag and the outcome set to agree
        // with it. All three records stay, and the start, at index 2, is the one chosen.
        ConfigurationRecord::FieldCheck* check = checkOf(&(*records)[1], WriteVerification::Field::MaxTemperature);
        check->found = QStringLiteral("2.349 \u00b0C");
        check->matches = false;
        (*records)[1].outcome = Outcome::Mismatch;
    }) << 2 << 3 << "the logger reads back settings other than those written"
                              << "Configured by (not verified)";
    QTest::newRow("verification failed") << Change([](QVector<ConfigurationRecord>* records) {
        (*records)[1].outcome = Outcome::Failed;
        (*records)[1].checks.resize(3);
    }) << 0 << 3 << "the read-back of the configuration did not complete"
                                         << "Configured by (not verified)";
    // Removing index 1 takes out the verification: the write stays at 0 and the start moves from 2
    // to 1, which is why 1 is chosen and two records are expected.
    QTest::newRow("not verified") << Change([](QVector<ConfigurationRecord>* records) { records->remove(1); }) << 1 << 2
                                  << "the configuration was written but not read back"
                                  << "Configured by (not verified)";
    // A failed write is never read back; a verification after it is one of its own.
    QTest::newRow("write failed") << Change([](QVector<ConfigurationRecord>* records) {
        (*records)[0].outcome = Outcome::Failed;
        // Takes out two records from index 1 on, the verification and the start, and leaves the
        // failed write alone.
        records->remove(1, 2);
    }) << 0 << 1 << "the write of the configuration did not complete"
                                  << "Configured by (not verified)";
    // After the start of the configuration before: a second start of the same.
    QTest::newRow("start alone") << Change([](QVector<ConfigurationRecord>* records) { records->remove(0, 2); }) << 0
                                 << 1 << "no write or read-back of this configuration is recorded"
                                 << "Recorded by (not verified)";
}

// A configuration that did not read back as written is never called a
// certificate, and says at the top why it is not verified.
void TestConfigurationCertificate::titlesWhatDidNotVerify()
{
    QFETCH(Change, change);
    QFETCH(int, chosen);
    QFETCH(int, records);
    QFETCH(QString, why);
    QFETCH(QString, meaning);
    // A verified configuration before it must not lend it its verification.
    stored(RecordSamples::configured(QStringLiteral("NV-1080"), 0));
    QVector<ConfigurationRecord> configured = RecordSamples::configured(QStringLiteral("NV-1080"), 1);
    // Runs before storing, so the book holds the records as edited and the gathering sees nothing
    // of the removed ones.
    change(&configured);
    configured = stored(configured);
    const ConfigurationGroup group = gathered(configured.at(chosen));
    // The size shows that the verified configuration stored first, for the same serial number, was
    // not drawn in.
    QCOMPARE(group.lRecords().size(), records);
    QVERIFY(!group.lIsVerified());

    const QString file = directory->filePath(QStringLiteral("not-verified.pdf"));
    QString error;
    QVERIFY2(ConfigurationCertificate::lRender(group, Signer, file, &error, English), qPrintable(error));
    QVERIFY2(pdfInfo(file).contains(QStringLiteral("Configuration record — NOT VERIFIED NV-1080")),
        qPrintable(pdfInfo(file)));
    const QString text = poppler(QStringLiteral("pdftotext"), file);
    // Line breaks become single blanks, so a sentence that wraps on the page is still found as one
    // phrase, and the heading can be tested as the very start.
    const QString flat = text.simplified();
    QVERIFY2(flat.startsWith(QStringLiteral("Configuration record — NOT VERIFIED")), qPrintable(text));
    QVERIFY2(!text.contains(QLatin1String("Configuration certificate")), qPrintable(text));
    QVERIFY2(flat.contains(QStringLiteral("Not verified: ") + why), qPrintable(text));
    QVERIFY2(flat.contains(meaning + QStringLiteral(" Anna Rossi")), qPrintable(text));
    QVERIFY(!flat.contains(QLatin1String("Configured and verified by")));
}

// The block a records rule asks of a signed record: the printed name, the
// site, what the signature means, when (with the zone), the clock, the tool,
// a line to sign on, and every page numbered of all.
void TestConfigurationCertificate::signsAsTheSettingsSay()
{
    const QVector<ConfigurationRecord> records = stored(RecordSamples::configured(QStringLiteral("NV-1090"), 0));
    // Gathered from the write, yet the signature block below has to carry the time of the
    // verification.
    const ConfigurationGroup group = gathered(records[0]);
    const QString file = directory->filePath(QStringLiteral("signed.pdf"));
    QString error;
    // The German locale is passed without installing a translator, so the labels stay in English.
    QVERIFY2(ConfigurationCertificate::lRender(group, Signer, file, &error, German), qPrintable(error));
    const QString flat = poppler(QStringLiteral("pdftotext"), file).simplified();
    // The verification at 09:16:20 UTC, in Rome's summer time, where the tests run.
    for (const QString& expected : { QStringLiteral("Configured and verified by Anna Rossi"),
             QStringLiteral("Site or company Norvale Pharma, Verona plant"),
             QStringLiteral("Station and user desk-1, operating-system user ") + RecordBook::lCurrentUser(),
             QStringLiteral("Date and time 2024-05-02 11:16 UTC+02:00"),
             QStringLiteral("Time source time server ntp1.norvale.example"),
             QStringLiteral("Tool version Velmora Configuration Tool ") + RecordBook::lToolVersion(),
             QStringLiteral("Signature ________________") }) {
        QVERIFY2(flat.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + flat));
    }
    const int pages = pageCount(file);
    for (int page = 1; page <= pages; ++page) {
        const QString footer = QStringLiteral("Page %1 of %2").arg(page).arg(pages);
        // Exactly one: a footer missing from a page gives 0, one printed twice gives 2.
        QCOMPARE(flat.count(footer), 1);
    }
    // With two pages there must be no "Page 3 of", whatever total it would claim.
    QVERIFY(!flat.contains(QStringLiteral("Page %1 of").arg(pages + 1)));

    // No site set: the line says so; a name that looks like markup is printed as typed.
    const ConfigurationCertificate::Signature unnamed { QStringLiteral("<b>Rossi</b> & Co"), QString() };
    // Looked at as HTML, because only there can the escaped form be told from real markup.
    const QString html = ConfigurationCertificate::lHtml(group, unnamed, English);
    QVERIFY(html.contains(QLatin1String("(not set in the settings)")));
    QVERIFY(html.contains(QLatin1String("&lt;b&gt;Rossi&lt;/b&gt; &amp; Co")));
    QVERIFY(!html.contains(QLatin1String("<b>Rossi</b>")));
}

void TestConfigurationCertificate::numbersInTheChosenLanguage_data()
{
    // "expected" has words that must be in the text; "absent" has stored forms, other languages'
    // number forms and untranslated labels that must not be.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    // A stored "-20.000" is to print as "-20" and "2.500" as "2.5", while 2.349 keeps its three
    // decimals because they carry a value. The heading says not verified since the maximum
    // temperature differs.
    QTest::newRow("English") << English
                             << QStringList { "Configuration record — NOT VERIFIED", "-20 °C", "2.5 °C", "7 minutes",
                                    "read back as 2.349 °C", "4,355 (0x1103)", "UTC+01:00" }
                             << QStringList { "-20.000", "2.500", "2,349", "420 s" };
    // Point and comma change roles: 4355 becomes "4.355" and 2.349 becomes "2,349". A "2.349 °C"
    // left in the text would be the stored form passed through unconverted.
    QTest::newRow("German") << German
                            << QStringList { "NICHT VERIFIZIERT", "-20 °C", "2,5 °C", "7 Minuten",
                                   "zurückgelesen als 2,349 °C", "4.355 (0x1103)", "UTC+01:00", "06:00:00 03/Mai/2024" }
                            << QStringList { "-20.000", "-20,000", "2.349 °C", "Sampling time", "NOT VERIFIED" };
    QTest::newRow("French") << French
                            << QStringList { "NON VÉRIFIÉ", "-20 °C", "2,5 °C", "7 minutes", "relu comme 2,349 °C",
                                   "Température minimale" }
                            << QStringList { "-20.000", "2.349 °C", "Minimum temperature" };
}

// The read-back's values are stored as the check writes them ("-20.000 °C",
// which German reads as minus twenty thousand); the document puts them in
// the language's numbers with the precision the logger holds.
void TestConfigurationCertificate::numbersInTheChosenLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    // Must come before the rendering, because texts are translated at the moment they are looked
    // up.
    useTranslation(locale);
    QVector<ConfigurationRecord> records = RecordSamples::configured(QStringLiteral("NV-1100"), 2);
    // The write and the verification each hold the configuration, so both copies get the same
    // values and differ from nothing but the read-back.
    for (const int i : { 0, 1 }) {
        records[i].after->policies = 4355;
        records[i].after->maxTemperature = 2.5f;
    }
    ConfigurationRecord::FieldCheck* policies = checkOf(&records[1], WriteVerification::Field::Policies);
    // 4355 is 0x1103: 4096 + 256 + 3. Wanted and found are set alike, so this check still counts
    // as matching.
    policies->wanted = policies->found = QStringLiteral("4355 (0x1103)");
    // The logger holds another upper bound than the one written.
    ConfigurationRecord::FieldCheck* maximum = checkOf(&records[1], WriteVerification::Field::MaxTemperature);
    maximum->wanted = QStringLiteral("2.500 \u00b0C");
    maximum->found = QStringLiteral("2.349 \u00b0C");
    maximum->matches = false;
    records[1].outcome = Outcome::Mismatch;
    records = stored(records);
    // Besides joining wrapped lines, simplified turns non-breaking blanks into plain ones, so "2,5
    // °C" is found whichever blank the document uses.
    const QString text = rendered(gathered(records[1]), QStringLiteral("language.pdf"), locale).simplified();
    for (const QString& word : expected)
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" not in:\n") + text));
    for (const QString& word : absent)
        QVERIFY2(!text.contains(word), qPrintable(word + QStringLiteral(" in:\n") + text));
}

// Long texts and many checks go on over more pages in the same print size,
// each page numbered of all; nothing is shrunk to fit one.
void TestConfigurationCertificate::longTextsGoOnOverPages()
{
    QVector<ConfigurationRecord> records = RecordSamples::configured(QStringLiteral("NV-1110"), 2);
    for (int slot : { 0, 1, 2 })
        records[0].after->reportTexts[slot] = records[1].after->reportTexts[slot] = QString(60, QLatin1Char('W'));
    // Sixteen characters forty times make 640, a text that has to wrap over many lines. The
    // 60-letter texts and the server name have no blank to break at.
    records[1].message = QStringLiteral("A long message. ").repeated(40);
    records[1].timeServer = QStringLiteral("a-very-long-time-server-name.norvale.example").repeated(4);
    for (int i = 0; i < 40; ++i)
        records[1].checks.append({ QStringLiteral("extra%1").arg(i), QStringLiteral("x"), QStringLiteral("y"), false });
    // Stored only now, with the forty extra checks in the verification. Their keys belong to no
    // known setting, so the document can name them only by key.
    records = stored(records);
    const QString file = directory->filePath(QStringLiteral("long.pdf"));
    QString error;
    QVERIFY2(ConfigurationCertificate::lRender(gathered(records[2]), Signer, file, &error, German), qPrintable(error));
    QVERIFY2(pdfInfo(file).contains(QLatin1String("(A4)")), qPrintable(pdfInfo(file)));
    const int pages = pageCount(file);
    QVERIFY2(pages >= 2, qPrintable(pdfInfo(file)));
    const QString text = poppler(QStringLiteral("pdftotext"), file);
    for (int page = 1; page <= pages; ++page)
        QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(text));
    // The end of the document is there, on the last page.
    QVERIFY2(squeezed(text).contains(records[2].hash), qPrintable(text));
    // The extra checks are numbered 0 to 39, so this is the last of them; finding it shows that
    // the list was not cut off.
    QVERIFY(text.contains(QLatin1String("extra39")));

    // The words of the last extra check are as tall as on a page of its own: the 9-point type.
    const QString boxes = poppler(QStringLiteral("pdftotext"), file, { QStringLiteral("-bbox") });
    // With -bbox, pdftotext gives each word its edges in points. The first group captures the top
    // edge and the second the bottom one, so their difference is the height of the word's box.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">extra39</word>"));
    const QRegularExpressionMatch match = word.match(boxes);
    QVERIFY2(match.hasMatch(), qPrintable(boxes.left(2000)));
    const double height = match.captured(2).toDouble() - match.captured(1).toDouble();
    // A range, because a word's box is as tall as the font's line and not exactly 9 points. Text
    // shrunk to half size, say from 10 to 5, would fall below 8.
    QVERIFY2(height >= 8.0 && height <= 14.0, qPrintable(QString::number(height)));
}

void TestConfigurationCertificate::printsRecordTextsAsTheyStand()
{
    // The serial number holds tags and a ready-made entity. "&amp;" must come out as those five
    // characters; a document that took it as markup would show "&" alone.
    QVector<ConfigurationRecord> records = RecordSamples::configured(QStringLiteral("<b>NV</b>&amp;7"), 1);
    for (ConfigurationRecord& record : records) {
        if (record.after)
            record.after->reportTexts[DeviceConfiguration::SenderSlot] = QStringLiteral("<i>Cold</i> & <u>Co</u>");
    }
    records[1].message = QStringLiteral("<img src=\"/etc/passwd\"><a href=\"x\">click</a> done");
    ConfigurationRecord::FieldCheck* sampling = checkOf(&records[1], WriteVerification::Field::SamplingTime);
    sampling->found = QStringLiteral("<b>300</b> s");
    sampling->matches = false;
    records = stored(records);
    // In the order it is drawn, cell by cell, and without blanks: a narrow
    // column may break a line anywhere.
    const QString file = directory->filePath(QStringLiteral("markup.pdf"));
    // The record is rendered to a PDF and not only to HTML, so the test covers what the text
    // engine makes of the escapes.
    QString error;
    QVERIFY2(ConfigurationCertificate::lRender(gathered(records[1]), Signer, file, &error, English), qPrintable(error));
    const QString text = squeezed(poppler(QStringLiteral("pdftotext"), file, { QStringLiteral("-raw") }));
    for (const QString& expected : { QStringLiteral("<b>NV</b>&amp;7"), QStringLiteral("<i>Cold</i> & <u>Co</u>"),
             QStringLiteral("<img src=\"/etc/passwd\"><a href=\"x\">click</a> done"),
             QStringLiteral("read back as <b>300</b> s") })
        QVERIFY2(text.contains(squeezed(expected)), qPrintable(expected + QStringLiteral(" not in:\n") + text));
}

void TestConfigurationCertificate::saysWhyItCannotBeWritten()
{
    const ConfigurationRecord record = storedRecord(RecordSamples::write(QStringLiteral("NV-1045")));
    // The directory "missing" is not created, so the file cannot be opened for writing. Rendering
    // has to return false and give the reason, not create the directory.
    const QString file = directory->filePath(QStringLiteral("missing/certificate.pdf"));
    QString error;
    QVERIFY(!ConfigurationCertificate::lRender(gathered(record), Signer, file, &error, English));
    // The path is compared with the platform's separators, the form the message is expected to
    // use.
    QVERIFY2(error.contains(QDir::toNativeSeparators(file)), qPrintable(error));
    QVERIFY(!QFile::exists(file));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after it
// or its meta-object would be missing when linking.
QTEST_MAIN(TestConfigurationCertificate)
#include "tst_configurationcertificate.moc"
