// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>
#include <QString>

// The program's logging categories, one per part that drops things on purpose. They show warnings
// alone unless QT_LOGGING_RULES="quillset.*=true" asks for more. No line carries a recorded value
// or a password.
Q_DECLARE_LOGGING_CATEGORY(lcAgent)
Q_DECLARE_LOGGING_CATEGORY(lcRecorder)
Q_DECLARE_LOGGING_CATEGORY(lcPlayer)
Q_DECLARE_LOGGING_CATEGORY(lcStorage)
Q_DECLARE_LOGGING_CATEGORY(lcReplay)
Q_DECLARE_LOGGING_CATEGORY(lcProxy)

// An address as a log line may show it: without its query, fragment and user info, which can
// hold the values a form sent.
QString loggedAddress(const QString &address);
