// SPDX-License-Identifier: MIT
#include "LoadComparison.h"

#include "BareBrowser.h"
#include "BrowserHarness.h"
#include "ProgramProbe.h"

#include <cstdio>

LoadComparison::LoadComparison(BrowserHarness &harness, ProgramProbe &probe, BareBrowser &bare, BareBrowser &framed,
                               BareBrowser &floor)
    : m_harness(harness), m_probe(probe), m_bareBrowser(bare), m_framedBrowser(framed), m_floorBrowser(floor)
{
}

bool LoadComparison::run(const QUrl &url, bool fills, bool bareFirst, bool keep)
{
    const auto runBare = [&](BareBrowser &browser, Samples &samples) {
        const qint64 load = browser.load(url);
        if (keep && load >= 0)
            samples.add(load);
        return load >= 0;
    };
    const auto runProgram = [&] {
        const qint64 start = m_probe.go(url.toString());
        if (!m_probe.waitHandled() || (fills && !m_probe.waitScriptsRun()))
            return false;
        if (keep) {
            m_program.add(m_probe.handledAt() - start);
            m_programLoad.add(m_probe.loadedAt() - start);
            m_handled.add(m_probe.handledAt() - m_probe.loadedAt());
            if (fills)
                m_edits.add(m_probe.scriptsRunAt() - m_probe.handledAt());
        }
        m_harness.forgetCompleted();
        return true;
    };
    if (bareFirst)
        return runBare(m_bareBrowser, m_bare) && runBare(m_framedBrowser, m_framed) && runBare(m_floorBrowser, m_floor)
               && runProgram();
    return runProgram() && runBare(m_floorBrowser, m_floor) && runBare(m_framedBrowser, m_framed)
           && runBare(m_bareBrowser, m_bare);
}

void LoadComparison::printHeading()
{
    std::printf("Whole load (median ms). Bare: load() to loadFinished, of a lone view (bare) and of a view in\n"
                "a window laid out like the program's (framed). Program: Go to the window's handling of the\n"
                "page's completion, split into Go to loadFinished (load) and loadFinished to handled (handled);\n"
                "with a fill, then handled to its edits applied in the page (edits). Floor: the framed view\n"
                "with an empty script in the page agent's isolated world, the engine's own cost of that world.\n"
                "/framed is program / framed: what the program's own work costs, the agent's world included;\n"
                "/floor is program / floor: what it costs beyond that world; /bare is program / bare.\n\n");
    std::printf("%-14s %-27s %4s %8s %8s %8s %8s %8s %8s %8s   %8s %8s %8s\n", "page", "state", "runs", "bare", "framed",
                "floor", "program", "/framed", "/floor", "/bare", "load", "handled", "edits");
    std::fflush(stdout);
}

void LoadComparison::printRow(const char *page, const char *state) const
{
    std::printf("%-14s %-27s %4d %8.2f %8.2f %8.2f %8.2f %7.3fx %7.3fx %7.3fx   %8.2f %8.2f", page, state, m_bare.count(),
                m_bare.medianMs(), m_framed.medianMs(), m_floor.medianMs(), m_program.medianMs(),
                ratio(m_program.medianMs(), m_framed.medianMs()), ratio(m_program.medianMs(), m_floor.medianMs()),
                ratio(m_program.medianMs(), m_bare.medianMs()), m_programLoad.medianMs(), m_handled.medianMs());
    if (m_edits.count() > 0)
        std::printf(" %8.2f", m_edits.medianMs());
    std::printf("\n");
    std::fflush(stdout);
}
