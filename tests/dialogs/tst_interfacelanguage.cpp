#include "dialogs/AdvancedOptionsDialog.h"
#include "session/InterfaceLanguage.h"
#include "storage/PresetStorage.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
QString cancelText()
{
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}
}

// The language chosen in the configuration reaches what Qt itself shows
// (standard buttons, the file dialog) and the dates with month names, not
// only the tool's own texts; the machine's own locale plays no part. It lasts
// as long as its object: the command line runs in-process in the tests.
class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void languageReachesQtAndDates_data();
    void languageReachesQtAndDates();
    void choiceThatCannotBeFollowedIsEnglish_data();
    void choiceThatCannotBeFollowedIsEnglish();

private:
    std::unique_ptr<QTemporaryDir> workDir;
    QString previousDir;
};

void TestInterfaceLanguage::init()
{
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir->path()));
}

void TestInterfaceLanguage::cleanup()
{
    QLocale::setDefault(QLocale::system());
    QDir::setCurrent(previousDir);
    workDir.reset();
}

void TestInterfaceLanguage::languageReachesQtAndDates_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("lookIn"); // the file dialog's folder caption
    QTest::addColumn<QString>("march");

    QTest::newRow("English") << "en_us"
                             << "Cancel"
                             << "Look in:"
                             << "Mar";
    QTest::newRow("German") << "de_de"
                            << "Abbrechen"
                            << "Suchen in:" << QString::fromUtf8("März");
    QTest::newRow("French") << "fr_fr"
                            << "Annuler" << QString::fromUtf8("Voir dans :") << "mars";
    QTest::newRow("Italian") << "it_ch"
                             << "Annulla"
                             << "Cerca in:"
                             << "mar";
    QTest::newRow("Spanish") << "es_es"
                             << "Cancelar"
                             << "Ver en:"
                             << "mar";
    QTest::newRow("Brazilian Portuguese") << "pt_br"
                                          << "Cancelar"
                                          << "Procurar em:"
                                          << "mar.";
}

void TestInterfaceLanguage::languageReachesQtAndDates()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QFETCH(QString, lookIn);
    QFETCH(QString, march);

    const LanguageMap table = InterfaceLanguage::lTable();
    const QString baseName = table.value(code).second;
    if (code != QLatin1String("en_us"))
        QVERIFY(QFile::copy(
            QStringLiteral(VELMORA_RUN_DIR "/") + baseName + QStringLiteral(".qm"), baseName + QStringLiteral(".qm")));
    PresetStorage config;
    config.lSetValue(QStringLiteral("language"), code);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    {
        const InterfaceLanguage language(config);
        QCOMPARE(language.lCode(), code);
        QCOMPARE(cancelText(), cancel);
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(files.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), lookIn);

        AdvancedOptionsDialog advanced;
        advanced.lSetStartDate(true, QDateTime(QDate(2030, 3, 1), QTime(10, 0), Qt::UTC));
        advanced.show();
        const QString start = advanced.findChild<QCheckBox*>(QStringLiteral("checkStartDate"))->text();
        QVERIFY2(start.contains(QStringLiteral("01/") + march + QStringLiteral("/2030")), qPrintable(start));
    }
    // Gone with its object: the texts and the locale are as they were before.
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    QCOMPARE(QLocale().language(), QLocale::Japanese);
}

void TestInterfaceLanguage::choiceThatCannotBeFollowedIsEnglish_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("a code of no language") << "xx_yy";
    QTest::newRow("German without its translation file") << "de_de";
}

// Dates and Qt's own texts follow only a language whose translation is in
// use: a window half in one language and half in another helps no one.
void TestInterfaceLanguage::choiceThatCannotBeFollowedIsEnglish()
{
    QFETCH(QString, code);
    PresetStorage config;
    config.lSetValue(QStringLiteral("language"), code);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    const InterfaceLanguage language(config);
    QCOMPARE(language.lCode(), InterfaceLanguage::EnglishCode);
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(QLocale().toString(QDate(2030, 3, 1), QStringLiteral("MMM")), QStringLiteral("Mar"));
}

QTEST_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
