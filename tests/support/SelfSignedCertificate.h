// SPDX-License-Identifier: MIT
#pragma once

#include <QSslConfiguration>
#include <QString>

// A key and a self-signed certificate for 127.0.0.1, made now with the openssl command, as a
// server's configuration. Empty, with the reason in `error`, when they cannot be made.
QSslConfiguration selfSignedServerConfiguration(QString *error);
