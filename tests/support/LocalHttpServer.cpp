// SPDX-License-Identifier: MIT
#include "LocalHttpServer.h"

#include <QFile>
#include <QPointer>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

LocalHttpServer::LocalHttpServer(QObject *parent) : QObject(parent) {}

void LocalHttpServer::listenOn(std::unique_ptr<QTcpServer> server)
{
    m_server = std::move(server);
    // An https connection is pending once its handshake is done.
    const auto accept = [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    };
    connect(m_server.get(), &QTcpServer::newConnection, this, accept);
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, accept);
}

bool LocalHttpServer::start()
{
    listenOn(std::make_unique<QTcpServer>());
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool LocalHttpServer::startTls(const QSslConfiguration &configuration)
{
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(configuration);
    listenOn(std::move(server));
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QUrl LocalHttpServer::url(const QString &path) const
{
    const bool tls = qobject_cast<const QSslServer *>(m_server.get());
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(tls ? "https" : "http").arg(port()).arg(path));
}

void LocalHttpServer::page(const QByteArray &path, const QByteArray &html, int delayMs)
{
    handle(path, [html, delayMs](const Request &) {
        Response r;
        r.body = html;
        r.delayMs = delayMs;
        return r;
    });
}

bool LocalHttpServer::file(const QByteArray &path, const QString &fileName, const QByteArray &contentType)
{
    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    Response response;
    response.body = source.readAll();
    response.contentType = contentType;
    handle(path, [response](const Request &) { return response; });
    return true;
}

void LocalHttpServer::handle(const QByteArray &path, Handler handler)
{
    m_handlers.insert(path, std::move(handler));
}

QList<LocalHttpServer::Request> LocalHttpServer::requestsTo(const QByteArray &path) const
{
    QList<Request> out;
    for (const Request &r : m_requests)
        if (r.path() == path)
            out.append(r);
    return out;
}

void LocalHttpServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    for (;;) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        m_requests.append(request);
        emit requestReceived(request);
        respond(socket, request);
    }
}

void LocalHttpServer::respond(QTcpSocket *socket, const Request &request)
{
    Response response;
    const auto handler = m_handlers.constFind(request.path());
    if (handler != m_handlers.cend()) {
        response = (*handler)(request);
    } else {
        response.status = 404;
        response.body = "<html><body>not found</body></html>";
    }
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(response.status) + (response.status == 200 ? " OK" : " Other") + "\r\n";
    out += "Content-Type: " + response.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto &[name, value] : std::as_const(response.headers))
        out += name + ": " + value + "\r\n";
    out += "Cache-Control: no-store\r\n\r\n";
    out += response.body;
    QPointer<QTcpSocket> guarded(socket);
    auto send = [guarded, out] {
        if (guarded)
            guarded->write(out);
    };
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, this, send);
    else
        send();
}
