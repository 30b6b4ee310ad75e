// The Help menu and the update messages: online help, the quick-start guide,
// the About box and what the update check found.
#include "mainwindow/MainWindow.h"
#include "ui_mainwindow.h"

#include "common/LogText.h"
#include "common/ToolVersion.h"
#include "dialogs/GuideDialog.h"
#include "update/UpdateChecker.h"
#include "update/VelmoraWeb.h"

#include <QDebug>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {
QString versionText()
{
    return ToolVersion::lText();
}

// The address comes from a file on the network: only a web page may reach the
// browser, never a local file or another program's scheme.
bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("https") || scheme == QLatin1String("http");
    return url.isValid() && web && !url.host().isEmpty();
}

void openWebAddress(const QUrl& url)
{
    if (!isWebAddress(url)) {
        qWarning().noquote() << "Not a web address, not opened:" << LogText::escaped(url.toString());
        return;
    }
    QDesktopServices::openUrl(url);
}

// The host in its ASCII form: an internationalised name that imitates a known
// one letter for letter shows as the "xn--" name it really is.
QString shownHost(const QUrl& url)
{
    return url.host(QUrl::FullyEncoded).toHtmlEscaped();
}

// A message box opens any link in its text by itself, past the check above.
// The texts that carry outside values hold none, and with this none would open.
void keepLinksClosed(QMessageBox* box)
{
    for (QLabel* label : box->findChildren<QLabel*>()) {
        label->setOpenExternalLinks(false);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
}
}

void MainWindow::connectHelp()
{
    connect(updateChecker.data(), &UpdateChecker::sUpdateAvailable, this, &MainWindow::lUpdateAvailable);
    connect(updateChecker.data(), &UpdateChecker::sUpdateMandatory, this, &MainWindow::lUpdateMandatory);
    connect(ui->actionWebHelp, &QAction::triggered, this,
        []() { QDesktopServices::openUrl(VelmoraWeb::onlineGuideUrl()); });
    connect(ui->actionQuickstart, &QAction::triggered, this, [this]() {
        guideDialog->show();
        // Already open behind the main window: bring it forward.
        guideDialog->raise();
        guideDialog->activateWindow();
    });
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::showAboutBox);
}

void MainWindow::lUpdateAvailable(const QString& version, const QString& url)
{
    showUpdateBox(tr("Update Available"),
        tr("Velmora Configuration Tool v%1 is available for download.<p></p>Updating your current version "
           "(v%2.%3.%4) is recommended.<p></p>Click Ok to download it.</center>"),
        version, url, false);
}

void MainWindow::lUpdateMandatory(const QString& version, const QString& url)
{
    showUpdateBox(tr("Update Required"),
        tr("Velmora Configuration Tool v%1 is available for download.<p></p>Updating your current version "
           "(v%2.%3.%4) is mandatory.<p></p>This version contains important changes, so the update <font "
           "color='red'>must</font> be performed.<p></p>Click Ok to download it, or Cancel to quit the "
           "application.</center>"),
        version, url, true);
}

// The box is modal but runs no event loop of its own: the answer comes through
// the running loop, so a device exchange that is waiting for the logger at that
// moment goes on undisturbed. The version and the address are text from the
// network and are shown as text, never as markup; all four numbers go in at
// once so that a "%2" in the version stays as it is. The host the download
// opens on is named, so that OK takes the user nowhere unseen.
void MainWindow::showUpdateBox(
    const QString& title, const QString& text, const QString& version, const QString& url, bool mandatory)
{
    const QUrl target(url.isEmpty() ? productPageUrl : url);
    QString message = text.arg(version.toHtmlEscaped(), QString::number(ToolVersion::Major),
        QString::number(ToolVersion::Minor), QString::number(ToolVersion::Patch));
    if (isWebAddress(target))
        message += tr("<p>Download site: <b>%1</b></p>").arg(shownHost(target));
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, message, QMessageBox::Ok | QMessageBox::Cancel);
    box->setTextFormat(Qt::RichText);
    keepLinksClosed(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // Without a parent the box would outlive a window destroyed while it is open.
    connect(this, &QObject::destroyed, box, &QObject::deleteLater);

    connect(box, &QMessageBox::finished, this, [this, box, target, mandatory]() {
        if (box->clickedButton() == box->button(QMessageBox::Ok))
            openWebAddress(target);
        if (mandatory)
            close();
    });
    box->show();
}

void MainWindow::showAboutBox()
{
    const QString web = VelmoraWeb::baseUrl().toString();
    const QString text = QStringLiteral("<img src=\":/logo_nrv_nobg.png\" width=\"300\"><i></i><center>"
                                        "Velmora Configuration Tool v%1<p></p><p></p>"
                                        "Copyright &copy; 2018 Norvale. All rights reserved.<br>"
                                        "<a href=\"%2\">%3</a>"
                                        "<p>On Windows the logger's USB driver is installed with <b>libwdi</b> "
                                        "(GNU GPL v3), by its separate program wdi-simple: "
                                        "<a href=\"https://github.com/pbatard/libwdi\">github.com/pbatard/libwdi</a>"
                                        "</p></center>")
                             .arg(versionText(), web, VelmoraWeb::baseUrl().host());
    QMessageBox box(QMessageBox::NoIcon, tr("About Velmora Configuration Tool"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::RichText);
    box.exec();
}
