#pragma once

#include <QString>

class QWebEngineProfile;

// The program's own web profile: cookies, cache and site data under the data folder, so the
// window and a replay from the command line share the user's sign-ins. The caller owns it and
// deletes it after every page of it.
QWebEngineProfile *createBrowserProfile(const QString &dataDir);
