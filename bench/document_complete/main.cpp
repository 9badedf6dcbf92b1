// SPDX-License-Identifier: MIT
// What a completed document costs the window with 10 permanent records and with 10,000, none of
// them of the page: a 20-frame page (21 completions: each frame's, then the top document's).
//
// Two figures for each size. The window's handling alone: the completions of one real load are
// captured and sent to the window again through WebView::documentCompleted, alternating with no
// engine work in between, and timed. The real load: the program's window and the bare engine (a
// plain QWebEngineView on the same profile) load the page in turn.
//
//   bench_document_complete [runs]   real loads per size (default 15), after 2 warm-up loads
#include "BareBrowser.h"
#include "BenchFigures.h"
#include "BenchPages.h"
#include "BenchSite.h"
#include "BenchStart.h"
#include "BrowserHarness.h"
#include "LoadComparison.h"
#include "ProgramProbe.h"
#include "storage/SessionFile.h"
#include "window/RecordPanel.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cstdio>

namespace {

constexpr int kFrameCount = 20;
constexpr int kReplays = 200;
constexpr int kWarmUpReplays = 20;

struct SizeFigures {
    int records = 0;
    int completions = 0;
    Samples replay;  // the window's handling of the page's completions, all of them
    double bareLoad = 0;
    double framedLoad = 0;  // the bare engine in a window laid out like the program's
    double floorLoad = 0;   // that window with an empty script in the page agent's world
    double programLoad = 0;
    double handled = 0;  // the real load's loadFinished to the top document handled
};

// Session files of Form records on other sites, addresses in mixed letter case.
void writeRecords(BrowserHarness &harness, int from, int to)
{
    for (int i = from; i < to; ++i) {
        const QString url = QStringLiteral("http://Host%1.example/App/Form%2.asp?Id=%3").arg(i % 97).arg(i).arg(i * 7919);
        const RecordSession record{RecordType::Form,
                                   QStringLiteral("Record %1").arg(i),
                                   url,
                                   QStringLiteral("http://Host%1.example/App/Post.asp").arg(i % 97),
                                   QStringLiteral("user=ann%1&pass=s3cr%2Bt&remember=on").arg(i),
                                   QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"),
                                   QString()};
        harness.writeDataFile(QStringLiteral("session/") + makeSessionFileName(url) + QStringLiteral(".xml"),
                              (buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
    }
}

bool measure(BrowserHarness &harness, BenchSite &site, const RunPlan &plan, SizeFigures &figures)
{
    BrowserWindow &browser = harness.restart(QStringLiteral("about:blank"));
    if (!harness.waitForDocument(QStringLiteral("about:blank")))
        return false;
    figures.records = browser.recordPanel().permanentList().count();
    ProgramProbe probe(browser);
    BareBrowser bare(browser.webView().page()->profile(), browser.webView().size());
    BareBrowser framed(browser.webView().page()->profile(), browser);
    BareBrowser floor(browser.webView().page()->profile(), browser, BareBrowser::AgentWorld::EmptyScript);
    const QUrl page = site.url("/frames20");

    LoadComparison loads(harness, probe, bare, framed, floor);
    if (!runAlternating(plan, [&](bool bareFirst, bool keep) { return loads.run(page, false, bareFirst, keep); }))
        return false;
    figures.bareLoad = loads.bare().medianMs();
    figures.framedLoad = loads.framed().medianMs();
    figures.floorLoad = loads.floor().medianMs();
    figures.programLoad = loads.program().medianMs();
    figures.handled = loads.handled().medianMs();

    probe.captureCompletions(true);
    probe.go(page.toString());
    const bool loaded = probe.waitHandled();
    probe.captureCompletions(false);
    if (!loaded)
        return false;
    const QList<ProgramProbe::Completion> completions = probe.capturedCompletions();
    figures.completions = int(completions.size());

    // One after the other the addresses differ (the last is the top document's, the first a
    // frame's), so every completion is looked up as a new page would be.
    WebView &view = browser.webView();
    for (int replay = -kWarmUpReplays; replay < kReplays; ++replay) {
        const qint64 start = benchClockNs();
        for (const ProgramProbe::Completion &completion : completions)
            emit view.documentCompleted(completion.window, completion.url);
        if (replay >= 0)
            figures.replay.add(benchClockNs() - start);
        harness.forgetCompleted();
    }
    return true;
}

void printFigures(const SizeFigures &figures)
{
    const double perCompletion = figures.completions ? figures.replay.medianMs() / figures.completions : 0;
    std::printf("%7s %11d %12.4f %10.3f   %9.2f %9.2f %9.2f %9.2f %7.3fx %7.3fx %7.3fx %10.2f\n",
                countText(figures.records).constData(), figures.completions, perCompletion, figures.replay.medianMs(),
                figures.bareLoad, figures.framedLoad, figures.floorLoad, figures.programLoad,
                ratio(figures.programLoad, figures.framedLoad), ratio(figures.programLoad, figures.floorLoad),
                ratio(figures.programLoad, figures.bareLoad), figures.handled);
}

}  // namespace

int main(int argc, char *argv[])
{
    BenchStart start(argc, argv, {.runs = 15});
    if (!start.isReady())
        return 1;
    const RunPlan &plan = start.plan();
    BenchSite &site = start.site();
    for (int i = 0; i < kFrameCount; ++i)
        site.page("/frame/" + QByteArray::number(i), framePage(i));
    site.page("/frames20", framesPage(kFrameCount, "/frame/"));

    BrowserHarness harness;
    SizeFigures few;
    SizeFigures many;
    writeRecords(harness, 0, 10);
    if (!measure(harness, site, plan, few))
        return 2;
    writeRecords(harness, 10, 10000);
    if (!measure(harness, site, plan, many))
        return 3;

    std::printf("\n20-frame page, no record of it. The window's handling: median of %d sendings of the %d\n"
                "captured completions (after %d warm-up ones). Real load: median of %d loads (after %d\n"
                "warm-up ones), bare, framed, floor and program in turn;\n"
                "handled is loadFinished to the top document handled.\n\n",
                kReplays, few.completions, kWarmUpReplays, plan.runs, plan.warmUpRuns);
    std::printf("%7s %11s %12s %10s   %9s %9s %9s %9s %8s %8s %8s %10s\n", "records", "completions", "ms each", "ms a page",
                "bare", "framed", "floor", "program", "/framed", "/floor", "/bare", "handled");
    printFigures(few);
    printFigures(many);
    std::printf("\nDocumentComplete with %s records costs %.2fx what it costs with %s (the window's handling).\n",
                countText(many.records).constData(), ratio(many.replay.medianMs(), few.replay.medianMs()),
                countText(few.records).constData());
    printMachineLoad("at the end");
    return 0;
}
