#include "shell/BrowserProfile.h"

#include "shell/HomePageScheme.h"

#include <QDir>

std::unique_ptr<QWebEngineProfile> createBrowserProfile(const QString &dataDir)
{
    auto profile = std::make_unique<QWebEngineProfile>(QStringLiteral("Quillset"));
    profile->setPersistentStoragePath(QDir(dataDir).filePath(QStringLiteral("web")));
    profile->setCachePath(QDir(dataDir).filePath(QStringLiteral("web/cache")));
    HomePageScheme::installOn(*profile);
    return profile;
}
