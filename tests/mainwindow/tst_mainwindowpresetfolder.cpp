/*
 * Runs the main window in a temporary folder and checks which directory it proposes to its preset
 * dialogs. Each call of ask() puts a function in place of the dialogs that records the proposed
 * directory and returns a ready answer. The one test saves, loads and cancels, then opens a second
 * window in the same folder, so the remembered directory must have outlived the first window.
 */
#include "ModalAnswerer.h"
#include "OfflineSeams.h"
#include "mainwindow/MainWindow.h"
#include "storage/PresetStorage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The preset file dialogs start in the folder of the preset file last saved
// or loaded, also after a restart: the folder is kept in the configuration
// file.
class TestMainWindowPresetFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dialogsStartInTheFolderLastUsed();

private:
    void openWindow();
    QString ask(const char* action, const QString& answer);

    std::unique_ptr<QTemporaryDir> workDir;
    QString previousDir;
    std::unique_ptr<MainWindow> window;
    QStringList askedIn;
};

void TestMainWindowPresetFolder::init()
{
    // The old directory is noted before the switch because cleanup() returns to it. "vlconf" is a
    // relative name, so the configuration lands in the temporary folder, where the window opened
    // later finds it.
    workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(workDir->isValid());
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir->path()));
    askedIn.clear();
    // No time service: a loaded preset's zone then asks nothing.
    PresetStorage config;
    config.lSetValue(QStringLiteral("disabletime"), QStringLiteral("1"));
    QVERIFY(config.lSave(QStringLiteral("vlconf")));
}

void TestMainWindowPresetFolder::cleanup()
{
    // The order matters: the window goes first, then the process leaves the folder, as some
    // platforms refuse to delete a current directory.
    window.reset();
    QDir::setCurrent(previousDir);
    workDir.reset();
}

void TestMainWindowPresetFolder::openWindow()
{
    window = std::make_unique<MainWindow>(OfflineSeams::lContext());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->lDisableDeviceControls(false);
}

// Triggers the menu action; its file dialog answers with the name given.
QString TestMainWindowPresetFolder::ask(const char* action, const QString& answer)
{
    const auto chooser = [this, answer](const QString&, const QString& directory, const QString&) {
        askedIn.append(directory);
        return answer;
    };
    window->lSetPresetFileChoosers(chooser, chooser);
    window->findChild<QAction*>(QLatin1String(action))->trigger();
    // For an empty list the index is -1 and value() gives an empty string, so a first dialog that
    // never opened shows as an empty directory.
    return askedIn.value(askedIn.size() - 1);
}

void TestMainWindowPresetFolder::dialogsStartInTheFolderLastUsed()
{
    const QDir work(workDir->path());
    QVERIFY(work.mkpath(QStringLiteral("cold")) && work.mkpath(QStringLiteral("frozen")));
    const QString cold = work.filePath(QStringLiteral("cold"));
    const QString frozen = work.filePath(QStringLiteral("frozen"));
    openWindow();

    const QString first = ask("actionSave", cold + QStringLiteral("/vaccines.vpr"));
    QVERIFY(!first.isEmpty());
    QVERIFY(QFile::exists(cold + QStringLiteral("/vaccines.vpr")));
    QCOMPARE(ask("actionLoad", QString()), cold);

    // A copy gives the second folder a loadable preset. Its dialog still opens in "cold", since
    // the directory is recorded before the load happens.
    QVERIFY(QFile::copy(cold + QStringLiteral("/vaccines.vpr"), frozen + QStringLiteral("/plasma.vpr")));
    QCOMPARE(ask("actionLoad", frozen + QStringLiteral("/plasma.vpr")), cold);
    QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("plasma.vpr")));
    // A cancelled dialog moves nothing.
    QCOMPARE(ask("actionSave", QString()), frozen);
    QCOMPARE(ask("actionSave", QString()), frozen);

    // The answer is queued before close(), which does not return until its question is answered.
    ModalAnswerer answerer;
    answerer.lPress(QMessageBox::Yes);
    QVERIFY(window->close());
    window.reset();
    openWindow();
    QCOMPARE(ask("actionLoad", QString()), frozen);
}

QTEST_MAIN(TestMainWindowPresetFolder)
#include "tst_mainwindowpresetfolder.moc"
