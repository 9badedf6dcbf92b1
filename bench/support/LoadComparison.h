// SPDX-License-Identifier: MIT
#pragma once

#include "BenchFigures.h"

#include <QUrl>

class BareBrowser;
class BrowserHarness;
class ProgramProbe;

// The whole load of one page in the bare engine alone and framed (load() to loadFinished) and in
// the program (Go to the window's handling of the page's completion), split for the program into
// Go to loadFinished and loadFinished to handled, and, for a fill, handled to its edits applied.
// The floor is the framed view with an empty script in the page agent's world.
class LoadComparison {
public:
    LoadComparison(BrowserHarness &harness, ProgramProbe &probe, BareBrowser &bare, BareBrowser &framed, BareBrowser &floor);

    // One load in each, in the order bare, framed, floor, program or the other way round; with `fills`
    // the program's run lasts until the edits of its fill have been applied in the page. The
    // figures are kept when `keep` is set.
    bool run(const QUrl &url, bool fills, bool bareFirst, bool keep);

    static void printHeading();
    // One line: the page and state, the runs, the medians, program / framed, program / floor and
    // program / bare.
    void printRow(const char *page, const char *state) const;

    const Samples &bare() const { return m_bare; }
    const Samples &framed() const { return m_framed; }
    const Samples &floor() const { return m_floor; }
    const Samples &program() const { return m_program; }
    const Samples &handled() const { return m_handled; }

private:
    BrowserHarness &m_harness;
    ProgramProbe &m_probe;
    BareBrowser &m_bareBrowser;
    BareBrowser &m_framedBrowser;
    BareBrowser &m_floorBrowser;
    Samples m_bare;
    Samples m_framed;
    Samples m_floor;
    Samples m_program;
    Samples m_programLoad;
    Samples m_handled;
    Samples m_edits;
};
