// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a URL-encoded form body (or query) that a test server received holds, decoded.

// The value sent for the field `name`; empty when the body holds none.
QString sentValue(const QByteArray &body, const QByteArray &name);
// Every pair as "name=value", in the order sent.
QStringList sentPairs(const QByteArray &encoded);
