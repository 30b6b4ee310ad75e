#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class InterfaceLanguage;
class MainWindow;
class QWidget;

// The tool's windows in one interface language, built as the program builds
// them: a scratch working directory holds the configuration and the compiled
// translation from the build's run folder, the language is installed the
// program's way (its own and Qt's translations, its locale), then the main
// window is created with its dialogs. Everything is undone on destruction.
class WindowsInLanguage
{
public:
    // The six language codes of the interface.
    static QStringList lCodes();

    // fontSize 0: the application's normal size.
    explicit WindowsInLanguage(const QString& code, int fontSize = 0);
    ~WindowsInLanguage();

    bool lIsReady() const { return error.isEmpty(); }
    QString lError() const { return error; }
    MainWindow& lWindow() { return *window; }
    // The main window, then each dialog, prepared so that all of its
    // controls are shown and enabled as a connected logger would have them.
    QList<QWidget*> lWindows();
    // Shows the main window and its controls a connected logger shows.
    bool lShowMainWindow();
    // Shows one of lWindows(), not modally, as it looks once opened.
    static bool lShow(QWidget* shown);

private:
    QTemporaryDir workDir;
    QString previousDir;
    std::unique_ptr<InterfaceLanguage> language;
    std::unique_ptr<MainWindow> window;
    QString error;
};
