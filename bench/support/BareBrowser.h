#pragma once

#include <QSize>
#include <QString>
#include <QUrl>
#include <QWebEngineView>

class QWebEngineProfile;

// The bare engine: a plain QWebEngineView, with no page agent, channel or handler of the
// program's, on the program's own profile and at its view's size, shown beside it.
class BareBrowser {
public:
    BareBrowser(QWebEngineProfile *profile, const QSize &size);
    ~BareBrowser();

    // Loads the address and waits for loadFinished; the time from load() to it, -1 on failure.
    qint64 load(const QUrl &url);
    // Runs a script in the page's main world, as the page's own script would.
    void runScript(const QString &script);
    // For a navigation the page starts itself: forget the last loadFinished, then wait for the next.
    void expectLoad();
    bool waitLoaded();
    qint64 loadedAt() const { return m_loadedAt; }
    // The result of a script, waited for.
    QVariant evaluate(const QString &script);

private:
    QWebEngineView m_view;
    qint64 m_loadedAt = -1;
    bool m_loadOk = false;
};
