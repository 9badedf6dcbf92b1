// SPDX-License-Identifier: MIT
#pragma once

#include "LocalHttpServer.h"

#include <QHash>
#include <QString>
#include <QUrl>

// The local site the benchmarks load their pages from, on 127.0.0.1. It stamps the arrival of
// the requests it is asked to watch, so a submission can be timed up to its request.
class BenchSite {
public:
    BenchSite();
    bool start();

    void page(const QByteArray &path, const QByteArray &html) { m_server.page(path, html); }
    QUrl url(const QByteArray &path) const { return m_server.url(QString::fromLatin1(path)); }
    QString address(const QByteArray &path) const { return url(path).toString(); }

    // Forgets the last request to the path; requestAt() is -1 until the next one arrives.
    void expectRequest(const QByteArray &path);
    bool waitForRequest(const QByteArray &path);
    qint64 requestAt(const QByteArray &path) const { return m_arrivals.value(path, -1); }
    // The body of the last request that arrived, to check what was sent.
    const QByteArray &lastBody() const { return m_lastBody; }

private:
    LocalHttpServer m_server;
    QHash<QByteArray, qint64> m_arrivals;
    QByteArray m_lastBody;
};
