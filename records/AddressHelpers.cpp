// SPDX-License-Identifier: MIT
#include "records/AddressHelpers.h"

#include <QUrl>

QString getLastPart(const QString &text)
{
    const qsizetype p = text.lastIndexOf(QLatin1Char('/'));
    return p < 0 ? text : text.mid(p + 1);
}

QString getPageName(const QString &address)
{
    QString lower = address.toLower();
    const qsizetype q = lower.indexOf(QLatin1Char('?'));
    if (q >= 0)
        lower.truncate(q);
    return getLastPart(lower);
}

bool isSameAddress(const QString &first, const QString &second)
{
    if (first.toLower() == second.toLower())
        return true;
    const QString firstPage = getPageName(first);
    return !firstPage.isEmpty() && firstPage == getPageName(second);
}

bool isSameTarget(const QString &address, const QString &target)
{
    const QString page = address.section(QLatin1Char('#'), 0, 0);
    return isSameAddress(page, target) || isSameAddress(page, target.section(QLatin1Char('?'), 0, 0));
}

int defaultPort(const QString &scheme)
{
    if (scheme == u"http" || scheme == u"ws")
        return 80;
    if (scheme == u"https" || scheme == u"wss")
        return 443;
    if (scheme == u"ftp")
        return 21;
    return -1;
}

QString originKey(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == u"file")
        return url.host().isEmpty() ? QStringLiteral("file://") : QString();
    if (url.host().isEmpty())
        return {};
    return scheme + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':')
           + QString::number(url.port(defaultPort(scheme)));
}

bool isSameOrigin(const QString &first, const QString &second)
{
    const QString origin = originKey(first);
    return !origin.isEmpty() && origin == originKey(second);
}
