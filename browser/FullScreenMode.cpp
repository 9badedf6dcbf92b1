// SPDX-License-Identifier: MIT
#include "browser/FullScreenMode.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

FullScreenMode::FullScreenMode(QMainWindow &window, QWebEngineView &view) : QObject(&window), m_window(window), m_view(view)
{
    // The engine passes pages' requests on only when asked to.
    view.settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    connect(view.page(), &QWebEnginePage::fullScreenRequested, this, &FullScreenMode::onRequest);
}

void FullScreenMode::onRequest(QWebEngineFullScreenRequest request)
{
    request.accept();
    if (request.toggleOn())
        enter();
    else
        restore();
}

void FullScreenMode::leave()
{
    if (m_active)
        m_view.triggerPageAction(QWebEnginePage::ExitFullScreen);
}

void FullScreenMode::enter()
{
    if (m_active)
        return;
    m_active = true;
    m_windowState = m_window.windowState();
    m_viewGeometry = m_view.geometry();
    QList<QWidget *> others{m_window.menuBar(), m_window.statusBar()};
    for (QObject *child : m_window.centralWidget()->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget != &m_view && !widget->isWindow())
            others.append(widget);
    }
    for (QWidget *widget : others) {
        if (widget->isVisible()) {
            m_hidden.append(widget);
            widget->hide();
        }
    }
    m_window.centralWidget()->installEventFilter(this);
    m_window.showFullScreen();
    m_view.setGeometry(m_window.centralWidget()->rect());
}

void FullScreenMode::restore()
{
    if (!m_active)
        return;
    m_active = false;
    m_window.centralWidget()->removeEventFilter(this);
    for (const QPointer<QWidget> &widget : std::as_const(m_hidden)) {
        if (widget)
            widget->show();
    }
    m_hidden.clear();
    m_view.setGeometry(m_viewGeometry);
    m_window.setWindowState(m_windowState);
}

bool FullScreenMode::eventFilter(QObject *watched, QEvent *event)
{
    if (m_active && watched == m_window.centralWidget() && event->type() == QEvent::Resize)
        m_view.setGeometry(m_window.centralWidget()->rect());
    return false;
}
