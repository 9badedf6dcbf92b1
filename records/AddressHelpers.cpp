#include "records/AddressHelpers.h"

QString GetLastPart(const QString &text)
{
    const qsizetype p = text.lastIndexOf(QLatin1Char('/'));
    return p < 0 ? text : text.mid(p + 1);
}

QString GetPageName(const QString &address)
{
    QString lower = address.toLower();
    const qsizetype q = lower.indexOf(QLatin1Char('?'));
    if (q >= 0)
        lower.truncate(q);
    return GetLastPart(lower);
}

bool IsSameAddress(const QString &first, const QString &second)
{
    if (first.toLower() == second.toLower())
        return true;
    const QString firstPage = GetPageName(first);
    return !firstPage.isEmpty() && firstPage == GetPageName(second);
}
