// SPDX-License-Identifier: MIT
#include "browser/CertificateExceptions.h"

#include <QUrl>
#include <QWebEngineProfile>

CertificateExceptions::CertificateExceptions(QWebEngineProfile &profile) : QObject(&profile) {}

CertificateExceptions &CertificateExceptions::of(QWebEngineProfile &profile)
{
    auto *exceptions = profile.findChild<CertificateExceptions *>(QString(), Qt::FindDirectChildrenOnly);
    return exceptions ? *exceptions : *new CertificateExceptions(profile);
}

void CertificateExceptions::passOver(const QUrl &url)
{
    m_passedOver.insert(url.host().toLower());
}

bool CertificateExceptions::isTrusted(const QUrl &url) const
{
    return url.scheme() != QLatin1String("https") || !m_passedOver.contains(url.host().toLower());
}
