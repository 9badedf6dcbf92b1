// SPDX-License-Identifier: MIT
// A program that does only what the engine must for a replay: start, load the page in a view of
// the same kind of profile the program uses, and end when it has loaded. Given several pages, it
// loads them one after another in the one view, as a check does.
#include "browser/BrowserProfile.h"
#include "browser/EngineSetup.h"

#include <QApplication>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

int main(int argc, char *argv[])
{
    prepareWebEngine();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --log-level=3");
    QApplication app(argc, argv);
    if (argc < 3)
        return 1;
    const std::unique_ptr<QWebEngineProfile> profile = createBrowserProfile(QString::fromLocal8Bit(argv[1]));
    int code = 1;
    {
        QWebEngineView view;
        view.setPage(new QWebEnginePage(profile.get(), &view));
        view.page()->setVisible(true);
        int next = 2;
        QObject::connect(view.page(), &QWebEnginePage::loadFinished, &view, [&](bool ok) {
            code = ok ? 0 : 1;
            if (ok && ++next < argc)
                view.load(QUrl(QString::fromLocal8Bit(argv[next])));
            else
                QCoreApplication::quit();
        });
        view.load(QUrl(QString::fromLocal8Bit(argv[next])));
        app.exec();
    }
    return code;
}
