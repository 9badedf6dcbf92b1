// SPDX-License-Identifier: MIT
#pragma once

#include "BenchFigures.h"

#include <QUrl>

class BareBrowser;
class BenchSite;
class BrowserHarness;
class ProgramProbe;

// A form page with a matching record in Auto Click, against the bare engine whose own script
// submits the same form at loadFinished: each time up to the form's request at /done.
class FilledSubmit {
public:
    FilledSubmit(BrowserHarness &harness, ProgramProbe &probe, BareBrowser &bare, BenchSite &site);

    // One run of each, in this order or the other; the figures are kept when `keep` is set.
    // False when a page or its request did not come.
    bool run(const QUrl &url, bool bareFirst, bool keep);
    // One run of the program alone that times the phases of its playback after loadFinished, with
    // a script of the benchmark's own in a world of its own that stamps the page's events (that
    // world costs each document a script context, so the runs above go without it).
    bool runPhases(const QUrl &url, bool keep);
    // The figures, with `indent` before each line; the phases once runPhases has kept some.
    void print(const char *indent) const;
    // The program sent the recorded values, not the page's own.
    bool sentRecordedValues() const { return m_sentRecorded; }

private:
    bool runBare(const QUrl &url, bool keep);
    bool runProgram(const QUrl &url, bool keep);

    BrowserHarness &m_harness;
    ProgramProbe &m_probe;
    BareBrowser &m_bare;
    BenchSite &m_site;
    Samples m_bareLoad, m_bareSubmit, m_bareWhole;
    Samples m_programLoad, m_programSubmit, m_programWhole;
    // The playback phases after loadFinished, in order.
    Samples m_agentRead, m_walk, m_editsReach, m_edits, m_frameworkTurn, m_click;
    bool m_stampsInstalled = false;
    bool m_sentRecorded = true;
};
