#pragma once

#include <QObject>
#include <QString>

// The object the page agent talks to over the web channel. Only the agent's isolated world has
// the channel, so page scripts cannot call it.
class PageAgentHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Called by the agent, with JSON text.
    Q_INVOKABLE void submission(const QString &json) { emit submissionReported(json); }
    Q_INVOKABLE void frameComplete(const QString &json) { emit frameCompleted(json); }

signals:
    void submissionReported(const QString &json);
    void frameCompleted(const QString &json);
};
