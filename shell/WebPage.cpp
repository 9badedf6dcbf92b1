// SPDX-License-Identifier: MIT
#include "shell/WebPage.h"

#include "playback/HomeOrigin.h"
#include "records/Logging.h"
#include "shell/CertificateExceptions.h"

#include <QWebEngineLoadingInfo>

WebPage::WebPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::loadingChanged, this, &WebPage::onLoadingChanged);
}

void WebPage::guardSubmissions(const QString &recordAction)
{
    m_guardedAction = recordAction;
    m_nextDocumentLoading = false;
}

bool WebPage::maySubmitTo(const QUrl &url) const
{
    return m_guardedAction.isEmpty()
           || (sendsHome(url.toString(QUrl::FullyEncoded), m_guardedAction)
               && CertificateExceptions::of(*profile()).isTrusted(url));
}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (type == NavigationTypeFormSubmitted && !maySubmitTo(url)) {
        qCInfo(lcPlayer) << "refused a submission of a filled form to" << loggedAddress(url.toString());
        m_nextDocumentLoading = false;  // the load it started ends with nothing loaded
        emit submissionRefused(url);
        return false;
    }
    emit navigationRequested(url, type, isMainFrame);
    return true;
}

// A refused submission loads nothing; the document filled is gone once another one has loaded.
void WebPage::onLoadingChanged(const QWebEngineLoadingInfo &loading)
{
    if (m_guardedAction.isEmpty())
        return;
    switch (loading.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus: m_nextDocumentLoading = true; return;
    case QWebEngineLoadingInfo::LoadStoppedStatus: return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus: break;
    }
    if (m_nextDocumentLoading)
        m_guardedAction.clear();
}
