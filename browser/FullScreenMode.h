// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QMainWindow;
class QWebEngineFullScreenRequest;
class QWebEngineView;
class QWidget;

// A page's request for full screen (a video, a game) is granted: the window goes full screen with
// the browser alone in it, and comes back as it was when the page leaves full screen (on Esc, the
// window asks the page to).
class FullScreenMode : public QObject {
    Q_OBJECT
public:
    FullScreenMode(QMainWindow &window, QWebEngineView &view);

    bool isActive() const { return m_active; }
    // Asks the page to leave full screen; it answers with a request to leave.
    void leave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onRequest(QWebEngineFullScreenRequest request);
    void enter();
    void restore();

    QMainWindow &m_window;
    QWebEngineView &m_view;
    bool m_active = false;
    Qt::WindowStates m_windowState;
    QRect m_viewGeometry;
    QList<QPointer<QWidget>> m_hidden;  // what full screen hid, to show again
};
