// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <functional>
#include <memory>

class QSslConfiguration;

// A small HTTP/1.1 server on 127.0.0.1 with a random port, for end-to-end tests. It serves the
// pages a test puts on it and keeps every request it was sent; over https when started so.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray target;                      // path with query, as sent
        QHash<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
        QByteArray path() const { return target.split('?').first(); }
        QByteArray query() const
        {
            const qsizetype q = target.indexOf('?');
            return q < 0 ? QByteArray() : target.mid(q + 1);
        }
    };
    struct Response {
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        int status = 200;
        int delayMs = 0;
        QList<std::pair<QByteArray, QByteArray>> headers;  // more header lines: name, value
    };
    using Handler = std::function<Response(const Request &)>;

    explicit LocalHttpServer(QObject *parent = nullptr);
    bool start();
    // Serves https with this key and certificate.
    bool startTls(const QSslConfiguration &configuration);
    quint16 port() const { return m_server ? m_server->serverPort() : 0; }
    QUrl url(const QString &path) const;  // http(s)://127.0.0.1:port + path

    void page(const QByteArray &path, const QByteArray &html, int delayMs = 0);
    // Serves the file's content, read now; false when it cannot be read.
    bool file(const QByteArray &path, const QString &fileName, const QByteArray &contentType);
    void handle(const QByteArray &path, Handler handler);

    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requestsTo(const QByteArray &path) const;
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived(const LocalHttpServer::Request &request);

private:
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const Request &request);

    QHash<QByteArray, Handler> m_handlers;
    QList<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    void listenOn(std::unique_ptr<QTcpServer> server);

    // Last, so it goes first: its sockets' disconnected handlers still find m_buffers.
    std::unique_ptr<QTcpServer> m_server;
};
