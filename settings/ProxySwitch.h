// SPDX-License-Identifier: MIT
#pragma once

#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWebEnginePage>

#include <optional>

// The proxy for a choice of the proxy dialog: direct when useProxy is false, else a proxy for
// plain HTTP requests only. Empty when it cannot be applied: no host, or a port that is not a
// number from 1 to 65535.
std::optional<QNetworkProxy> proxyFor(bool useProxy, const QString &host, const QString &port);

// Sets the proxy of this process's own connections, the browser's included.
class ProxySwitch : public QObject {
    Q_OBJECT
public:
    explicit ProxySwitch(QObject *parent = nullptr) : QObject(parent) {}

    // The browser's page. The engine takes a new setting only when the page's profile next
    // looks a proxy up, so applying makes it look once, from a hidden page of that profile.
    void setBrowserPage(QWebEnginePage *page) { m_browserPage = page; }

    // False, and nothing changed, when the choice cannot be applied.
    bool apply(bool useProxy, const QString &host, const QString &port);
    // True while the engine is still taking the last setting in, a fraction of a second.
    bool isSettling() const { return !m_nudgePage.isNull(); }

private:
    void nudgeEngine();

    QPointer<QWebEnginePage> m_browserPage;
    QPointer<QWebEnginePage> m_nudgePage;
};
