// SPDX-License-Identifier: MIT
// Loads 1,000, 10,000 and 100,000 session files into the real main window's permanent list and
// prints the medians of the load and sort times, the peak memory, and the memory a record takes
// above the empty window. Each run is a fresh process, so one run's memory does not hide in
// another's peak; the first run of each size warms the file cache up and is not counted.
//
//   bench_load_sessions                           all sizes, 3 runs each
//   bench_load_sessions --sizes 10000 --runs 5    chosen sizes and runs
#include "OwnHome.h"
#include "ScriptedMessages.h"
#include "Widgets.h"
#include "browser/BrowserProfile.h"
#include "browser/EngineSetup.h"
#include "session/RecordStore.h"
#include "storage/SessionFile.h"
#include "window/BrowserWindow.h"
#include "window/RecordPanel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Peak or current resident memory in KiB, from /proc (Linux only; elsewhere -1).
double procStatusKiB(const char *field)
{
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    // /proc files report size 0, so atEnd() cannot be trusted: read them whole.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble();
    }
#else
    Q_UNUSED(field);
#endif
    return -1;
}

// A folder of session files that look like real ones: many hosts, forms with a few fields,
// names in no particular order.
bool writeSessionFiles(const QString &sessionPath, int count)
{
    if (!QDir().mkpath(sessionPath))
        return false;
    for (int i = 0; i < count; ++i) {
        const quint32 scrambled = quint32(i) * 2654435761u;
        const QString url = QStringLiteral("http://host%1.example/app/form%2.asp?id=%3").arg(i % 97).arg(i).arg(scrambled);
        const RecordSession record{RecordType::Form,
                                   QStringLiteral("Record %1").arg(scrambled % 1000003),
                                   url,
                                   QStringLiteral("http://host%1.example/app/post.asp").arg(i % 97),
                                   QStringLiteral("user=ann%1&pass=s3cr%2Bt&remember=on&lang=en").arg(i),
                                   QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\nReferer: ") + url,
                                   QString()};
        QFile file(QDir(sessionPath).filePath(makeSessionFileName(url) + QStringLiteral(".xml")));
        if (!file.open(QIODevice::WriteOnly) || file.write((buildSessionXml(record) + "\r\n").toUtf8()) < 0)
            return false;
    }
    return true;
}

struct Run {
    int rows = 0;
    double loadMs = 0;
    double sortMs = 0;
    double showMs = 0;
    double peakKiB = 0;
    double beforeKiB = 0;  // the empty window, shown, before the load
};

// One run, in this process: prints its figures on one line for the parent to read.
int measure(const QString &dataDir)
{
    prepareWebEngine();
    int argc = 1;
    char name[] = "bench_load_sessions";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ScriptedMessages messages;
    const std::unique_ptr<QWebEngineProfile> profile = createBrowserProfile(dataDir);
    BrowserWindow browser(BrowserOptions{dataDir, {}}, *profile, messages);
    RecordPanel &panel = browser.recordPanel();
    // The window's start-up loads the same way, but goes to the home page too.
    RecordStore &records = browser.recordStore();
    QWidget *list = findNamed<QTreeView>(browser, QStringLiteral("permanentList"))->viewport();
    // The empty window, shown and painted, is what the records' memory is measured above. It is
    // hidden again for the load, as the program loads before it shows its window.
    browser.show();
    list->repaint();
    QCoreApplication::processEvents();
    const double before = procStatusKiB("VmRSS");
    browser.hide();

    QElapsedTimer timer;
    timer.start();
    records.loadPermanentRecords(QDir(dataDir).filePath(QStringLiteral("session")));
    const qint64 loadNs = timer.nsecsElapsed();
    panel.sortPermanentList(0);
    const qint64 sortNs = timer.nsecsElapsed() - loadNs;
    browser.show();
    list->repaint();
    QCoreApplication::processEvents();
    const qint64 showNs = timer.nsecsElapsed() - loadNs - sortNs;

    if (!messages.asked().isEmpty())
        std::fprintf(stderr, "message shown: %s\n", qPrintable(messages.asked().first().text));
    std::printf("run %d %lld %lld %lld %.0f %.0f\n", panel.permanentList().count(), loadNs, sortNs, showNs,
                procStatusKiB("VmHWM"), before);
    std::fflush(stdout);
    return panel.permanentList().count() > 0 ? 0 : 1;
}

bool runOnce(const QString &dataDir, Run &run)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), dataDir});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return false;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 7 && f[0] == "run") {
            run = {f[1].toInt(),    f[2].toLongLong() / 1e6, f[3].toLongLong() / 1e6, f[4].toLongLong() / 1e6,
                   f[5].toDouble(), f[6].toDouble()};
            return true;
        }
    }
    return false;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

}  // namespace

int main(int argc, char *argv[])
{
    const OwnHome home;  // the measured windows' web engine writes its profile there, not in the real home
    if (argc == 3 && QByteArray(argv[1]) == "--measure")
        return measure(QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    QList<int> sizes{1000, 10000, 100000};
    int runs = 3;
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--sizes")); at >= 0 && at + 1 < args.size()) {
        sizes.clear();
        for (const QString &size : args.at(at + 1).split(QLatin1Char(',')))
            sizes << size.toInt();
    }
    if (const qsizetype at = args.indexOf(QStringLiteral("--runs")); at >= 0 && at + 1 < args.size())
        runs = std::max(1, args.at(at + 1).toInt());

    std::printf("%8s  %9s  %9s  %9s  %10s  %12s  %15s\n", "records", "load ms", "sort ms", "paint ms", "peak MiB",
                "window MiB", "KiB a record");
    for (const int size : sizes) {
        QTemporaryDir data;
        if (!writeSessionFiles(QDir(data.path()).filePath(QStringLiteral("session")), size)) {
            std::fprintf(stderr, "cannot write %d session files into %s\n", size, qPrintable(data.path()));
            return 1;
        }
#ifdef Q_OS_UNIX
        // On disk before the runs, so that no write-back of the new files competes with a load.
        ::sync();
#endif
        QList<double> load, sort, show, peak, before, perRecord;
        for (int i = 0; i <= runs; ++i) {
            Run run;
            if (!runOnce(data.path(), run) || run.rows != size) {
                std::fprintf(stderr, "the load of %d files failed\n", size);
                return 1;
            }
            if (i == 0)
                continue;  // warm-up
            load << run.loadMs;
            sort << run.sortMs;
            show << run.showMs;
            peak << run.peakKiB / 1024;
            before << run.beforeKiB / 1024;
            perRecord << (run.peakKiB - run.beforeKiB) / run.rows;
        }
        std::printf("%8d  %9.1f  %9.1f  %9.1f  %10.1f  %12.1f  %15.2f\n", size, median(load), median(sort), median(show),
                    median(peak), median(before), median(perRecord));
        std::fflush(stdout);
    }
    std::printf("medians of %d runs; KiB a record: the peak above the empty window, over the records\n", runs);
    return 0;
}
