// SPDX-License-Identifier: MIT
#pragma once

class QWebEngineView;

// Zooms a view's page in the steps browsers use, back to normal at 100 %.
class PageZoom {
public:
    explicit PageZoom(QWebEngineView &view) : m_view(view) {}

    void zoomIn();
    void zoomOut();
    void reset();

    // The step after (or before) a factor; the ends of the scale stay where they are.
    static double nextFactor(double factor);
    static double previousFactor(double factor);

private:
    QWebEngineView &m_view;
};
