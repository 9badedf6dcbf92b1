// SPDX-License-Identifier: MIT
#pragma once

#include <QWebEnginePage>

#include <functional>

// The browser's page: it reports every navigation request, top window and frames alike, before
// the navigation leaves, and never refuses one.
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit WebPage(QWebEngineProfile *profile, QObject *parent = nullptr);

signals:
    void navigationRequested(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};
