// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

// A site as questions name it to the user: its host, with the port when the address gives one.
inline QString siteName(const QUrl &url)
{
    return url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
}
