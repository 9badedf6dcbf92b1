// SPDX-License-Identifier: MIT
// A replay from the command line, from process start to exit, against the bare engine's start and
// load of the same page, each in a process of its own, alternating. Then a check of 20 records
// against the bare engine's 20 loads of their pages, one after another in one process.
#include "LocalHttpServer.h"
#include "OwnHome.h"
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
#include <optional>

namespace {

const QByteArray kLoginPage = R"(<html><body><form action="/check" method="post"><input name="user">
<input type="password" name="pass"><input type="submit" name="go" value="Sign in"></form></body></html>)";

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

void placeRecord(const QString &dataDir, const QString &fileName, const RecordSession &record)
{
    QFile file(QDir(dataDir).filePath(QStringLiteral("session/") + fileName));
    if (file.open(QIODevice::WriteOnly))
        file.write((buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
}

struct Medians {
    double programMs = 0;
    double bareMs = 0;
};

// Runs both in turn, after one warm-up run each; null medians when a run failed.
std::optional<Medians> timeInTurn(int runs, const QStringList &program, const QStringList &bare)
{
    timeRun(QStringLiteral(QUILLSET_PROGRAM), program);
    timeRun(QStringLiteral(BARE_PROGRAM), bare);
    QList<qint64> programRuns, bareRuns;
    for (int i = 0; i < runs; ++i) {
        const qint64 programmed = timeRun(QStringLiteral(QUILLSET_PROGRAM), program);
        const qint64 loaded = timeRun(QStringLiteral(BARE_PROGRAM), bare);
        if (programmed < 0 || loaded < 0)
            return std::nullopt;
        programRuns << programmed;
        bareRuns << loaded;
    }
    return Medians{medianMs(programRuns), medianMs(bareRuns)};
}

}  // namespace

int main(int argc, char *argv[])
{
    const OwnHome home;  // the replays and the bare engine it starts write their profiles there, not in the real home
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 9;
    LocalHttpServer server;
    if (!server.start())
        return 1;
    server.page("/login", kLoginPage);
    server.page("/check", "<html><body>welcome</body></html>");

    QTemporaryDir replayData;
    QTemporaryDir bareData;
    QDir(replayData.path()).mkpath(QStringLiteral("session"));
    const QString postData = QStringLiteral("user=ann&pass=pw&go=Sign+in");
    const QString headers = QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n");
    const QString action = server.url(QStringLiteral("/check")).toString();
    const RecordSession record{RecordType::Form,
                               QStringLiteral("Daily sign-in"),
                               server.url(QStringLiteral("/login")).toString(),
                               action,
                               postData,
                               headers,
                               {}};
    placeRecord(replayData.path(), QStringLiteral("login.xml"), record);

    // 20 sign-in pages of their own, a record each, checked against the bare engine's loads.
    constexpr int kCheckedRecords = 20;
    QTemporaryDir checkData;
    QDir(checkData.path()).mkpath(QStringLiteral("session"));
    QStringList checkedPages{bareData.path()};
    for (int i = 1; i <= kCheckedRecords; ++i) {
        const QByteArray path = "/login" + QByteArray::number(i);
        server.page(path, kLoginPage);
        const QString page = server.url(QString::fromLatin1(path)).toString();
        placeRecord(checkData.path(), QStringLiteral("login%1.xml").arg(i),
                    RecordSession{RecordType::Form,
                                  QStringLiteral("Sign-in %1").arg(i, 2, 10, QLatin1Char('0')),
                                  page,
                                  action,
                                  postData,
                                  headers,
                                  {}});
        checkedPages << page;
    }

    const std::optional<Medians> replay = timeInTurn(
        runs, {QStringLiteral("--data-dir"), replayData.path(), QStringLiteral("--replay"), QStringLiteral("Daily sign-in")},
        {bareData.path(), record.url});
    const std::optional<Medians> check =
        timeInTurn(runs, {QStringLiteral("--data-dir"), checkData.path(), QStringLiteral("--check")}, checkedPages);
    if (!replay || !check) {
        QTextStream(stderr) << "a run failed" << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    out << "Replay of a login from the command line, " << runs << " runs each (median), process start to exit:\n";
    out << QStringLiteral("  bare engine, start and load the page:    %1 ms\n").arg(replay->bareMs, 8, 'f', 1);
    out << QStringLiteral("  quillset --replay (load, fill, submit):  %1 ms\n").arg(replay->programMs, 8, 'f', 1);
    out << QStringLiteral("  replay / bare:                           %1\n")
               .arg(replay->programMs / replay->bareMs, 8, 'f', 2);
    out << "Check of " << kCheckedRecords << " login records, " << runs << " runs each (median), process start to exit:\n";
    out << QStringLiteral("  bare engine, start and load the %1 pages: %2 ms\n")
               .arg(kCheckedRecords)
               .arg(check->bareMs, 8, 'f', 1);
    out << QStringLiteral("  quillset --check of the %1 records:       %2 ms\n")
               .arg(kCheckedRecords)
               .arg(check->programMs, 8, 'f', 1);
    out << QStringLiteral("  check / bare:                             %1\n")
               .arg(check->programMs / check->bareMs, 8, 'f', 2);
    out << QStringLiteral("  check adds a record:                      %1 ms\n")
               .arg((check->programMs - check->bareMs) / kCheckedRecords, 8, 'f', 1);
    return 0;
}
