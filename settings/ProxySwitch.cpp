// SPDX-License-Identifier: MIT
#include "settings/ProxySwitch.h"

#include "records/Logging.h"

#include <QUrl>

std::optional<QNetworkProxy> proxyFor(bool useProxy, const QString &host, const QString &port)
{
    if (!useProxy)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    const QString name = host.trimmed();
    bool isNumber = false;
    const int number = port.trimmed().toInt(&isNumber);
    if (name.isEmpty() || !isNumber || number < 1 || number > 65535)
        return std::nullopt;
    // A caching proxy is the one the engine uses for http: addresses only; https and the rest
    // keep connecting directly.
    return QNetworkProxy(QNetworkProxy::HttpCachingProxy, name, quint16(number));
}

bool ProxySwitch::apply(bool useProxy, const QString &host, const QString &port)
{
    const std::optional<QNetworkProxy> proxy = proxyFor(useProxy, host, port);
    if (!proxy) {
        qCDebug(lcProxy) << "not switched: the proxy's host or port is not valid";
        return false;
    }
    if (proxy->type() == QNetworkProxy::NoProxy)
        qCInfo(lcProxy) << "proxy off: requests go directly";
    else
        qCInfo(lcProxy).nospace() << "http: requests go through the proxy " << proxy->hostName() << ':' << proxy->port();
    QNetworkProxy::setApplicationProxy(*proxy);
    nudgeEngine();
    return true;
}

// The engine reads a changed application proxy lazily: its first look-up afterwards still uses
// the old one. A throwaway request to a closed local port makes that look-up, so the user's
// next request goes the new way.
void ProxySwitch::nudgeEngine()
{
    if (!m_browserPage)
        return;
    // Owned by the browser's page, which goes before its profile; gone once it has done its job.
    m_nudgePage = new QWebEnginePage(m_browserPage->profile(), m_browserPage);
    connect(m_nudgePage, &QWebEnginePage::loadFinished, m_nudgePage, &QObject::deleteLater);
    m_nudgePage->load(QUrl(QStringLiteral("http://127.0.0.1:1/")));
}
