/*
 * Answers HTTP requests on loopback from a table of routes, driven wholly by socket and timer
 * signals, so the thread that owns it must run an event loop. incomingConnection() sets up a
 * socket, onReadyRead() collects the request head, records it and picks the route, and answer()
 * sends the response at once or starts a timer that calls sendNextPiece(). Both ways end in
 * finishBody(), except for an endless body, which goes on until the connection closes. One
 * Connection object carries the state through these steps, and each connection serves a single
 * request.
 */
#include "LoopbackHttpServer.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {
constexpr int MaxHeadBytes = 64 * 1024;
// Endless bodies are written only as fast as the client takes them.
constexpr qint64 MaxQueuedBytes = 256 * 1024;
}

// Held by shared pointers in the lambdas tied to the socket, so it lives as long as they do. The
// socket itself belongs to the server object.
struct LoopbackHttpServer::Connection
{
    QTcpSocket* socket = nullptr;
    QByteArray received;
    bool requestSeen = false;
    bool closed = false;
    HttpRoute route;
    int bodyOffset = 0;
    QTimer* pieceTimer = nullptr;
};

HttpRoute HttpRoute::redirect(const QByteArray& location, int status)
{
    HttpRoute route;
    route.status = status;
    route.headers = { { QByteArrayLiteral("Location"), location } };
    // As real servers do, a short page for clients that do not follow.
    route.body = "<html><body><a href=\"" + location + "\">Moved</a></body></html>\n";
    return route;
}

QByteArray HttpRequestRecord::header(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

LoopbackHttpServer::LoopbackHttpServer(QObject* parent)
    : QTcpServer(parent)
{
}

// The sockets report their closing to this object, so they go while it is whole.
LoopbackHttpServer::~LoopbackHttpServer()
{
    qDeleteAll(findChildren<QTcpSocket*>(QString(), Qt::FindDirectChildrenOnly));
}

void LoopbackHttpServer::setTls(const QSslCertificate& serverCertificate, const QSslKey& serverKey)
{
    certificate = serverCertificate;
    key = serverKey;
}

bool LoopbackHttpServer::listen()
{
    return QTcpServer::listen(QHostAddress::LocalHost, 0);
}

QUrl LoopbackHttpServer::url(const QByteArray& path) const
{
    // The certificate alone decides the scheme, so setTls() has to come before this; the port is
    // known only after listen().
    const QString scheme = certificate.isNull() ? QStringLiteral("http") : QStringLiteral("https");
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(serverPort()).arg(QString::fromLatin1(path)));
}

void LoopbackHttpServer::setRoute(const QByteArray& path, const HttpRoute& route)
{
    routes.insert(path, route);
}

QList<HttpRequestRecord> LoopbackHttpServer::requests() const
{
    return recorded;
}

QList<QByteArray> LoopbackHttpServer::requestedPaths() const
{
    QList<QByteArray> paths;
    for (const HttpRequestRecord& request : recorded)
        paths.append(request.path);
    return paths;
}

int LoopbackHttpServer::openConnections() const
{
    return connections;
}

void LoopbackHttpServer::incomingConnection(qintptr socketDescriptor)
{
    auto connection = std::make_shared<Connection>();
    QSslSocket* socket = new QSslSocket(this);
    connection->socket = socket;
    // A socket that fails here is not counted yet, so openConnections() stays right.
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    ++connections;
    // The socket is the context object of these lambdas, so they are dropped along with it.
    connect(socket, &QTcpSocket::readyRead, socket, [this, connection] { onReadyRead(connection); });
    connect(socket, &QTcpSocket::disconnected, socket, [this, connection] {
        // The flag makes sure that one connection lowers the count only once.
        if (!connection->closed) {
            connection->closed = true;
            --connections;
        }
        // Deletion is deferred because this runs inside a signal of the same socket.
        connection->socket->deleteLater();
    });
    if (!certificate.isNull()) {
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        // The client is not asked for a certificate of its own.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        socket->startServerEncryption();
    }
}

