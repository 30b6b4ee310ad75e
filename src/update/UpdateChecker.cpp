#include "update/UpdateChecker.h"

#include "common/LogText.h"
#include "update/FileDownloader.h"
#include "update/VelmoraWeb.h"

#include <QDebug>
#include <QRegularExpression>
#include <QStringList>

namespace {
const QString Platform = QStringLiteral("win32");
const QString MandatoryMark = QStringLiteral("mandatory");
const QString HttpsScheme = QStringLiteral("https");

// Parts that are not numbers count as 0. Wide enough that no part can overflow it.
qint64 versionValue(const QStringList& parts)
{
    return parts[0].toInt() * qint64(1000000) + parts[1].toInt() * qint64(1000) + parts[2].toInt();
}

// A file ending in a line end has no empty last line after it.
QStringList linesOf(const QByteArray& file)
{
    QStringList lines = QString::fromUtf8(file).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The address of the "win32" entry, everything after its first ":"; the last such entry wins.
QString downloadUrl(const QStringList& tokens)
{
    QString url;
    for (const QString& token : tokens) {
        const int colon = token.indexOf(QLatin1Char(':'));
        if (colon >= 0 && token.leftRef(colon) == Platform)
            url = token.mid(colon + 1);
    }
    return url;
}
}

UpdateChecker::UpdateChecker(int major, int minor, int patch, QObject* parent)
    : QObject(parent)
    , versionNumber(major * 1000000 + minor * 1000 + patch)
    , versionFileUrl(VelmoraWeb::versionFileUrl())
{
}

void UpdateChecker::lCheck()
{
    // A second check replaces the first, whose answer no longer matters.
    delete downloader;
    downloader = new FileDownloader(versionFileUrl, this);
    connect(downloader, &FileDownloader::downloaded, this, &UpdateChecker::lParseFile);
}

void UpdateChecker::lSetVersionFileUrl(const QUrl& url)
{
    versionFileUrl = url;
}

QUrl UpdateChecker::lVersionFileUrl() const
{
    return versionFileUrl;
}

void UpdateChecker::lParseFile()
{
    if (!downloader)
        return;
    Update update = lParseVersionFile(downloader->downloadedData(), versionNumber);
    if (!update.url.isEmpty())
        qInfo().noquote() << "Update URL:" << LogText::escaped(update.url);
    // A trustworthy file must not send the user somewhere less trustworthy:
    // to plain http, or to an address that hides its host behind a user name
    // (https://www.norvale.example@elsewhere.example/).
    const bool secureFile = downloader->downloadedFrom().scheme() == HttpsScheme;
    if (secureFile && !update.url.isEmpty() && !lIsSecureDownloadUrl(QUrl(update.url))) {
        qInfo().noquote() << "Not a secure download address, the product page instead:" << LogText::escaped(update.url);
        update.url.clear();
    }
    if (update.kind == Update::Kind::Mandatory) {
        qInfo().noquote() << "Mandatory update to version" << LogText::escaped(update.version);
        emit sUpdateMandatory(update.version, update.url);
    } else if (update.kind == Update::Kind::Available) {
        qInfo().noquote() << "Update available to version" << LogText::escaped(update.version);
        emit sUpdateAvailable(update.version, update.url);
    }
}

bool UpdateChecker::lIsSecureDownloadUrl(const QUrl& url)
{
    return url.isValid() && url.scheme() == HttpsScheme && !url.host().isEmpty() && url.userInfo().isEmpty()
        && !url.authority().contains(QLatin1Char('@'));
}

// Lines run from the newest release down. The first release not newer than
// ours ends the reading; a line that is neither a comment nor a version
// condemns the whole file, so a damaged file announces nothing.
UpdateChecker::Update UpdateChecker::lParseVersionFile(const QByteArray& file, int ownVersionNumber)
{
    bool found = false;
    bool mandatory = false;
    Update update;
    for (const QString& line : linesOf(file)) {
        const QStringList tokens = line.split(QLatin1Char(' '));
        if (tokens.constFirst().contains(QLatin1Char('#')))
            continue;
        const QStringList parts = tokens.constFirst().split(QLatin1Char('.'));
        if (parts.size() != 3)
            return Update();
        if (versionValue(parts) <= ownVersionNumber)
            break;
        // The newest release gives the version and the download; a skipped
        // mandatory release makes the update mandatory all the same.
        if (!found) {
            update.version = tokens.constFirst();
            update.url = downloadUrl(tokens);
        }
        mandatory = mandatory || tokens.contains(MandatoryMark);
        found = true;
    }
    if (found)
        update.kind = mandatory ? Update::Kind::Mandatory : Update::Kind::Available;
    return update;
}
