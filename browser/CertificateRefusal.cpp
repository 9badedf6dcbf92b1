// SPDX-License-Identifier: MIT
#include "browser/CertificateRefusal.h"

#include "browser/CertificateGuard.h"
#include "records/AddressHelpers.h"

#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>

CertificateRefusal::CertificateRefusal(QWebEnginePage &page, CertificateGuard &guard) : QObject(&page), m_page(page)
{
    connect(&guard, &CertificateGuard::refused, this, [this](const QUrl &url) { m_refused = url; });
    connect(&page, &QWebEnginePage::loadingChanged, this, &CertificateRefusal::onLoadingChanged);
}

QString CertificateRefusal::refusedPageHtml(const QUrl &url)
{
    const QString site = displayHost(url.toString()).toHtmlEscaped();
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<style>body { font-family: sans-serif; margin: 3em auto; max-width: 40em; }</style></head>"
                          "<body><h1>%1</h1><p>%2</p><p>%3</p></body></html>")
        .arg(tr("Certificate refused"),
             tr("The certificate of %1 could not be trusted and was refused: nothing of the "
                "site was loaded.")
                 .arg(site),
             tr("Type another address, or go to the site again to be asked once more."));
}

// A refused certificate fails the load of its page; a frame's refusal leaves the page's load be.
void CertificateRefusal::onLoadingChanged(const QWebEngineLoadingInfo &loading)
{
    if (loading.status() == QWebEngineLoadingInfo::LoadStartedStatus || m_refused.isEmpty())
        return;
    const QUrl refused = std::exchange(m_refused, QUrl());
    if (loading.status() != QWebEngineLoadingInfo::LoadFailedStatus
        || loading.url().adjusted(QUrl::RemoveFragment) != refused.adjusted(QUrl::RemoveFragment))
        return;
    if (m_page.history()->canGoBack())
        m_page.history()->back();
    else
        m_page.setHtml(refusedPageHtml(refused));
}
