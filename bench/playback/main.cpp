// SPDX-License-Identifier: MIT
// Playback on a 60-field form: the program's window and the bare engine (a plain QWebEngineView
// on the same profile) load it in turn, without a record, with a matching record in manual click
// (filled, nothing submitted), and with one in Auto Click, where the program submits the filled
// form and the bare page's own script calls submit() at loadFinished. Prints medians and
// program / bare.
//
//   bench_playback [runs]   measured runs of each (default 30), after 2 warm-up runs
#include "BareBrowser.h"
#include "BenchFigures.h"
#include "BenchPages.h"
#include "BenchSite.h"
#include "BenchStart.h"
#include "BrowserHarness.h"
#include "FilledSubmit.h"
#include "LoadComparison.h"
#include "ProgramProbe.h"
#include "storage/SessionFile.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <cstdio>

namespace {

constexpr int kFieldCount = 60;

}  // namespace

int main(int argc, char *argv[])
{
    BenchStart start(argc, argv, {.runs = 30});
    if (!start.isReady())
        return 1;
    const RunPlan &plan = start.plan();
    BenchSite &site = start.site();
    site.page("/form", formPage(kFieldCount));
    site.page("/plain/form", formPage(kFieldCount));  // the same page without a record
    const QUrl formUrl = site.url("/form");
    const QUrl plainUrl = site.url("/plain/form");

    BrowserHarness harness;
    const RecordSession record{RecordType::Form,
                               QStringLiteral("Sixty"),
                               formUrl.toString(),
                               site.address("/done"),
                               formPagePostData(kFieldCount),
                               QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"),
                               QString()};
    harness.writeDataFile(QStringLiteral("session/sixty.xml"), (buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
    BrowserWindow &browser = harness.start(QStringLiteral("about:blank"));
    if (!harness.waitForDocument(QStringLiteral("about:blank")))
        return 2;
    harness.menuItem(QStringLiteral("promptAction"))->trigger();  // no question before filling
    harness.menuItem(QStringLiteral("manualClickAction"))->trigger();
    if (browser.recordPanel().permanentList().count() != 1 || browser.player().promptsBeforeFill()
        || browser.player().fillMode() != Player::FillMode::ManualClick) {
        std::fprintf(stderr, "the window did not start with the record and modes the benchmark needs\n");
        return 2;
    }
    ProgramProbe probe(browser);
    BareBrowser bare(browser.webView().page()->profile(), browser.webView().size());
    BareBrowser framed(browser.webView().page()->profile(), browser);
    BareBrowser floor(browser.webView().page()->profile(), browser, BareBrowser::AgentWorld::EmptyScript);

    std::printf("60-field form, %d runs of each after %d warm-up runs; bare, framed, floor and program in turn.\n\n",
                plan.runs, plan.warmUpRuns);
    LoadComparison::printHeading();
    LoadComparison unrecorded(harness, probe, bare, framed, floor);
    LoadComparison filled(harness, probe, bare, framed, floor);
    if (!runAlternating(plan, [&](bool bareFirst, bool keep) { return unrecorded.run(plainUrl, false, bareFirst, keep); })
        || !runAlternating(plan, [&](bool bareFirst, bool keep) { return filled.run(formUrl, true, bareFirst, keep); })) {
        std::fprintf(stderr, "a page did not complete\n");
        return 3;
    }
    unrecorded.printRow("60 fields", "no record");
    filled.printRow("60 fields", "a record, manual click");

    harness.menuItem(QStringLiteral("autoClickAction"))->trigger();
    FilledSubmit submit(harness, probe, bare, site);
    if (!runAlternating(plan, [&](bool bareFirst, bool keep) { return submit.run(formUrl, bareFirst, keep); })
        || !runAlternating(plan, [&](bool, bool keep) { return submit.runPhases(formUrl, keep); })) {
        std::fprintf(stderr, "the submission did not arrive\n");
        return 4;
    }
    std::printf("\nA record in Auto Click against the bare page's own submit() at loadFinished:\n");
    submit.print("  ");
    if (!submit.sentRecordedValues())
        std::printf("  (the program did not send the recorded values!)\n");
    printMachineLoad("at the end");
    return 0;
}
