// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWebEngineProfile>

#include <memory>

// The program's own web profile: cookies and site data under the data folder, so the window and
// a replay from the command line share the user's sign-ins; the web cache in the cache location.
// Its owner keeps it until every page of it is gone.
std::unique_ptr<QWebEngineProfile> createBrowserProfile(const QString &dataDir);

// Where the web cache of the data folder goes: the user's cache location for the default data
// folder; a data folder given on the command line keeps its cache in a folder of its own beside
// its data, so two data folders (a second set of records, each test) never share one.
QString webCachePath(const QString &dataDir);
