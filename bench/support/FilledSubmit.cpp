#include "FilledSubmit.h"

#include "BareBrowser.h"
#include "BenchSite.h"
#include "BrowserHarness.h"
#include "ProgramProbe.h"

#include <cstdio>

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
}
