// SPDX-License-Identifier: MIT
#include "window/StatusAnimation.h"

QString animateStatusText(const QString &text)
{
    qsizetype body = text.size();
    while (body > 0 && text.at(body - 1) == QLatin1Char('.'))
        --body;
    // A text of dots only counts as having none.
    const qsizetype dots = body == 0 ? 0 : text.size() - body;
    if (dots < 20)
        return text + QStringLiteral("..");
    return text.left(body) + QLatin1Char('.');
}
