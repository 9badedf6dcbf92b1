// SPDX-License-Identifier: MIT
#include "ProgramProbe.h"

#include "BenchFigures.h"
#include "BrowserHarness.h"
#include "agent/PageAgentHost.h"
#include "agent/PageAgentLink.h"

#include <QLineEdit>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <memory>
#include <optional>

namespace {

// Two addresses name the same document: fragments and dot segments aside.
bool isSameDocument(const QUrl &first, const QUrl &second)
{
    const auto plain = [](const QUrl &url) { return url.adjusted(QUrl::RemoveFragment | QUrl::NormalizePathSegments); };
    return plain(first) == plain(second);
}

}  // namespace

ProgramProbe::ProgramProbe(BrowserWindow &window) : m_window(window)
{
    // The connections end with the probe, which may go before the window.
    connect(window.webView().page(), &QWebEnginePage::loadFinished, this, [this](bool) {
        if (m_loadedAt < 0)
            m_loadedAt = benchClockNs();
    });
    connect(findNamed<PageAgentHost>(window.webView(), QString()), &PageAgentHost::messageReceived, this,
            [this](const QString &kind, const QJsonObject &) {
        if (PageAgentLink::messageOf(kind) == PageAgentLink::Message::DocumentLoaded && m_reportedAt < 0)
            m_reportedAt = benchClockNs();
    });
    // Connected after the window's own handler, so this one runs once the window's has returned.
    connect(&window.webView(), &WebView::documentCompleted, this, [this](const dom::Window &document, const QString &url) {
        if (m_capturing)
            m_captured.append({document, url});
        if (m_handledAt < 0 && isSameDocument(QUrl(url), m_awaited))
            m_handledAt = benchClockNs();
    });
}

qint64 ProgramProbe::go(const QString &address)
{
    m_awaited = QUrl(address);
    m_loadedAt = -1;
    m_handledAt = -1;
    m_reportedAt = -1;
    auto *addressBox = findNamed<QLineEdit>(m_window, QStringLiteral("addressBox"));
    addressBox->setText(address);
    // A user's typing is on the screen before the click on Go: its painting is no part of the load.
    addressBox->repaint();
    const qint64 start = benchClockNs();
    m_window.go();
    return start;
}

bool ProgramProbe::waitHandled()
{
    return BrowserHarness::waitUntil([this] { return m_handledAt >= 0; });
}

bool ProgramProbe::waitScriptsRun()
{
    m_scriptsRunAt = -1;
    // Shared with the callback, which may come after a wait that gave up.
    const auto ranAt = std::make_shared<qint64>(-1);
    m_window.webView().page()->runJavaScript(QStringLiteral("true"), QWebEngineScript::ApplicationWorld,
                                             [ranAt](const QVariant &) { *ranAt = benchClockNs(); });
    const bool ran = BrowserHarness::waitUntil([&] { return *ranAt >= 0; });
    m_scriptsRunAt = *ranAt;
    return ran;
}

void ProgramProbe::runPageScript(const QString &script)
{
    m_window.webView().page()->runJavaScript(script);
}

QVariant ProgramProbe::evaluate(const QString &script, quint32 worldId)
{
    // Shared with the callback, which may come after a wait that gave up.
    const auto answer = std::make_shared<std::optional<QVariant>>();
    m_window.webView().page()->runJavaScript(script, worldId, [answer](const QVariant &value) { *answer = value; });
    BrowserHarness::waitUntil([&] { return answer->has_value(); });
    return answer->value_or(QVariant());
}

void ProgramProbe::captureCompletions(bool on)
{
    if (on)
        m_captured.clear();
    m_capturing = on;
}
