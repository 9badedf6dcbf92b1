// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>

class QMainWindow;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

// The bare engine: a plain QWebEngineView, with no page agent, channel or handler of the
// program's, on the program's own profile, shown beside it: alone at the size of the program's
// view, or framed in a main window laid out like the program's (see ProgramFrame). The floor for
// pages with the program's page agent is the framed view with an empty script in the agent's
// world: what the engine charges for an isolated world, and nothing of the program's.
class BareBrowser {
public:
    enum class AgentWorld { None, EmptyScript };

    BareBrowser(QWebEngineProfile *profile, const QSize &size);
    BareBrowser(QWebEngineProfile *profile, const QMainWindow &program, AgentWorld world = AgentWorld::None);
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

    QWebEngineView &view() const { return *m_view; }

private:
    void addEmptyAgentWorldScript();
    void watchLoads();

    std::unique_ptr<QWidget> m_window;  // the lone view, or the frame that holds it
    QWebEngineView *m_view = nullptr;
    qint64 m_loadedAt = -1;
    bool m_loadOk = false;
};
