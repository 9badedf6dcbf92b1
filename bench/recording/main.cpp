// SPDX-License-Identifier: MIT
// Recording: forms of 60 and 10,000 fields submitted again and again, with Auto Record off and
// on, in the program's window and in the bare engine (a plain QWebEngineView on the same profile)
// in turn. The submission delay is the time from the page script's requestSubmit() to the form's
// request at the server; with Auto Record on the program is timed to the record's row in the
// temporary list too. Prints medians and program / bare.
//
//   bench_recording          21 measured runs of each after 2 warm-up runs; once a form and state
//                            has taken 6 s, no more than 9 (the 10,000-field form)
//   bench_recording RUNS     that many measured runs of each, however long
#include "BareBrowser.h"
#include "BenchFigures.h"
#include "BenchPages.h"
#include "BenchSite.h"
#include "BenchStart.h"
#include "BrowserHarness.h"
#include "ProgramProbe.h"
#include "records/FieldList.h"
#include "session/Recorder.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <algorithm>
#include <cstdio>

namespace {

const QString kSubmit = QStringLiteral("document.forms[0].requestSubmit()");

struct SubmissionFigures {
    Samples bare;     // requestSubmit() to the request
    Samples program;  // the same in the program
    Samples row;      // requestSubmit() to the temporary row (Auto Record on)
};

}  // namespace

int main(int argc, char *argv[])
{
    // Without a run count given, a budget per form and state keeps the whole run short.
    BenchStart start(argc, argv, {.runs = 21, .minRuns = 9, .budgetNs = 6'000'000'000});
    if (!start.isReady())
        return 1;
    const RunPlan &plan = start.plan();
    BenchSite &site = start.site();
    const QList<int> sizes{60, 10000};
    for (int fields : sizes)
        site.page("/form" + QByteArray::number(fields), formPage(fields));

    BrowserHarness harness;  // the question after each record gets No
    BrowserWindow &browser = harness.start(QStringLiteral("about:blank"));
    if (!harness.waitForDocument(QStringLiteral("about:blank")))
        return 2;
    ProgramProbe probe(browser);
    BareBrowser bare(browser.webView().page()->profile(), browser.webView().size());
    RecordList &temporary = browser.recordPanel().temporaryList();
    qint64 rowAt = -1;
    QObject::connect(&temporary, &QAbstractItemModel::rowsInserted, &temporary, [&] { rowAt = benchClockNs(); });

    std::printf("Submission delay (median ms): the page script's requestSubmit() to the form's request at the\n"
                "server. %s%d runs of each after %d warm-up runs; bare and program in turn.\n\n",
                plan.budgetNs > 0 ? "At most " : "", plan.runs, plan.warmUpRuns);
    std::printf("%-14s %-16s %4s %9s %9s %8s %8s   %12s\n", "form", "Auto Record", "runs", "bare", "program", "ratio",
                "adds", "to its row");
    QAction *autoRecord = harness.menuItem(QStringLiteral("autoRecordAction"));
    for (int fields : sizes) {
        const QUrl page = site.url("/form" + QByteArray::number(fields));
        for (bool recording : {false, true}) {
            if (browser.recorder().isAutoRecording() != recording)
                autoRecord->trigger();
            SubmissionFigures figures;
            const int rowsBefore = temporary.count();
            const auto runBare = [&](bool keep) {
                if (bare.load(page) < 0)
                    return false;
                site.expectRequest("/done");
                bare.expectLoad();
                const qint64 submitted = benchClockNs();
                bare.runScript(kSubmit);
                if (!site.waitForRequest("/done") || !bare.waitLoaded())
                    return false;
                if (keep)
                    figures.bare.add(site.requestAt("/done") - submitted);
                return true;
            };
            const auto runProgram = [&](bool keep) {
                harness.forgetCompleted();
                probe.go(page.toString());
                if (!probe.waitHandled())
                    return false;
                site.expectRequest("/done");
                rowAt = -1;
                const qint64 submitted = benchClockNs();
                probe.runPageScript(kSubmit);
                if (!site.waitForRequest("/done") || (recording && !BrowserHarness::waitUntil([&] { return rowAt >= 0; }))
                    || !harness.waitForDocument(site.url("/done")))
                    return false;
                if (keep) {
                    figures.program.add(site.requestAt("/done") - submitted);
                    if (recording)
                        figures.row.add(rowAt - submitted);
                }
                return true;
            };
            if (!runAlternating(plan, [&](bool bareFirst, bool keep) {
                    return bareFirst ? runBare(keep) && runProgram(keep) : runProgram(keep) && runBare(keep);
                })) {
                std::fprintf(stderr, "%d fields: a page or its submission did not come\n", fields);
                return 3;
            }
            const QByteArray form = countText(fields) + " fields";
            std::printf("%-14s %-16s %4d %9.2f %9.2f %7.3fx %8.2f", form.constData(), recording ? "on" : "off",
                        figures.bare.count(), figures.bare.medianMs(), figures.program.medianMs(),
                        ratio(figures.program.medianMs(), figures.bare.medianMs()),
                        figures.program.medianMs() - figures.bare.medianMs());
            if (recording) {
                // A record keeps every field of the form.
                const int kept = int(temporary.readRecordItem(temporary.count() - 1).postData.count(QLatin1Char('&'))) + 1;
                const bool complete = temporary.count() > rowsBefore && kept == fields;
                std::printf("   %12.2f%s", figures.row.medianMs(), complete ? "" : "  (the record lacks fields!)");
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    printMachineLoad("at the end");
    return 0;
}
