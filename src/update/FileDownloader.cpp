#include "update/FileDownloader.h"

#include "common/LogText.h"

#include <QDebug>
#include <QNetworkReply>
#include <QNetworkRequest>

FileDownloader::FileDownloader(const QUrl& url, QObject* parent, int timeLimitMs)
    : QObject(parent)
{
    connect(&manager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    timeLimit.setSingleShot(true);
    connect(&timeLimit, &QTimer::timeout, this, &FileDownloader::plOnTimeLimit);

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Mozilla Firefox"));
    // Qt inflates a compressed body whole before handing any of it over, so a
    // small compressed answer could fill the memory before the size cap sees it.
    // Asked for no encoding, Qt passes on the bytes as they come.
    request.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));
    // Redirects may move to another server or from http to https, never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(MaxRedirects);
    reply = manager.get(request);
    connect(reply, &QNetworkReply::metaDataChanged, this, &FileDownloader::plOnMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &FileDownloader::plOnReadyRead);
    timeLimit.start(timeLimitMs);
}

QByteArray FileDownloader::downloadedData() const
{
    return downloadedBytes;
}

QUrl FileDownloader::downloadedFrom() const
{
    return downloadedUrl;
}

void FileDownloader::fileDownloaded(QNetworkReply* pReply)
{
    if (!pReply || pReply != reply)
        return;
    timeLimit.stop();
    if (failure.isEmpty())
        failure = failureOf(pReply);
    if (failure.isEmpty()) {
        body += pReply->readAll();
        if (body.size() > MaxBodyBytes)
            failure = QStringLiteral("body over %1 bytes").arg(MaxBodyBytes);
    }
    if (failure.isEmpty()) {
        downloadedBytes = body;
        downloadedUrl = pReply->url();
    } else {
        qInfo().noquote() << "Download failed:" << LogText::escaped(pReply->url().toString())
                          << LogText::escaped(failure);
    }
    body.clear();
    reply = nullptr;
    pReply->deleteLater();
    emit downloaded();
}

// A server that announces a body over the cap is not sending the file; stop
// before it is read.
void FileDownloader::plOnMetaData()
{
    const QVariant length = reply ? reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
    if (length.isValid() && length.toLongLong() > MaxBodyBytes)
        giveUp(QStringLiteral("announced body of %1 bytes").arg(length.toLongLong()));
}

// Reading as the bytes come keeps the reply's own buffer small and lets a body
// of unannounced length be cut off at the cap.
void FileDownloader::plOnReadyRead()
{
    if (!reply)
        return;
    body += reply->read(MaxBodyBytes + 1 - body.size());
    if (body.size() > MaxBodyBytes)
        giveUp(QStringLiteral("body over %1 bytes").arg(MaxBodyBytes));
}

void FileDownloader::plOnTimeLimit()
{
    giveUp(QStringLiteral("no complete answer within %1 ms").arg(timeLimit.interval()));
}

// Aborting finishes the reply at once, which ends the download through
// fileDownloaded with the reason kept.
void FileDownloader::giveUp(const QString& reason)
{
    if (!reply || !failure.isEmpty())
        return;
    failure = reason;
    reply->abort();
}

// Empty when the reply carries the file: no error and a 2xx status.
QString FileDownloader::failureOf(QNetworkReply* reply)
{
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return QStringLiteral("no HTTP status");
    if (status.toInt() < 200 || status.toInt() > 299)
        return QStringLiteral("HTTP status %1").arg(status.toInt());
    return QString();
}
