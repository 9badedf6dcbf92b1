// SPDX-License-Identifier: MIT
#include "BareBrowser.h"

#include "BenchFigures.h"
#include "BrowserHarness.h"
#include "ProgramFrame.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <memory>
#include <optional>

BareBrowser::BareBrowser(QWebEngineProfile *profile, const QSize &size)
{
    auto *view = new QWebEngineView;
    m_window.reset(view);
    m_view = view;
    m_view->setPage(new QWebEnginePage(profile, m_view));
    m_view->resize(size);
    watchLoads();
    m_view->show();
}

BareBrowser::BareBrowser(QWebEngineProfile *profile, const QMainWindow &program, AgentWorld world)
{
    auto *frame = new ProgramFrame(profile, program);
    m_window.reset(frame);
    m_view = &frame->view();
    if (world == AgentWorld::EmptyScript)
        addEmptyAgentWorldScript();
    watchLoads();
    frame->show();
}

BareBrowser::~BareBrowser()
{
    // The page must go before the profile, which the program's window owns.
    delete m_view->page();
}

// Injected as the agent is, into the top frame's ApplicationWorld at document creation.
void BareBrowser::addEmptyAgentWorldScript()
{
    QWebEngineScript empty;
    empty.setName(QStringLiteral("bench-empty-agent-world"));
    empty.setInjectionPoint(QWebEngineScript::DocumentCreation);
    empty.setWorldId(QWebEngineScript::ApplicationWorld);
    empty.setRunsOnSubFrames(false);
    empty.setSourceCode(QStringLiteral(";"));
    m_view->page()->scripts().insert(empty);
}

void BareBrowser::watchLoads()
{
    QObject::connect(m_view->page(), &QWebEnginePage::loadFinished, [this](bool ok) {
        if (m_loadedAt < 0) {
            m_loadedAt = benchClockNs();
            m_loadOk = ok;
        }
    });
}

qint64 BareBrowser::load(const QUrl &url)
{
    expectLoad();
    const qint64 start = benchClockNs();
    m_view->load(url);
    return waitLoaded() ? m_loadedAt - start : -1;
}

void BareBrowser::runScript(const QString &script)
{
    m_view->page()->runJavaScript(script);
}

void BareBrowser::expectLoad()
{
    m_loadedAt = -1;
    m_loadOk = false;
}

bool BareBrowser::waitLoaded()
{
    return BrowserHarness::waitUntil([this] { return m_loadedAt >= 0; }) && m_loadOk;
}

QVariant BareBrowser::evaluate(const QString &script)
{
    // Shared with the callback, which may come after a wait that gave up.
    const auto answer = std::make_shared<std::optional<QVariant>>();
    m_view->page()->runJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    BrowserHarness::waitUntil([&] { return answer->has_value(); });
    return answer->value_or(QVariant());
}
