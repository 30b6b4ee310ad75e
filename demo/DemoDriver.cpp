#include "DemoDriver.h"

#include "MainWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextStream>

namespace {
constexpr int PollMs = 50;
}

DemoDriver::DemoDriver(MainWindow& window, const QString& folder, const QString& password)
    : window(window)
    , folder(folder)
    , password(password)
{
    poll.setInterval(PollMs);
    connect(&poll, &QTimer::timeout, this, &DemoDriver::answerModal);
}

void DemoDriver::lStart()
{
    QTimer::singleShot(0, this, &DemoDriver::run);
}

void DemoDriver::run()
{
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "Cannot create " << folder << Qt::endl;
        QCoreApplication::exit(1);
        return;
    }
    poll.start();
    // Connect reads the logger completely; the dialogs on the way are answered by the poll.
    window.findChild<QPushButton*>(QStringLiteral("buttonConnect"))->click();
    allSaved = save(&window, QStringLiteral("velmora-demo-window.png")) && allSaved;

    auto* advanced = window.findChild<QPushButton*>(QStringLiteral("buttonAdvanced"));
    if (advanced->isVisible() && advanced->isEnabled())
        advanced->click();
    poll.stop();
    QCoreApplication::exit(allSaved ? 0 : 1);
}

void DemoDriver::answerModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    // The workflows close their own progress dialogs.
    if (!modal || !modal->isVisible() || modal == lastAnswered || qobject_cast<QProgressDialog*>(modal))
        return;
    lastAnswered = modal;
    // Qt never fires a timer again while its slot runs; restarted, it is a new
    // timer and answers what the answer itself opens.
    poll.start();
    allSaved = save(modal, nextName(modal)) && allSaved;
    answer(modal);
}

QString DemoDriver::nextName(const QWidget* modal)
{
    if (modal->inherits("PasswordDialog"))
        return QStringLiteral("velmora-demo-unlock.png");
    if (modal->inherits("AdvancedOptionsDialog"))
        return QStringLiteral("velmora-demo-advanced-options.png");
    return QStringLiteral("velmora-demo-message-%1.png").arg(++messageCount);
}

void DemoDriver::answer(QWidget* modal)
{
    if (modal->inherits("PasswordDialog")) {
        modal->findChild<QLineEdit*>(QStringLiteral("linePassw"))->setText(password);
        modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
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
