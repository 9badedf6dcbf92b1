// SPDX-License-Identifier: MIT
// Where the web profile keeps what: site data with the records, the cache apart from them.
#include "browser/BrowserProfile.h"
#include "browser/EngineSetup.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>

class tst_BrowserProfile : public QObject {
    Q_OBJECT
private slots:
    void defaultDataFolderCachesInTheCacheLocation();
    void givenDataFolderHasACacheOfItsOwn();
};

void tst_BrowserProfile::defaultDataFolderCachesInTheCacheLocation()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QCOMPARE(webCachePath(data), QDir(cache).filePath(QStringLiteral("web")));
    QCOMPARE(webCachePath(data + QStringLiteral("/")), QDir(cache).filePath(QStringLiteral("web")));
    QVERIFY(!webCachePath(data).startsWith(data + QLatin1Char('/')));
}

void tst_BrowserProfile::givenDataFolderHasACacheOfItsOwn()
{
    QTemporaryDir first;
    QTemporaryDir second;
    std::unique_ptr<QWebEngineProfile> profile(createBrowserProfile(first.path()));
    QCOMPARE(QDir::cleanPath(profile->persistentStoragePath()), QDir(first.path()).filePath(QStringLiteral("web")));
    QCOMPARE(QDir::cleanPath(profile->cachePath()), QDir(first.path()).filePath(QStringLiteral("cache")));
    QVERIFY(webCachePath(first.path()) != webCachePath(second.path()));
}

int main(int argc, char *argv[])
{
    prepareWebEngine();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillset"));
    tst_BrowserProfile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browser_profile.moc"
