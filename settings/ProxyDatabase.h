// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The proxy database of the data folder: an SQLite file with the table tblProxy(ip, port, used).
inline const QString kProxyDatabaseName = QStringLiteral("proxyserver.mdb");

// Hands out the first proxy not handed out yet (used other than "Y"; a null used never counts)
// and marks it "Y". Returns "ip:port", or the empty text when none is left. When the database
// cannot be used (missing, locked, not a database, no such table or column) the result is
// empty and error says why, naming the file; the file is never created.
QString getProxyFromDatabase(const QString &dataDir, const QString &fileName, QString &error);
