#include "WindowsInLanguage.h"

#include "OfflineSeams.h"
#include "RecordSamples.h"
#include "dialogs/AdvancedOptionsDialog.h"
#include "dialogs/HistoryDialog.h"
#include "dialogs/PasswordDialog.h"
#include "dialogs/SettingsDialog.h"
#include "mainwindow/MainWindow.h"
#include "records/RecordBook.h"
#include "session/InterfaceLanguage.h"
#include "storage/PresetStorage.h"
#include "time/TimeZoneDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest>

QStringList WindowsInLanguage::lCodes()
{
    return InterfaceLanguage::lTable().keys();
}

WindowsInLanguage::WindowsInLanguage(const QString& code, int fontSize)
{
    previousDir = QDir::currentPath();
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path())) {
        error = QStringLiteral("no working directory");
        return;
    }
    const LanguageMap table = InterfaceLanguage::lTable();
    const QString baseName = table.value(code).second;
    const QString compiled = QStringLiteral(VELMORA_RUN_DIR "/") + baseName + QStringLiteral(".qm");
    if (code != QLatin1String("en_us") && !QFile::copy(compiled, baseName + QStringLiteral(".qm"))) {
        error = QStringLiteral("no translation ") + compiled;
        return;
    }
    PresetStorage config;
    config.lSetValue(QStringLiteral("language"), code);
    // No time service: its answers would change the window from run to run.
    config.lSetValue(QStringLiteral("disabletime"), QStringLiteral("1"));
    config.lSetValue(QStringLiteral("preseten"), QStringLiteral("1"));
    config.lSetValue(QStringLiteral("presetpath"), workDir.filePath(QStringLiteral("default.vpr")));
    if (fontSize > 0)
        config.lSetValue(QStringLiteral("fontsize"), QString::number(fontSize));
    if (!config.lSave(QStringLiteral("vlconf"))) {
        error = QStringLiteral("cannot write vlconf");
        return;
    }
    // One record beside the configuration, for the History window to show.
    RecordBook book;
    QString bookError;
    if (!book.lOpen(RecordSettings(), RecordSettings::lLocalPath(QStringLiteral("vlconf")), &bookError)
        || book.lAppend(RecordSamples::write(QStringLiteral("NV-1042"))).status
            != RecordBook::Appended::Status::Stored) {
        error = QStringLiteral("no records: ") + bookError;
        return;
    }
    book.lClose();
    language = std::make_unique<InterfaceLanguage>(config);
    window = std::make_unique<MainWindow>(OfflineSeams::lContext());
    window->lSetLanguageMap(table);
}

WindowsInLanguage::~WindowsInLanguage()
{
    window.reset();
    // Both translations and the locale go with it.
    language.reset();
    QDir::setCurrent(previousDir);
}

bool WindowsInLanguage::lShowMainWindow()
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return false;
    window->lDisableDeviceControls(false);
    // What a connected logger may show: every row of the device panel, the
    // lock in both its places and the custom values.
    for (const char* name : { "buttonToolTimeZone", "labelTimeZone", "labelTimeZoneStatic", "labelLastReset",
             "labelLastResetStatic", "buttonAdvanced", "checkLock" })
        window->findChild<QWidget*>(QLatin1String(name))->show();
    for (const char* name : { "comboSampling", "comboDelay", "comboTemp" }) {
        auto* combo = window->findChild<QComboBox*>(QLatin1String(name));
        combo->setCurrentIndex(combo->count() - 1);
    }
    window->findChild<QWidget*>(QStringLiteral("buttonToolTimeZone"))->setEnabled(true);
    // The layouts follow the controls shown.
    QApplication::processEvents();
    return true;
}

bool WindowsInLanguage::lShow(QWidget* shown)
{
    shown->show();
    if (!QTest::qWaitForWindowExposed(shown))
        return false;
    // The unlock dialog's details are one click away.
    if (auto* unlock = qobject_cast<PasswordDialog*>(shown))
        unlock->lShowDetails(true);
    QApplication::processEvents();
    return true;
}

QList<QWidget*> WindowsInLanguage::lWindows()
{
    auto* advanced = window->findChild<AdvancedOptionsDialog*>();
    // A multiuse logger with a password and both automatic dates shows every control.
    advanced->lSetMultiuse(true);
    advanced->lSetFirmwareNumber(1002000);
    advanced->lSetPolicyWord(0x0107);
    advanced->lSetPasswordText(QStringLiteral("secret"));
    advanced->lSetStartDate(true, QDateTime(QDate(2030, 9, 1), QTime(10, 0), Qt::UTC));
    advanced->lSetStopDate(true, QDateTime(QDate(2030, 9, 2), QTime(10, 0), Qt::UTC));
    // Time configuration on, one server, records on a server: every control
    // of the settings is enabled.
    auto* settings = window->findChild<SettingsDialog*>();
    settings->findChild<QCheckBox*>(QStringLiteral("checkDisableTime"))->setChecked(false);
    settings->findChild<QCheckBox*>(QStringLiteral("checkUsePool"))->setChecked(false);
    settings->findChild<QCheckBox*>(QStringLiteral("checkRecordServer"))->setChecked(true);
    // The history with its record chosen and the dates of a period of its own;
    // built as the menu opens it, and closed again.
    window->findChild<QAction*>(QStringLiteral("actionHistory"))->trigger();
    auto* history = window->findChild<HistoryDialog*>();
    if (!history)
        return {};
    history->hide();
    history->findChild<QDateEdit*>(QStringLiteral("dateSince"))->setDate(QDate(2024, 5, 1));
    auto* period = history->findChild<QComboBox*>(QStringLiteral("comboPeriod"));
    period->setCurrentIndex(period->count() - 1);
    return { window.get(), settings, advanced, window->findChild<PasswordDialog*>(),
        window->findChild<TimeZoneDialog*>(), history };
}
