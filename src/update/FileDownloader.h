#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

// Fetches one URL into memory with a GET that starts at construction, and
// emits downloaded() once when the transfer has ended, however it ended. Only
// a complete answer with an HTTP status of 2xx counts: after a network error,
// an error status, a redirect to a less safe scheme, a body over the size cap
// or a transfer over the time limit the data stays empty, so an error page is
// never taken for the file.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    // The version file is a few lines; anything near this is not one.
    static constexpr qint64 MaxBodyBytes = 64 * 1024;
    static constexpr int MaxRedirects = 10;
    // The whole transfer, redirects included, however slowly the bytes trickle in.
    static constexpr int DefaultTimeLimitMs = 30000;

    explicit FileDownloader(const QUrl& url, QObject* parent = nullptr, int timeLimitMs = DefaultTimeLimitMs);

    // The body of a successful answer; empty until it arrived and after any failure.
    QByteArray downloadedData() const;
    // Where that answer came from, after any redirects; empty with the data.
    QUrl downloadedFrom() const;

signals:
    void downloaded();

public slots:
    void fileDownloaded(QNetworkReply* pReply);

private slots:
    void plOnMetaData();
    void plOnReadyRead();
    void plOnTimeLimit();

private:
    void giveUp(const QString& reason);
    static QString failureOf(QNetworkReply* reply);

    QNetworkAccessManager manager;
    QPointer<QNetworkReply> reply;
    QTimer timeLimit;
    QByteArray body;
    QByteArray downloadedBytes;
    QUrl downloadedUrl;
    QString failure;
};
