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

QString engineAddress(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    return url.isValid() && !url.isRelative() ? url.toString(QUrl::FullyEncoded) : address;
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

QString displayHost(const QString &address)
{
    QUrl url(address);
    if (url.host().isEmpty())
        return address;
    if (url.port() == defaultPort(url.scheme()))
        url.setPort(-1);
    url.setUserInfo(QString());
    return url.authority();
}

bool isSameOrigin(const QString &first, const QString &second)
{
    // Parsed as the engine writes addresses: it leaves characters such as "|", "{" and "^" raw
    // in a query, which a strict parse refuses.
    const QUrl a(first, QUrl::TolerantMode);
    const QUrl b(second, QUrl::TolerantMode);
    if (!a.isValid() || !b.isValid() || a.isRelative() || b.isRelative())
        return false;
    const QString scheme = a.scheme().toLower();
    if (scheme != b.scheme().toLower())
        return false;
    if (scheme == u"file")
        return a.host().isEmpty() && b.host().isEmpty();
    if (a.host().isEmpty())
        return false;
    const int port = defaultPort(scheme);
    return a.host().toLower() == b.host().toLower() && a.port(port) == b.port(port);
}
