#include "records/AddressHelpers.h"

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
