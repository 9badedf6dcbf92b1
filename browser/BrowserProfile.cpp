// SPDX-License-Identifier: MIT
#include "browser/BrowserProfile.h"

#include "browser/HomePageScheme.h"

#include <QDir>
#include <QStandardPaths>

QString webCachePath(const QString &dataDir)
{
    const QString defaultDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (QDir::cleanPath(dataDir) == QDir::cleanPath(defaultDataDir))
        return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("web"));
    return QDir(dataDir).filePath(QStringLiteral("cache"));
}

std::unique_ptr<QWebEngineProfile> createBrowserProfile(const QString &dataDir)
{
    auto profile = std::make_unique<QWebEngineProfile>(QStringLiteral("Quillset"));
    profile->setPersistentStoragePath(QDir(dataDir).filePath(QStringLiteral("web")));
    profile->setCachePath(webCachePath(dataDir));
    HomePageScheme::installOn(*profile);
    return profile;
}
