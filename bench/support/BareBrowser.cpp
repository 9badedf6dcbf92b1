#include "BareBrowser.h"

#include "BenchFigures.h"
#include "BrowserHarness.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <memory>
#include <optional>

BareBrowser::BareBrowser(QWebEngineProfile *profile, const QSize &size)
{
    m_view.setPage(new QWebEnginePage(profile, &m_view));
    QObject::connect(m_view.page(), &QWebEnginePage::loadFinished, &m_view, [this](bool ok) {
        if (m_loadedAt < 0) {
            m_loadedAt = benchClockNs();
            m_loadOk = ok;
        }
    });
    m_view.resize(size);
    m_view.show();
}

BareBrowser::~BareBrowser()
{
    // The page must go before the profile, which the program's window owns.
    delete m_view.page();
}

qint64 BareBrowser::load(const QUrl &url)
{
    expectLoad();
    const qint64 start = benchClockNs();
    m_view.load(url);
    return waitLoaded() ? m_loadedAt - start : -1;
}

void BareBrowser::runScript(const QString &script)
{
    m_view.page()->runJavaScript(script);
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
    m_view.page()->runJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    BrowserHarness::waitUntil([&] { return answer->has_value(); });
    return answer->value_or(QVariant());
}
