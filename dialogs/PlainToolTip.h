// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTextDocument>

// A tooltip that shows outside text (a field name, an address) as it is: a tooltip is drawn as
// rich text whenever its text looks like markup, so the text goes in escaped.
inline QString plainToolTip(const QString &text)
{
    return text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}
