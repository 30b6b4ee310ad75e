#include "DemoDriver.h"

#include "mainwindow/MainWindow.h"
#include "time/TimeManager.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

DemoDriver::DemoDriver(MainWindow& window, const QString& folder, const QString& password)
    : window(window)
    , folder(folder)
    , password(password)
{
}

void DemoDriver::lStart()
{
    QTimer::singleShot(0, this, &DemoDriver::startWhenTimeKnown);
}

// With a reference time the window puts the logger's clock in its zone, so
// Connect waits for the query the settings started; it ends within its timeout.
void DemoDriver::startWhenTimeKnown()
{
    const QSharedPointer<TimeManager> timeManager = window.lTimeManager();
    if (!timeManager->lIsQuerying()) {
        run();
        return;
    }
    connect(timeManager.data(), &TimeManager::sQuerySuccesful, this, &DemoDriver::run, Qt::QueuedConnection);
    connect(timeManager.data(), &TimeManager::sQueryTimeout, this, &DemoDriver::run, Qt::QueuedConnection);
}

void DemoDriver::run()
{
    if (started)
        return;
    started = true;
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "Cannot create " << folder << Qt::endl;
        QCoreApplication::exit(1);
        return;
    }
    // The workflows close their own progress dialogs; everything else is
    // pictured, then answered.
    answerer.lAnswerEvery([this](QWidget* modal) {
        allSaved = save(modal, nextName(modal)) && allSaved;
        answer(modal);
    });
    // Connect reads the logger completely; the dialogs on the way are answered as they open.
    window.findChild<QPushButton*>(QStringLiteral("buttonConnect"))->click();
    allSaved = save(&window, QStringLiteral("velmora-demo-window.png")) && allSaved;

    auto* advanced = window.findChild<QPushButton*>(QStringLiteral("buttonAdvanced"));
    if (advanced->isVisible() && advanced->isEnabled())
        advanced->click();
    // Shown once the reference time came and a logger is connected.
    auto* zoneEditor = window.findChild<QToolButton*>(QStringLiteral("buttonToolTimeZone"));
    if (zoneEditor->isVisible() && zoneEditor->isEnabled())
        zoneEditor->click();
    QCoreApplication::exit(allSaved ? 0 : 1);
}

QString DemoDriver::nextName(const QWidget* modal)
{
    if (modal->inherits("PasswordDialog"))
        return QStringLiteral("velmora-demo-unlock.png");
    if (modal->inherits("AdvancedOptionsDialog"))
        return QStringLiteral("velmora-demo-advanced-options.png");
    if (modal->inherits("TimeZoneDialog"))
        return QStringLiteral("velmora-demo-time-zone.png");
    if (isDisclaimer(modal))
        return QStringLiteral("velmora-demo-time-zone-disclaimer.png");
    return QStringLiteral("velmora-demo-message-%1.png").arg(++messageCount);
}

void DemoDriver::answer(QWidget* modal)
{
    if (modal->inherits("PasswordDialog")) {
        modal->findChild<QLineEdit*>(QStringLiteral("linePassw"))->setText(password);
        modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return;
    }
    // Older firmware: the limits are accepted, so that the editor shows.
    if (isDisclaimer(modal)) {
        modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const QString text = Qt::mightBeRichText(box->text())
            ? QTextDocumentFragment::fromHtml(box->text()).toPlainText()
            : box->text();
        QTextStream(stdout) << "The tool says: " << box->windowTitle() << ": " << text << Qt::endl;
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(QMessageBox::No);
        return;
    }
    modal->close();
}

bool DemoDriver::isDisclaimer(const QWidget* modal)
{
    return modal->findChild<QWidget*>(QStringLiteral("textDisclaimer")) != nullptr;
}

bool DemoDriver::save(QWidget* widget, const QString& name)
{
    const QString path = QDir(folder).absoluteFilePath(name);
    // Texts just changed (Connect became Disconnect) resize their widgets once the layout requests are handled.
    QCoreApplication::sendPostedEvents();
    if (!widget->grab().save(path)) {
        QTextStream(stderr) << "Cannot save " << path << Qt::endl;
        return false;
    }
    QTextStream(stdout) << "Saved " << path << Qt::endl;
    return true;
}
