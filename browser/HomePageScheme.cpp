// SPDX-License-Identifier: MIT
#include "browser/HomePageScheme.h"

#include "browser/EngineSetup.h"

#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>

void HomePageScheme::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    if (job->requestMethod() != "GET" || url.host() != QLatin1String("home")) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    QString path = url.path();
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        path += QStringLiteral("index.html");
    // Only names inside the shipped folder: no way up out of it.
    if (path.contains(QLatin1String(".."))) {
        job->fail(QWebEngineUrlRequestJob::UrlInvalid);
        return;
    }
    QFile file(QStringLiteral(":/home") + path);
    if (!file.open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto *body = new QBuffer(job);
    body->setData(file.readAll());
    const QByteArray type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
    job->reply(type == "text/html" ? QByteArrayLiteral("text/html;charset=utf-8") : type, body);
}

void HomePageScheme::installOn(QWebEngineProfile &profile)
{
    Q_INIT_RESOURCE(home);
    if (!profile.urlSchemeHandler(kProgramScheme))
        profile.installUrlSchemeHandler(kProgramScheme, new HomePageScheme(&profile));
}
