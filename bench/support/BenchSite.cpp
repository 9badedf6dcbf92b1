// SPDX-License-Identifier: MIT
#include "BenchSite.h"

#include "BenchFigures.h"
#include "BrowserHarness.h"

BenchSite::BenchSite()
{
    QObject::connect(&m_server, &LocalHttpServer::requestReceived, &m_server,
                     [this](const LocalHttpServer::Request &request) {
        const QByteArray path = request.path();
        if (m_arrivals.contains(path) && m_arrivals.value(path) < 0)
            m_arrivals[path] = benchClockNs();
        m_lastBody = request.body;
    });
}

bool BenchSite::start()
{
    if (!m_server.start())
        return false;
    m_server.page("/done", "<!DOCTYPE html><html><body>thanks</body></html>");
    return true;
}

void BenchSite::expectRequest(const QByteArray &path)
{
    m_arrivals[path] = -1;
    m_server.clearRequests();  // the server keeps every request; bodies of big forms add up
}

bool BenchSite::waitForRequest(const QByteArray &path)
{
    return BrowserHarness::waitUntil([&] { return requestAt(path) >= 0; });
}