void LoopbackHttpServer::onReadyRead(const std::shared_ptr<Connection>& connection)
{
    // Only the first request is answered; whatever follows is read and thrown away.
    if (connection->requestSeen) {
        connection->socket->readAll();
        return;
    }
    // The head may arrive in several parts, so the bytes are gathered until the blank line that
    // ends it.
    connection->received += connection->socket->readAll();
    const int headEnd = connection->received.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        if (connection->received.size() > MaxHeadBytes)
            connection->socket->abort();
        return;
    }
    connection->requestSeen = true;
    const QList<QByteArray> lines = connection->received.left(headEnd).split('\n');
    // "GET /a HTTP/1.1" gives the method "GET" and the path "/a". value() yields an empty string
    // for a missing part, so a malformed line does no harm to the indexing.
    const QList<QByteArray> requestLine = lines.constFirst().trimmed().split(' ');
    HttpRequestRecord request;
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append({ lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed() });
    }
    recorded.append(request);
    // Emitted after recording, so a directly connected slot already finds the request in
    // requests(), and before the lookup, so a route it sets still applies.
    emit requestReceived();

    HttpRoute notFound;
    notFound.status = 404;
    notFound.body = QByteArrayLiteral("not found");
    // The connection gets its own copy, so a later setRoute() does not change an answer under way.
    connection->route = routes.value(request.path, notFound);
    // Even a delay of 0 goes through the event loop. With the socket as context, no answer is
    // attempted once it has been deleted.
    if (connection->route.delayMs >= 0)
        QTimer::singleShot(connection->route.delayMs, connection->socket, [this, connection] { answer(connection); });
}

void LoopbackHttpServer::answer(const std::shared_ptr<Connection>& connection)
{
    HttpRoute& route = connection->route;
    connection->socket->write(head(route));
    if (route.pieceBytes <= 0 && !route.endless) {
        connection->socket->write(route.chunked ? chunk(route.body) : route.body);
        finishBody(connection);
        return;
    }
    // An endless body needs at least one byte to repeat. These changes touch only the connection's
    // copy of the route.
    if (route.body.isEmpty())
        route.body = QByteArrayLiteral("x");
    if (route.pieceBytes <= 0)
        route.pieceBytes = route.body.size();
    // A child of the socket, so it stops for good when the socket is deleted.
    connection->pieceTimer = new QTimer(connection->socket);
    connect(connection->pieceTimer, &QTimer::timeout, connection->socket,
        [this, connection] { sendNextPiece(connection); });
    connection->pieceTimer->start(route.pieceIntervalMs);
}

void LoopbackHttpServer::sendNextPiece(const std::shared_ptr<Connection>& connection)
{
    QTcpSocket* socket = connection->socket;
    const HttpRoute& route = connection->route;
    // Skipping a tick leaves bodyOffset alone, so a slow client only delays the piece and loses
    // nothing.
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > MaxQueuedBytes)
        return;
    // The end is noticed one tick after the last piece: a body of 10 bytes in pieces of 4 goes out
    // as 4, 4 and 2, and the fourth tick finishes it. An endless body starts over instead.
    if (connection->bodyOffset >= route.body.size()) {
        if (!route.endless) {
            connection->pieceTimer->stop();
            finishBody(connection);
            return;
        }
        connection->bodyOffset = 0;
    }
    const QByteArray piece = route.body.mid(connection->bodyOffset, route.pieceBytes);
    connection->bodyOffset += piece.size();
    socket->write(route.chunked ? chunk(piece) : piece);
}

void LoopbackHttpServer::finishBody(const std::shared_ptr<Connection>& connection)
{
    if (connection->route.chunked)
        connection->socket->write(QByteArrayLiteral("0\r\n\r\n"));
    // Closes only after the queued bytes have been written, so the end of the body is not cut off.
    if (connection->route.closeAfterBody)
        connection->socket->disconnectFromHost();
}

QByteArray LoopbackHttpServer::head(const HttpRoute& route)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reasonPhrase(route.status) + "\r\n";
    bool hasLength = false;
    for (const auto& header : route.headers) {
        head += header.first + ": " + header.second + "\r\n";
        // A Content-Length given by the route replaces the computed one, which lets a test
        // announce a length that differs from the body.
        hasLength = hasLength || header.first.compare("Content-Length", Qt::CaseInsensitive) == 0;
    }
    // An endless body that is not chunked gets no length, as there is none to state; only closing
    // the connection could end it.
    if (route.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (!hasLength && !route.endless)
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    return head + "Connection: close\r\n\r\n";
}

QByteArray LoopbackHttpServer::chunk(const QByteArray& data)
{
    // The size is in hexadecimal, as chunked encoding requires: 26 bytes are announced as "1a".
    return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
}

QByteArray LoopbackHttpServer::reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
