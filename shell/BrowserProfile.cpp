#include "shell/BrowserProfile.h"

#include "shell/HomePageScheme.h"

#include <QDir>
#include <QWebEngineProfile>

QWebEngineProfile *createBrowserProfile(const QString &dataDir)
{
    auto *profile = new QWebEngineProfile(QStringLiteral("Quillset"));
    profile->setPersistentStoragePath(QDir(dataDir).filePath(QStringLiteral("web")));
    profile->setCachePath(QDir(dataDir).filePath(QStringLiteral("web/cache")));
    HomePageScheme::installOn(*profile);
    return profile;
}
