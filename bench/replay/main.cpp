// A replay from the command line, from process start to exit, against the bare engine's start and
// load of the same page, each in a process of its own, alternating.
#include "LocalHttpServer.h"
#include "storage/SessionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

double medianMs(QList<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return nanoseconds.isEmpty() ? 0 : nanoseconds[nanoseconds.size() / 2] / 1e6;
}

// Runs the program to its end, the server answering meanwhile; the time it took, or -1.
qint64 timeRun(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    loop.exec();
    const qint64 elapsed = clock.nsecsElapsed();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? elapsed : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
    LocalHttpServer server;
    if (!server.start())
        return 1;
    server.page("/login", R"(<html><body><form action="/check" method="post"><input name="user">
<input type="password" name="pass"><input type="submit" name="go" value="Sign in"></form></body></html>)");
    server.page("/check", "<html><body>welcome</body></html>");

    QTemporaryDir replayData;
    QTemporaryDir bareData;
    QDir(replayData.path()).mkpath(QStringLiteral("session"));
    QFile file(QDir(replayData.path()).filePath(QStringLiteral("session/login.xml")));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const RecordSession record{QStringLiteral("Form"), QStringLiteral("Daily sign-in"),
                               server.url(QStringLiteral("/login")).toString(),
                               server.url(QStringLiteral("/check")).toString(), QStringLiteral("user=ann&pass=pw&go=Sign+in"),
                               QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"), {}};
    file.write((buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
    file.close();

    const QStringList replay{QStringLiteral("--data-dir"), replayData.path(), QStringLiteral("--replay"),
                             QStringLiteral("Daily sign-in")};
    const QStringList bare{bareData.path(), record.url};
    // Warm-up: the file system cache and the engine's first start.
    timeRun(QStringLiteral(QUILLSET_PROGRAM), replay);
    timeRun(QStringLiteral(BARE_PROGRAM), bare);

    QList<qint64> replays, bareLoads;
    for (int i = 0; i < runs; ++i) {
        const qint64 replayed = timeRun(QStringLiteral(QUILLSET_PROGRAM), replay);
        const qint64 loaded = timeRun(QStringLiteral(BARE_PROGRAM), bare);
        if (replayed < 0 || loaded < 0) {
            QTextStream(stderr) << "a run failed" << Qt::endl;
            return 1;
        }
        replays << replayed;
        bareLoads << loaded;
    }
    const double replayMs = medianMs(replays);
    const double bareMs = medianMs(bareLoads);
    QTextStream out(stdout);
    out << "Replay of a login from the command line, " << runs << " runs each (median), process start to exit:\n";
    out << QStringLiteral("  bare engine, start and load the page:    %1 ms\n").arg(bareMs, 8, 'f', 1);
    out << QStringLiteral("  quillset --replay (load, fill, submit):  %1 ms\n").arg(replayMs, 8, 'f', 1);
    out << QStringLiteral("  replay / bare:                           %1\n").arg(replayMs / bareMs, 8, 'f', 2);
    return 0;
}
