// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QUrl>

class CertificateGuard;
class QWebEngineLoadingInfo;
class QWebEnginePage;

// What the page shows once the user refused a site's certificate, instead of the engine's page
// saying the site cannot be reached: the page before, or, with none, a short page of the
// program's saying that the certificate was refused.
class CertificateRefusal : public QObject {
    Q_OBJECT
public:
    CertificateRefusal(QWebEnginePage &page, CertificateGuard &guard);

    // The program's page for a site whose certificate was refused.
    static QString refusedPageHtml(const QUrl &url);

private:
    void onLoadingChanged(const QWebEngineLoadingInfo &loading);

    QWebEnginePage &m_page;
    QUrl m_refused;  // the address whose load fails next, for the refusal
};
