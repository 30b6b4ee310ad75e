// velmora-guide-screenshots: takes the pictures of the quick-start guide from
// the real main window and dialogs, in the interface language given, with the
// logger simulator standing in for a logger. Run through scripts/guide-screenshots.

#include "LoggerSimulator.h"
#include "ModalAnswerer.h"
#include "device/VelmoraInterface.h"
#include "dialogs/AdvancedOptionsDialog.h"
#include "dialogs/PasswordDialog.h"
#include "dialogs/SettingsDialog.h"
#include "mainwindow/MainWindow.h"
#include "session/InterfaceLanguage.h"
#include "session/LanguageMap.h"
#include "session/ToolContext.h"
#include "session/ToolSettings.h"
#include "storage/PresetStorage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <functional>

namespace {
constexpr int GuidePictureWidth = 720;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

void settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void showAndSettle(QWidget* widget)
{
    widget->show();
    QElapsedTimer clock;
    clock.start();
    while (!(widget->windowHandle() && widget->windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    settle(300);
}

bool save(const QPixmap& picture, const QDir& output, const QString& name)
{
    const QString path = output.filePath(name);
    const bool saved = picture.save(path);
    out() << (saved ? "saved " : "cannot save ") << path << Qt::endl;
    return saved;
}

// The part of the window that holds these widgets, with a small margin.
QPixmap grabAround(QWidget* window, const QList<QWidget*>& widgets)
{
    QRect area;
    for (const QWidget* widget : widgets)
        area |= QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    return window->grab(area.adjusted(-6, -6, 6, 6) & window->rect());
}

// Message boxes are answered with their escape button (No, Cancel or OK), so the
// tool never confirms anything; each is reported, as it tells what went wrong.
// The dialogs the guide pictures are left to grabModal.
void answerMessageBoxes(ModalAnswerer& answerer)
{
    answerer.lAnswerEvery([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        out() << "message box \"" << box->windowTitle() << "\": " << box->text() << Qt::endl;
        QAbstractButton* button = box->escapeButton() ? box->escapeButton() : box->buttons().value(0);
        if (button)
            button->click();
        else
            box->close();
    });
}

// Runs the action that opens a modal dialog of this class and pictures the
// dialog; false when none opened.
bool grabModal(const char* className, const std::function<void()>& open, const QDir& output, const QString& name)
{
    bool grabbed = false;
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&]() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->inherits(className) || !dialog->isVisible())
            return;
        watcher.stop();
        settle(300);
        grabbed = save(dialog->grab(), output, name);
        if (auto* asDialog = qobject_cast<QDialog*>(dialog))
            asDialog->reject();
    });
    watcher.start();
    QTimer::singleShot(3000, &watcher, &QTimer::stop);
    open();
    return grabbed;
}

void describeShipment(SimulatedLogger& logger)
{
    logger.samplingTime = 900;
    logger.startDelay = 3600;
    logger.minTempMilli = 2000;
    logger.maxTempMilli = 8000;
    logger.texts = QStringList { QStringLiteral("Norvale Pharma Logistics, Milano"),
        QStringLiteral("St. Mary Hospital Pharmacy"), QStringLiteral("Vaccines - keep between 2 and 8 C"),
        QStringLiteral("Air"), QStringLiteral("4006381333") };
}

bool grabMainWindow(MainWindow& window, const QDir& output)
{
    showAndSettle(&window);
    window.findChild<QPushButton*>(QStringLiteral("buttonConnect"))->click();
    settle(1500);
    out() << "logger connected: " << (window.lDeviceLink()->lIsConnected() ? "yes" : "no") << Qt::endl;

    const auto child = [&window](const char* name) { return window.findChild<QWidget*>(QLatin1String(name)); };
    // The guide's window is narrower than the main window's designed size; a
    // smooth reduction here reads better than the page's own scaling.
    bool saved = save(window.grab().scaledToWidth(GuidePictureWidth, Qt::SmoothTransformation), output,
        QStringLiteral("mainwindow.png"));
    saved &= save(child("groupInfo")->grab(), output, QStringLiteral("devinfo.png"));
    saved &= save(child("groupSetup")->grab(), output, QStringLiteral("setup.png"));
    saved &= save(
        grabAround(&window, { child("groupInfo_2"), child("groupInfo_3") }), output, QStringLiteral("report.png"));
    saved &= save(
        grabAround(&window, { child("buttonConnect"), child("buttonStart") }), output, QStringLiteral("buttons.png"));
    return saved;
}

// The settings a new user is advised to keep, not the ones the pictures are taken with.
bool grabSettings(MainWindow& window, const QString& language, const QDir& output)
{
    const QString fileName = QStringLiteral("recommended.vlconf");
    PresetStorage recommended;
    recommended.lSetValue(QStringLiteral("language"), language);
    recommended.lSetValue(QStringLiteral("fontsize"), QString::number(QApplication::font().pointSize()));
    recommended.lSetValue(QStringLiteral("disabletime"), QStringLiteral("0"));
    recommended.lSetValue(QStringLiteral("useserverpool"), QStringLiteral("1"));
    recommended.lSetValue(QStringLiteral("disablefast"), QStringLiteral("0"));
    if (!recommended.lSave(fileName))
        return false;
    SettingsDialog dialog(&window);
    dialog.lSetConfigFileName(fileName);
    dialog.lLoadSettings();
    dialog.lSetLanguageMap(InterfaceLanguage::lTable());
    showAndSettle(&dialog);
    const bool saved = save(dialog.grab(), output, QStringLiteral("settings.png"));
    dialog.hide();
    return saved;
}

