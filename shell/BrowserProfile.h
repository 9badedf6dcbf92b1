#pragma once

#include <QString>
#include <QWebEngineProfile>

#include <memory>

// The program's own web profile: cookies, cache and site data under the data folder, so the
// window and a replay from the command line share the user's sign-ins. Its owner keeps it until
// every page of it is gone.
std::unique_ptr<QWebEngineProfile> createBrowserProfile(const QString &dataDir);
