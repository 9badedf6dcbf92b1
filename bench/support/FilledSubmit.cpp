// SPDX-License-Identifier: MIT
#include "FilledSubmit.h"

#include "BareBrowser.h"
#include "BenchSite.h"
#include "BrowserHarness.h"
#include "ProgramProbe.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// The benchmark's own world, apart from the page's and the program's agent's.
constexpr quint32 kStampWorld = QWebEngineScript::UserWorld + 7;
const QString kStampsKey = QStringLiteral("__benchPlaybackStamps");

// Stamps, on the page's clock, the first input event, the last change event and the first click
// of the top document, and keeps them for the next document of the site as the form is sent.
const QString kStampScript = QStringLiteral(R"((function () {
    if (window.top !== window) return;
    const now = () => performance.timeOrigin + performance.now();
    const stamps = { input: -1, change: -1, click: -1 };
    document.addEventListener('input', () => { if (stamps.input < 0) stamps.input = now(); }, true);
    document.addEventListener('change', () => { stamps.change = now(); }, true);
    document.addEventListener('click', () => { if (stamps.click < 0) stamps.click = now(); }, true);
    document.addEventListener('submit', () => sessionStorage.setItem('%1', JSON.stringify(stamps)), true);
})();)");

// A time in milliseconds since the epoch, as the page's clock gives it, on the benchmark's clock.
qint64 onBenchClock(double epochMs)
{
    const qint64 systemNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return qint64(epochMs * 1e6) - (systemNs - benchClockNs());
}

}  // namespace

FilledSubmit::FilledSubmit(BrowserHarness &harness, ProgramProbe &probe, BareBrowser &bare, BenchSite &site)
    : m_harness(harness), m_probe(probe), m_bare(bare), m_site(site)
{
}

bool FilledSubmit::run(const QUrl &url, bool bareFirst, bool keep)
{
    if (bareFirst)
        return runBare(url, keep) && runProgram(url, keep);
    return runProgram(url, keep) && runBare(url, keep);
}

bool FilledSubmit::runBare(const QUrl &url, bool keep)
{
    m_site.expectRequest("/done");
    const qint64 load = m_bare.load(url);
    if (load < 0)
        return false;
    const qint64 loadedAt = m_bare.loadedAt();
    m_bare.expectLoad();
    m_bare.runScript(QStringLiteral("document.forms[0].submit()"));
    if (!m_site.waitForRequest("/done") || !m_bare.waitLoaded())
        return false;
    if (keep) {
        m_bareLoad.add(load);
        m_bareSubmit.add(m_site.requestAt("/done") - loadedAt);
        m_bareWhole.add(m_site.requestAt("/done") - loadedAt + load);
    }
    return true;
}

bool FilledSubmit::runProgram(const QUrl &url, bool keep)
{
    m_harness.forgetCompleted();
    m_site.expectRequest("/done");
    const qint64 start = m_probe.go(url.toString());
    if (!m_site.waitForRequest("/done") || !m_harness.waitForDocument(m_site.url("/done")))
        return false;
    // The recorded text differs from the page's own ("value 0"): see formPagePostData.
    m_sentRecorded = m_sentRecorded && m_site.lastBody().startsWith("f0=typed+0");
    if (keep) {
        const qint64 requestAt = m_site.requestAt("/done");
        m_programLoad.add(m_probe.loadedAt() - start);
        m_programSubmit.add(requestAt - m_probe.loadedAt());
        m_programWhole.add(requestAt - start);
    }
    return true;
}

bool FilledSubmit::runPhases(const QUrl &url, bool keep)
{
    QWebEnginePage *page = m_harness.browser().webView().page();
    if (!m_stampsInstalled) {
        QWebEngineScript stamps;
        stamps.setName(QStringLiteral("bench-playback-stamps"));
        stamps.setInjectionPoint(QWebEngineScript::DocumentCreation);
        stamps.setWorldId(kStampWorld);
        stamps.setSourceCode(kStampScript.arg(kStampsKey));
        page->scripts().insert(stamps);
        m_stampsInstalled = true;
    }
    m_harness.forgetCompleted();
    m_site.expectRequest("/done");
    m_probe.go(url.toString());
    if (!m_site.waitForRequest("/done") || !m_harness.waitForDocument(m_site.url("/done")))
        return false;
    const QJsonObject stamps =
        QJsonDocument::fromJson(m_probe.evaluate(QStringLiteral("sessionStorage.getItem('%1')").arg(kStampsKey), kStampWorld)
                                    .toString()
                                    .toUtf8())
            .object();
    const qint64 input = onBenchClock(stamps.value(QLatin1String("input")).toDouble());
    const qint64 change = onBenchClock(stamps.value(QLatin1String("change")).toDouble());
    const qint64 click = onBenchClock(stamps.value(QLatin1String("click")).toDouble());
    if (stamps.value(QLatin1String("click")).toDouble() < 0)
        return false;
    if (keep) {
        const qint64 loadedAt = m_probe.loadedAt();
        const qint64 readAt = std::max(loadedAt, m_probe.reportedAt());
        m_agentRead.add(readAt - loadedAt);
        m_walk.add(m_probe.handledAt() - readAt);
        m_editsReach.add(input - m_probe.handledAt());
        m_edits.add(change - input);
        m_frameworkTurn.add(click - change);
        m_click.add(m_site.requestAt("/done") - click);
    }
    return true;
}

void FilledSubmit::print(const char *indent) const
{
    const QByteArray heading = "median ms of " + QByteArray::number(m_bareWhole.count()) + " runs";
    std::printf("%s%-44s %9s %9s %8s\n", indent, heading.constData(), "bare", "program", "ratio");
    const auto row = [indent](const char *what, const Samples &bare, const Samples &program) {
        std::printf("%s%-44s %9.2f %9.2f %7.3fx\n", indent, what, bare.medianMs(), program.medianMs(),
                    ratio(program.medianMs(), bare.medianMs()));
    };
    row("load() to loadFinished", m_bareLoad, m_programLoad);
    row("loadFinished to the form's request", m_bareSubmit, m_programSubmit);
    row("load() to the form's request (whole)", m_bareWhole, m_programWhole);
    std::printf("%splayback adds over the bare page's own submit: %.2f ms (loadFinished to request)\n", indent,
                m_programSubmit.medianMs() - m_bareSubmit.medianMs());
    if (m_click.count() == 0)
        return;
    std::printf("%splayback after loadFinished, by phase (median ms of %d runs of the program alone; the\n"
                "%spage's events stamped on its own clock):\n",
                indent, m_click.count(), indent);
    const auto phase = [indent](const char *what, const Samples &samples) {
        std::printf("%s  %-58s %8.2f\n", indent, what, samples.medianMs());
    };
    phase("the agent's read of the document, there after loadFinished", m_agentRead);
    phase("the C++ walk (and the edit list sent)", m_walk);
    phase("the edit list's way into the page (to the first input event)", m_editsReach);
    phase("the edits applied in the page (to the last change event)", m_edits);
    phase("the task turn given to frameworks (to the click)", m_frameworkTurn);
    phase("the click, up to the request at the server", m_click);
}