// The window's own dialog once the read filled it; on its own while the
// window cannot read a logger yet.
bool grabAdvancedOptions(MainWindow& window, const QDir& output)
{
    auto* button = window.findChild<QPushButton*>(QStringLiteral("buttonAdvanced"));
    if (button->isVisible() && button->isEnabled()
        && grabModal(
            "AdvancedOptionsDialog", [button]() { button->click(); }, output, QStringLiteral("advanced.png")))
        return true;
    AdvancedOptionsDialog dialog(&window);
    showAndSettle(&dialog);
    const bool saved = save(dialog.grab(), output, QStringLiteral("advanced.png"));
    dialog.hide();
    return saved;
}

bool grabUnlock(MainWindow& window, const QDir& output)
{
    LoggerSimulator locked;
    describeShipment(locked.lModel());
    locked.lModel().password = QStringLiteral("secret");
    locked.lModel().locked = true;
    if (!locked.lOpen())
        return false;
    const QSharedPointer<VelmoraInterface> link(new VelmoraInterface);
    if (!link->lConnect(locked.lSlavePath()))
        return false;
    PasswordDialog dialog(&window);
    dialog.lSetInterface(link);
    showAndSettle(&dialog);
    dialog.lShowDetails(true);
    settle(300);
    const bool saved = save(dialog.grab(), output, QStringLiteral("unlock.png"));
    dialog.hide();
    link->lDisconnect();
    return saved;
}

bool installTranslation(QTranslator& translator, const QString& language, const QString& directory)
{
    const LanguageMap table = InterfaceLanguage::lTable();
    if (!table.contains(language))
        return false;
    if (language == QLatin1String("en_us"))
        return true;
    if (!translator.load(table.value(language).second, directory))
        return false;
    // The dialogs' standard buttons and the dates speak the language too, as in the tool.
    QLocale::setDefault(InterfaceLanguage::lLocale(language));
    InterfaceLanguage::lInstallQtTranslation(*QCoreApplication::instance(), language);
    return QApplication::installTranslator(&translator);
}
}

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Takes the quick-start guide's pictures of the real windows."));
    parser.addHelpOption();
    const QCommandLineOption languageOption(QStringLiteral("language"),
        QStringLiteral("Interface language code (en_us, it_ch, es_es, pt_br...)."), QStringLiteral("code"),
        QStringLiteral("en_us"));
    const QCommandLineOption translationsOption(QStringLiteral("translations"),
        QStringLiteral("Folder with the compiled translations."), QStringLiteral("dir"), QDir::currentPath());
    const QCommandLineOption outputOption(
        QStringLiteral("output"), QStringLiteral("Folder the pictures are written to."), QStringLiteral("dir"));
    parser.addOptions({ languageOption, translationsOption, outputOption });
    parser.process(app);
    if (!parser.isSet(outputOption))
        parser.showHelp(2);

    const QString language = parser.value(languageOption);
    const QDir output(QDir(parser.value(outputOption)).absolutePath());
    const QString translations = QDir(parser.value(translationsOption)).absolutePath();
    QTranslator translator;
    if (!installTranslation(translator, language, translations)) {
        out() << "no translation for " << language << " in " << translations << Qt::endl;
        return 1;
    }
    if (!QDir().mkpath(output.path()))
        return 1;

    // The window reads "vlconf" from the working directory: a scratch one, with
    // the language and without the time service, whose answers (or their absence
    // here) would change the pictures from run to run.
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path()))
        return 1;
    PresetStorage config;
    config.lSetValue(QStringLiteral("language"), language);
    // A file without the size would give the smallest font.
    config.lSetValue(QStringLiteral("fontsize"), QString::number(QApplication::font().pointSize()));
    config.lSetValue(QStringLiteral("disabletime"), QStringLiteral("1"));
    if (!config.lSave(QStringLiteral("vlconf")))
        return 1;

    LoggerSimulator logger;
    describeShipment(logger.lModel());
    if (!logger.lOpen()) {
        out() << "cannot start the logger simulator: " << logger.lErrorString() << Qt::endl;
        return 1;
    }

    ModalAnswerer answerer;
    answerMessageBoxes(answerer);
    // The simulated logger as the only port; no update message may cover the window.
    ToolContext::Seams seams;
    seams.portLister = [&logger]() { return SerialPortDescriptorList { logger.lPortDescriptor() }; };
    seams.versionFileUrl = ToolContext::lRefusingLoopbackUrl();
    ToolContext context(ToolSettings::FileName, seams);
    MainWindow window(context);
    window.lSetLanguageMap(InterfaceLanguage::lTable());

    bool saved = grabMainWindow(window, output);
    saved &= grabSettings(window, language, output);
    saved &= grabAdvancedOptions(window, output);
    saved &= grabUnlock(window, output);

    // Leave without the window's exit question or a settings file of its own.
    window.lDeviceLink()->lDisconnect();
    QDir::setCurrent(QDir::tempPath());
    return saved ? 0 : 1;
}
