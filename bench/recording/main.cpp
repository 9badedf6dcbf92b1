// Recording speed: a 60-field form submitted again and again while Auto Record is on. Prints the
// median time from the submission to its row in the temporary list; asserts nothing.
#include "BrowserHarness.h"
#include "SixtyFieldForm.h"
#include "shell/RecordPanel.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEnginePage>

#include <cstdio>

int main(int argc, char *argv[])
{
    prepareWebEngine();
    QApplication app(argc, argv);
    const int runs = runCount(argc, argv);

    SixtyFieldSite site;
    if (!site.start())
        return 1;
    const QString &formUrl = site.formUrl;
    const QString &doneUrl = site.doneUrl;

    BrowserHarness harness;  // the record question gets No
    BrowserWindow &browser = harness.start(QStringLiteral("about:blank"));
    harness.waitForDocument(QStringLiteral("about:blank"));
    harness.menuItem(QStringLiteral("autoRecordAction"))->trigger();

    QElapsedTimer clock;
    clock.start();
    qint64 rowAt = -1;
    RecordList &temporary = browser.recordPanel().temporaryList();
    QObject::connect(&temporary, &QAbstractItemModel::rowsInserted, [&] { rowAt = clock.nsecsElapsed(); });

    QList<qint64> submissionToRow;
    for (int run = 0; run <= runs; ++run) {
        harness.addressBox()->setText(formUrl);
        browser.go();
        if (!harness.waitForDocument(formUrl))
            return 2;
        rowAt = -1;
        const qint64 submitted = clock.nsecsElapsed();
        browser.webView().page()->runJavaScript(QStringLiteral("document.forms[0].requestSubmit()"));
        if (!BrowserHarness::waitUntil([&] { return rowAt >= 0; }) || !harness.waitForDocument(doneUrl))
            return 3;
        if (run > 0)  // the first run warms the engine up
            submissionToRow.append(rowAt - submitted);
    }
    const bool complete = temporary.readRecordItem(0).postData.count(QLatin1Char('&')) == kFieldCount - 1;
    std::printf("60-field form, %d submissions (median):\n", runs);
    std::printf("  submission to its temporary row: %7.2f ms%s\n", medianMs(submissionToRow),
                complete ? "" : "  (the record lacks fields!)");
    return 0;
}
