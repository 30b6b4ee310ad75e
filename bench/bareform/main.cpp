// velmora-bare-form: the main window's form with its icons in a plain
// window, nothing behind it (no settings, no device link, no time service,
// no update check). What the tool's start-up is measured against, side by
// side, by velmora-bench's startup figures.
#include "ui_mainwindow.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    QMainWindow window;
    Ui::MainWindow form;
    form.setupUi(&window);
    window.show();
    return app.exec();
}
