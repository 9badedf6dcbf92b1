// SPDX-License-Identifier: MIT
// What the program adds to a page load: the program's window and the bare engine (a plain
// QWebEngineView on the same profile), alone and framed in a window laid out like the program's,
// load the same pages in turn, in three states of the program: no record of the page with Auto
// Record off, Auto Record on, and a matching record (prompt off, manual click, so nothing is
// submitted). Last, the 60-field form with a matching record in Auto Click against the bare
// page's own submit(). Prints medians, program / framed and program / bare.
//
//   bench_page_cost          21 measured runs per page and state after a warm-up run; once a
//                            page and state has taken 3.5 s, no more than 5 (the big pages)
//   bench_page_cost RUNS     that many measured runs of every page and state, however long
//   bench_page_cost RUNS PAGE...   only the pages named as the figures name them ("10 fields")
#include "BareBrowser.h"
#include "BenchFigures.h"
#include "BenchPages.h"
#include "BenchSite.h"
#include "BenchStart.h"
#include "BrowserHarness.h"
#include "FilledSubmit.h"
#include "LoadComparison.h"
#include "ProgramProbe.h"
#include "session/Recorder.h"
#include "storage/SessionFile.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cstdio>

namespace {

constexpr int kFrameCount = 20;

struct PageCase {
    const char *name;
    QByteArray path;  // served at /plain + path (no record) and /recorded + path (a record of it)
    QByteArray html;
    QString postData;  // what the record of the page keeps
};

enum class State { NoRecord, AutoRecord, MatchingRecord };

const char *stateName(State state)
{
    switch (state) {
    case State::NoRecord: return "no record, Auto Record off";
    case State::AutoRecord: return "Auto Record on";
    case State::MatchingRecord: return "a matching record";
    }
    return "";
}

void writeRecord(BrowserHarness &harness, const QString &url, const QString &action, const QString &postData)
{
    const RecordSession record{RecordType::Form,
                               url.section(QLatin1Char('/'), -1),
                               url,
                               action,
                               postData,
                               QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"),
                               QString()};
    harness.writeDataFile(QStringLiteral("session/") + makeSessionFileName(url) + QStringLiteral(".xml"),
                          (buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
}

// The nodes of the document as the bare engine counts them: elements, text and all.
int nodeCount(BareBrowser &bare, const QUrl &url)
{
    bare.load(url);
    return bare
        .evaluate(QStringLiteral("(() => { let n = 0; const w = document.createTreeWalker(document, NodeFilter.SHOW_ALL);"
                                 " while (w.nextNode()) ++n; return n; })()"))
        .toInt();
}

}  // namespace

int main(int argc, char *argv[])
{
    // A page's first state warms the engine up for its other two as well. Without a run count
    // given, a budget per page and state keeps the whole run short.
    BenchStart start(argc, argv, {.runs = 21, .warmUpRuns = 1, .budgetNs = 3'500'000'000});
    if (!start.isReady())
        return 1;
    const RunPlan &plan = start.plan();
    BenchSite &site = start.site();
    const QList<PageCase> cases{
        {"10 fields", "/fields10", formPage(10), formPagePostData(10)},
        {"100 fields", "/fields100", formPage(100), formPagePostData(100)},
        {"1,000 fields", "/fields1000", formPage(1000), formPagePostData(1000)},
        {"10,000 fields", "/fields10000", formPage(10000), formPagePostData(10000)},
        {"1,000 forms", "/forms1000", formsPage(1000), formsPagePostData(1000)},
        {"50,000 nodes", "/nodes50000", nodesPage(50000), smallFormPostData()},
        {"20 frames", "/frames20", framesPage(kFrameCount, "/frame/"), smallFormPostData()},
    };
    const QStringList chosen = QCoreApplication::arguments().mid(2);
    const auto isChosen = [&chosen](const PageCase &page) {
        return chosen.isEmpty() || chosen.contains(QLatin1String(page.name));
    };
    for (int i = 0; i < kFrameCount; ++i)
        site.page("/frame/" + QByteArray::number(i), framePage(i));
    BrowserHarness harness;
    for (const PageCase &page : cases) {
        site.page("/plain" + page.path, page.html);
        site.page("/recorded" + page.path, page.html);
        writeRecord(harness, site.address("/recorded" + page.path), site.address("/done"), page.postData);
    }
    site.page("/recorded/fields60", formPage(60));
    writeRecord(harness, site.address("/recorded/fields60"), site.address("/done"), formPagePostData(60));

    BrowserWindow &browser = harness.start(QStringLiteral("about:blank"));
    if (!harness.waitForDocument(QStringLiteral("about:blank")))
        return 2;
    harness.menuItem(QStringLiteral("promptAction"))->trigger();       // no question before filling
    harness.menuItem(QStringLiteral("manualClickAction"))->trigger();  // fill, submit nothing
    if (browser.recordPanel().permanentList().count() != cases.size() + 1 || browser.player().promptsBeforeFill()
        || browser.player().fillMode() != Player::FillMode::ManualClick) {
        std::fprintf(stderr, "the window did not start with the records and modes the benchmark needs\n");
        return 2;
    }
    ProgramProbe probe(browser);
    BareBrowser bare(browser.webView().page()->profile(), browser.webView().size());
    BareBrowser framed(browser.webView().page()->profile(), browser);
    BareBrowser floor(browser.webView().page()->profile(), browser, BareBrowser::AgentWorld::EmptyScript);

    std::printf("%s%d runs per page and state (warm-up runs first: %d); bare, framed, floor and program in turn.\n",
                plan.budgetNs > 0 ? "At most " : "", plan.runs, plan.warmUpRuns);
    LoadComparison::printHeading();
    QAction *autoRecord = harness.menuItem(QStringLiteral("autoRecordAction"));
    for (const PageCase &page : cases) {
        if (!isChosen(page))
            continue;
        for (State state : {State::NoRecord, State::AutoRecord, State::MatchingRecord}) {
            if (browser.recorder().isAutoRecording() != (state == State::AutoRecord))
                autoRecord->trigger();
            const bool fills = state == State::MatchingRecord;
            const QUrl url = site.url((fills ? "/recorded" : "/plain") + page.path);
            LoadComparison loads(harness, probe, bare, framed, floor);
            if (!runAlternating(plan, [&](bool bareFirst, bool keep) { return loads.run(url, fills, bareFirst, keep); })) {
                std::fprintf(stderr, "%s, %s: a page did not complete\n", page.name, stateName(state));
                return 3;
            }
            loads.printRow(page.name, stateName(state));
        }
    }
    if (browser.recorder().isAutoRecording())
        autoRecord->trigger();

    harness.menuItem(QStringLiteral("autoClickAction"))->trigger();
    FilledSubmit submit(harness, probe, bare, site);
    const QUrl sixty = site.url("/recorded/fields60");
    if (!runAlternating(plan, [&](bool bareFirst, bool keep) { return submit.run(sixty, bareFirst, keep); })
        || !runAlternating(plan, [&](bool, bool keep) { return submit.runPhases(sixty, keep); })) {
        std::fprintf(stderr, "60-field form: the submission did not arrive\n");
        return 4;
    }
    std::printf("\n60-field form, a matching record in Auto Click against the bare page's own submit() at\n"
                "loadFinished:\n");
    submit.print("  ");
    if (!submit.sentRecordedValues())
        std::printf("  (the program did not send the recorded values!)\n");

    // Counted last: a big page loaded into one view alone would slow that view's next loads.
    std::printf("\npages, in nodes as the bare engine counts them:");
    for (const PageCase &page : cases) {
        if (isChosen(page))
            std::printf("  %s %d", page.name, nodeCount(bare, site.url("/plain" + page.path)));
    }
    std::printf("\n");
    printMachineLoad("at the end");
    return 0;
}
