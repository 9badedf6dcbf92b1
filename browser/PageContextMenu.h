// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QPoint;
class QUrl;
class QWebEngineView;

// The page's context menu without the engine's entries that open a tab or a window: they would
// come back as a pop-up request, and the user would be asked whether to block what they had
// just asked for. A link's "Open Link in New Window" opens it in a window at once instead; the
// page's source, which the engine shows in a new tab, is left out.
class PageContextMenu : public QObject {
    Q_OBJECT
public:
    // Takes the view's context menu over.
    explicit PageContextMenu(QWebEngineView &view);

signals:
    void openInWindowRequested(const QUrl &url);

private:
    void show(const QPoint &position);

    QWebEngineView &m_view;
};
