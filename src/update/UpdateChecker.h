#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class FileDownloader;

// Once per run, downloads the maker's list of released versions and compares
// it with the tool's own version. A newer version is announced by exactly one
// signal carrying the newest version's text as published and its "win32"
// download address (empty when the file names none, so the product page is
// the place to go). A file that came over https names no download that is
// less safe than the file itself: any other address is dropped, and the
// product page is the place to go then too. A missing, failed or malformed
// file announces nothing.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    // What a version file says about the own version.
    struct Update
    {
        enum class Kind
        {
            None,
            Available,
            Mandatory
        };

        Kind kind = Kind::None;
        QString version;
        QString url;
    };

    UpdateChecker(int major, int minor, int patch, QObject* parent = nullptr);

    // Starts the download; the answer arrives through the event loop.
    void lCheck();
    // Where the version file is fetched from; tests point it at a loopback server.
    void lSetVersionFileUrl(const QUrl& url);
    QUrl lVersionFileUrl() const;

    static Update lParseVersionFile(const QByteArray& file, int ownVersionNumber);
    // A download address that may follow a version file fetched over https:
    // https, a host, and no user name or password in front of it.
    static bool lIsSecureDownloadUrl(const QUrl& url);

signals:
    void sUpdateAvailable(const QString& ver, const QString& url);
    void sUpdateMandatory(const QString& ver, const QString& url);

public slots:
    void lParseFile();

private:
    // major * 1000000 + minor * 1000 + patch, as the version file's lines are compared.
    const int versionNumber;
    QUrl versionFileUrl;
    FileDownloader* downloader = nullptr;
};
