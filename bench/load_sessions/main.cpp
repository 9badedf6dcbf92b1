// Loads 1,000, 10,000 and 100,000 session files into the real main window's permanent list and
// prints the time and peak memory of each load. Each size runs in a fresh process so one
// size's memory does not hide in another's peak.
//
//   bench_load_sessions                 all sizes
//   bench_load_sessions --sizes 10000   chosen sizes
#include "ScriptedMessages.h"
#include "Widgets.h"
#include "shell/BrowserWindow.h"
#include "shell/EngineSetup.h"
#include "shell/RecordManager.h"
#include "shell/RecordPanel.h"
#include "storage/SessionFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>

namespace {

// Peak and current resident memory in MiB, from /proc (Linux only; elsewhere -1).
double procStatusMiB(const char *field)
{
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    // /proc files report size 0, so atEnd() cannot be trusted: read them whole.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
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
        const RecordSession record{QStringLiteral("Form"),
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

int measure(const QString &dataDir)
{
    prepareWebEngine();
    int argc = 1;
    char name[] = "bench_load_sessions";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    ScriptedMessages messages;
    BrowserWindow browser(BrowserOptions{dataDir, {}}, messages);
    RecordPanel &panel = browser.recordPanel();
    // The window's start-up loads the same way, but goes to the home page too.
    RecordManager records(panel, messages);
    const double rssBefore = procStatusMiB("VmRSS");

    QElapsedTimer timer;
    timer.start();
    records.loadPermanentRecords(QDir(dataDir).filePath(QStringLiteral("session")));
    const qint64 loadMs = timer.elapsed();
    panel.sortPermanentList(0);
    const qint64 sortMs = timer.elapsed() - loadMs;
    browser.show();
    findNamed<QTreeView>(browser, QStringLiteral("permanentList"))->viewport()->repaint();
    QCoreApplication::processEvents();
    const qint64 showMs = timer.elapsed() - loadMs - sortMs;

    std::printf("%8d rows  load %6lld ms  sort %5lld ms  show %5lld ms  total %6lld ms  "
                "peak %7.1f MiB  (window before load %6.1f MiB)\n",
                panel.permanentList().count(), loadMs, sortMs, showMs, timer.elapsed(),
                procStatusMiB("VmHWM"), rssBefore);
    std::fflush(stdout);
    if (!messages.asked().isEmpty())
        std::printf("  message shown: %s\n", qPrintable(messages.asked().first().text));
    return panel.permanentList().count() > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--measure")
        return measure(QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    QList<int> sizes{1000, 10000, 100000};
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--sizes")); at >= 0 && at + 1 < args.size()) {
        sizes.clear();
        for (const QString &size : args.at(at + 1).split(QLatin1Char(',')))
            sizes << size.toInt();
    }

    for (const int size : sizes) {
        QTemporaryDir data;
        if (!writeSessionFiles(QDir(data.path()).filePath(QStringLiteral("session")), size)) {
            std::fprintf(stderr, "cannot write %d session files into %s\n", size, qPrintable(data.path()));
            return 1;
        }
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.setProcessEnvironment(env);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure"), data.path()});
        if (!run.waitForFinished(-1) || run.exitCode() != 0) {
            std::fprintf(stderr, "the load of %d files failed\n", size);
            return 1;
        }
    }
    return 0;
}
