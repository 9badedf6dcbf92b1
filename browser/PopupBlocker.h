// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class MessageSeam;
class PopupWindow;
class QUrl;
class QWebEngineNewWindowRequest;
class QWebEnginePage;
class QWebEngineProfile;
class QWidget;

// Decides whether a page may open a new window: always blocked while blocking is on, otherwise
// the user is asked each time. A window let open gets a plain browser window of its own.
class PopupBlocker : public QObject {
    Q_OBJECT
public:
    // The windows it opens are windowParent's children and go with it.
    PopupBlocker(QWebEngineProfile *profile, MessageSeam &messages, QWidget *windowParent);

    bool isBlocking() const { return m_blocking; }
    void setBlocking(bool on) { m_blocking = on; }
    // The pop-ups blocked since the program started.
    int blockedCount() const { return m_blockedCount; }

    // A request of the opener page. A window opened from a document filled with a record's values
    // sends its form only where the opener's may go.
    void handleRequest(QWebEngineNewWindowRequest &request, const QWebEnginePage &opener);
    // A window the user asked for (a link's context menu): opened at once, no pop-up to count.
    void openWindow(const QUrl &url, const QWebEnginePage &opener);
    void closeWindows();

signals:
    void statusMessage(const QString &text);
    // A form of a filled document was not sent to the window opened for it: it would have gone to `url`.
    void sendRefused(const QString &url);

private:
    // A window for a page the opener opens, guarded as the opener is.
    PopupWindow *newWindow(const QWebEnginePage &opener);

    QWebEngineProfile *m_profile;
    MessageSeam &m_messages;
    QWidget *m_windowParent;
    bool m_blocking = false;
    int m_blockedCount = 0;
};
