// Playback speed: a page with a 60-field form, loaded again and again, with and without a
// permanent record of its address. Prints medians; asserts nothing.
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "SixtyFieldForm.h"
#include "storage/SessionFile.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEnginePage>

#include <cstdio>

int main(int argc, char *argv[])
{
    prepareWebEngine();
    QApplication app(argc, argv);
    const int runs = runCount(argc, argv);

    SixtyFieldSite site;
    if (!site.start())
        return 1;
    LocalHttpServer &server = site.server;
    server.page("/bare", sixtyFieldPage());  // the same page without a record
    const QString &formUrl = site.formUrl;
    const QString &doneUrl = site.doneUrl;
    const QString bareUrl = site.url(QStringLiteral("/bare"));

    BrowserHarness harness;
    const RecordSession record{QStringLiteral("Form"), QStringLiteral("Sixty"), formUrl, doneUrl, sixtyFieldPostData(),
                               QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"), QString()};
    harness.writeDataFile(QStringLiteral("session/sixty.xml"), (buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
    BrowserWindow &browser = harness.start(QStringLiteral("about:blank"));
    harness.waitForDocument(QStringLiteral("about:blank"));
    harness.menuItem(QStringLiteral("promptAction"))->trigger();  // no question before filling

    QElapsedTimer clock;
    clock.start();
    qint64 loadedAt = 0;
    qint64 handledAt = 0;
    qint64 loadedToRequest = -1;
    QObject::connect(browser.webView().page(), &QWebEnginePage::loadFinished, [&](bool) { loadedAt = clock.nsecsElapsed(); });
    QObject::connect(&browser.webView(), &WebView::documentCompleted, [&] { handledAt = clock.nsecsElapsed(); });
    QObject::connect(&server, &LocalHttpServer::requestReceived, [&](const LocalHttpServer::Request &request) {
        if (request.path() == "/done")
            loadedToRequest = clock.nsecsElapsed() - loadedAt;
    });
    const auto go = [&](const QString &address) {
        harness.addressBox()->setText(address);
        const qint64 start = clock.nsecsElapsed();
        browser.go();
        return start;
    };

    QList<qint64> bareLoad, bareHandled, scriptSubmit, playbackSubmit;
    for (int run = 0; run <= runs; ++run) {
        const qint64 start = go(bareUrl);
        if (!harness.waitForDocument(bareUrl))
            return 2;
        const qint64 loaded = loadedAt - start;
        const qint64 handled = handledAt - loadedAt;
        // A submission made by a script, for comparison with the one playback makes.
        loadedToRequest = -1;
        loadedAt = clock.nsecsElapsed();
        browser.webView().page()->runJavaScript(QStringLiteral("document.forms[0].submit()"));
        if (!BrowserHarness::waitUntil([&] { return loadedToRequest >= 0; }) || !harness.waitForDocument(doneUrl))
            return 3;
        if (run > 0) {  // the first run warms the engine up
            bareLoad.append(loaded);
            bareHandled.append(handled);
            scriptSubmit.append(loadedToRequest);
        }

        loadedToRequest = -1;
        go(formUrl);
        if (!BrowserHarness::waitUntil([&] { return loadedToRequest >= 0; }) || !harness.waitForDocument(doneUrl))
            return 4;
        if (run > 0)
            playbackSubmit.append(loadedToRequest);
    }

    std::printf("60-field form, %d loads each (median):\n", runs);
    std::printf("  bare load, Go to the engine's load finished:          %7.2f ms\n", medianMs(bareLoad));
    std::printf("  no record: load finished to DocumentComplete handled: %7.2f ms\n", medianMs(bareHandled));
    std::printf("  script's own submit() to its request at the server:   %7.2f ms\n", medianMs(scriptSubmit));
    std::printf("  record: load finished to the filled form's request:   %7.2f ms\n", medianMs(playbackSubmit));
    std::printf("  playback adds (record minus script submit):            %7.2f ms\n",
                medianMs(playbackSubmit) - medianMs(scriptSubmit));
    return 0;
}
