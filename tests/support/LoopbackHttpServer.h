#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QUrl>

#include <memory>

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// How the server answers one path. The default is a prompt, complete 200
// answer with a Content-Length.
struct HttpRoute
{
    int status = 200;
    QByteArray body;
    // Sent as given; Content-Length is added unless it is among them or the body is chunked.
    HttpHeaders headers;
    // Before the status line; negative: never answer, keep the connection open.
    int delayMs = 0;
    // Above 0: the body goes out in pieces of this size, one every pieceIntervalMs.
    int pieceBytes = 0;
    int pieceIntervalMs = 0;
    // Transfer-Encoding: chunked, one chunk a piece.
    bool chunked = false;
    // The body is sent again and again and never ends.
    bool endless = false;
    // False keeps the connection open after the body, as a server that announced more would.
    bool closeAfterBody = true;

    static HttpRoute redirect(const QByteArray& location, int status = 302);
};

struct HttpRequestRecord
{
    QByteArray method;
    QByteArray path;
    HttpHeaders headers;

    // The first header of that name, compared case-insensitively; empty if absent.
    QByteArray header(const QByteArray& name) const;
};

// A small HTTP/1.1 server on loopback for tests, plain or over TLS. Each path
// answers as its route says, an unknown path with 404; every request is
// recorded. Each answer closes its connection unless the route says otherwise.
class LoopbackHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    // Serves https with this certificate and key; call before listen().
    void setTls(const QSslCertificate& certificate, const QSslKey& key);
    // 127.0.0.1 on a port the system chooses.
    bool listen();
    // The address of a path on this server, with the scheme it serves.
    QUrl url(const QByteArray& path) const;

    void setRoute(const QByteArray& path, const HttpRoute& route);
    QList<HttpRequestRecord> requests() const;
    QList<QByteArray> requestedPaths() const;
    // Connections accepted and not yet closed by either side.
    int openConnections() const;

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    struct Connection;

    void onReadyRead(const std::shared_ptr<Connection>& connection);
    void answer(const std::shared_ptr<Connection>& connection);
    void sendNextPiece(const std::shared_ptr<Connection>& connection);
    void finishBody(const std::shared_ptr<Connection>& connection);
    static QByteArray head(const HttpRoute& route);
    static QByteArray chunk(const QByteArray& data);
    static QByteArray reasonPhrase(int status);

    QSslCertificate certificate;
    QSslKey key;
    QHash<QByteArray, HttpRoute> routes;
    QList<HttpRequestRecord> recorded;
    int connections = 0;
};
