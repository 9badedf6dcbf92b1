// SPDX-License-Identifier: MIT
#include "shell/WebPage.h"

WebPage::WebPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent) {}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    emit navigationRequested(url, type, isMainFrame);
    return true;
}
