// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// The object the page agent talks to over the web channel. Only the agent's isolated world has
// the channel, so page scripts cannot call it.
class PageAgentHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Called by the agent: what happened (PageAgentLink knows the kinds) and what it tells of it.
    // The channel has parsed the message already.
    Q_INVOKABLE void post(const QString &kind, const QJsonObject &message) { emit messageReceived(kind, message); }

signals:
    void messageReceived(const QString &kind, const QJsonObject &message);
};
