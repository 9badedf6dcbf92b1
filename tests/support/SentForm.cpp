// SPDX-License-Identifier: MIT
#include "SentForm.h"

#include <QUrl>

QString sentValue(const QByteArray &body, const QByteArray &name)
{
    for (const QByteArray &field : body.split('&')) {
        if (field.startsWith(name + '='))
            return QUrl::fromPercentEncoding(field.mid(name.size() + 1).replace('+', ' '));
    }
    return {};
}

QStringList sentPairs(const QByteArray &encoded)
{
    QStringList pairs;
    if (encoded.isEmpty())
        return pairs;
    for (QByteArray field : encoded.split('&')) {
        field.replace('+', ' ');
        const qsizetype equals = field.indexOf('=');
        const QByteArray name = equals < 0 ? field : field.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : field.mid(equals + 1);
        pairs << QUrl::fromPercentEncoding(name) + QLatin1Char('=') + QUrl::fromPercentEncoding(value);
    }
    return pairs;
}
