// SPDX-License-Identifier: MIT
#include "browser/WebPage.h"

#include "browser/CertificateExceptions.h"
#include "playback/HomeOrigin.h"
#include "records/Logging.h"

#include <QWebEngineLoadingInfo>

WebPage::WebPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent)
{
    connect(this, &QWebEnginePage::loadingChanged, this, &WebPage::onLoadingChanged);
}

void WebPage::guardSubmissions(const QString &recordAction)
{
    m_guardedAction = recordAction;
    m_holding = false;
    m_nextDocumentLoading = false;
}

void WebPage::holdSubmissions()
{
    m_holding = true;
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
    if (type == NavigationTypeFormSubmitted && m_holding) {
        qCInfo(lcPlayer) << "held a submission of a page that sends nothing to" << loggedAddress(url.toString());
        m_refusedUrl = url;
        return false;
    }
    if (type == NavigationTypeFormSubmitted && !maySubmitTo(url)) {
        qCInfo(lcPlayer) << "refused a submission of a filled form to" << loggedAddress(url.toString());
        m_refusedUrl = url;
        emit submissionRefused(url);
        return false;
    }
    if (type == NavigationTypeRedirect && m_submitting && !maySubmitTo(url)) {
        refuseRedirect(url, isMainFrame);
        return false;
    }
    m_submitting = type == NavigationTypeFormSubmitted ? !m_guardedAction.isEmpty() : m_submitting;
    emit navigationRequested(url, type, isMainFrame);
    return true;
}

// A 307 or 308 would post the form's values there again, a 302 or 303 asks for the address without
// them, and the engine does not tell which it was: the redirect is refused here, the only place
// that stops it (the engine has sent a refused request's body all the same now and then), and the
// top window goes on to the address as a 302 does, with a request that carries nothing of the form.
void WebPage::refuseRedirect(const QUrl &url, bool isMainFrame)
{
    qCInfo(lcPlayer) << "refused to send a filled form on to" << loggedAddress(url.toString())
                     << (isMainFrame ? "and went there without it" : "in a frame");
    m_submitting = false;
    if (isMainFrame)
        QMetaObject::invokeMethod(
            this, [this, url] { load(url); }, Qt::QueuedConnection);
}

// A refused submission loads nothing; the document filled is gone once another one has loaded.
void WebPage::onLoadingChanged(const QWebEngineLoadingInfo &loading)
{
    const bool refused = isRefusedLoad(loading.url());
    if (refused && loading.status() != QWebEngineLoadingInfo::LoadStartedStatus)
        m_refusedUrl.clear();
    if (m_guardedAction.isEmpty() && !m_holding)
        return;
    switch (loading.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus: m_nextDocumentLoading = m_nextDocumentLoading || !refused; return;
    case QWebEngineLoadingInfo::LoadStoppedStatus: m_submitting = false; return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus: m_submitting = false; break;
    }
    if (m_nextDocumentLoading) {
        m_guardedAction.clear();
        m_holding = false;
    }
}
