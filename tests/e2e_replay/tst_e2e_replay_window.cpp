// SPDX-License-Identifier: MIT
// A replay from the command line while the window is open on the same data folder: it is refused
// at once, and the window's cookies are still there at its next start.
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "storage/SessionFile.h"

#include <QDeadlineTimer>
#include <QProcess>

class tst_ReplayBesideWindow : public QObject {
    Q_OBJECT
private slots:
    void refusedAndCookiesKept();
};

void tst_ReplayBesideWindow::refusedAndCookiesKept()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    server.handle("/signed-in", [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response answer;
        answer.body = "<html><body>signed in</body></html>";
        answer.headers = {{"Set-Cookie", "sid=window; Max-Age=86400; Path=/"}};
        return answer;
    });
    server.page("/login", R"(<html><body><form action="/check" method="post"><input name="user">
<input type="submit" name="go" value="Sign in"></form></body></html>)");
    server.page("/check", "<html><body>welcome</body></html>");
    server.page("/later", "<html><body>later</body></html>");

    BrowserHarness harness;
    const RecordSession record{RecordType::Form,
                               QStringLiteral("Daily sign-in"),
                               server.url(QStringLiteral("/login")).toString(),
                               server.url(QStringLiteral("/check")).toString(),
                               QStringLiteral("user=ann&go=Sign+in"),
                               QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"),
                               {}};
    harness.writeDataFile(QStringLiteral("session/login.xml"), (buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
    harness.start(server.url(QStringLiteral("/signed-in")).toString());
    QVERIFY(harness.waitForDocument(server.url(QStringLiteral("/signed-in"))));

    // Every run without a window is refused: a replay, its dry run, a check.
    const QList<QStringList> runs{{QStringLiteral("--replay"), QStringLiteral("Daily sign-in")},
                                  {QStringLiteral("--replay"), QStringLiteral("Daily sign-in"), QStringLiteral("--dry-run")},
                                  {QStringLiteral("--check")}};
    for (const QStringList &arguments : runs) {
        QProcess replay;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        replay.setProcessEnvironment(environment);
        replay.start(QStringLiteral(QUILLSET_PROGRAM),
                     QStringList{QStringLiteral("--data-dir"), harness.dataDir()} + arguments);
        QVERIFY(BrowserHarness::waitUntil([&replay] { return replay.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(replay.exitCode(), 10);
        const QString error = QString::fromUtf8(replay.readAllStandardError());
        QVERIFY2(error.contains(QStringLiteral("window is open")), qPrintable(error));
        QVERIFY(server.requestsTo("/login").isEmpty());
    }

    harness.restart(server.url(QStringLiteral("/later")).toString());
    QVERIFY(harness.waitForDocument(server.url(QStringLiteral("/later"))));
    QCOMPARE(server.requestsTo("/later").size(), 1);
    QCOMPARE(server.requestsTo("/later").first().headers.value("cookie"), QByteArray("sid=window"));
}

QUILLSET_E2E_MAIN(tst_ReplayBesideWindow)

#include "tst_e2e_replay_window.moc"
