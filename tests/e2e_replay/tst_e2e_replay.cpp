// Replaying kept records from the command line: the built program runs as a child process on a
// data folder of the test's own, against a local HTTP server.
#include "LocalHttpServer.h"
#include "storage/SessionFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kProcessTimeoutMs = 60000;

const QByteArray kLoginPage = R"(<html><body><form action="/check" method="post">
<input name="user"><input type="password" name="pass"><input type="submit" name="go" value="Sign in">
</form></body></html>)";

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

class tst_Replay : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loginReplayed();
    void listPrintsTheRecords();
    void outcomes_data();
    void outcomes();
    void nameSharedByTwoRecordsRefused();

private:
    QString url(const QByteArray &path) const { return server->url(QString::fromLatin1(path)).toString(); }
    void placeRecord(const QString &fileName, const QString &type, const QString &name, const QString &page,
                     const QString &action, const QString &postData);
    // Runs the program with the data folder and these arguments, serving pages meanwhile.
    Run run(const QStringList &arguments);
    QStringList sessionFolderState() const;

    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<QTemporaryDir> data;
};

void tst_Replay::init()
{
    server = std::make_unique<LocalHttpServer>();
    QVERIFY(server->start());
    data = std::make_unique<QTemporaryDir>();
    QVERIFY(data->isValid());
    QVERIFY(QDir(data->path()).mkpath(QStringLiteral("session")));
    server->page("/login", kLoginPage);
    server->page("/check", "<html><body>welcome</body></html>");
}

void tst_Replay::cleanup()
{
    server.reset();
    data.reset();
}

void tst_Replay::placeRecord(const QString &fileName, const QString &type, const QString &name, const QString &page,
                             const QString &action, const QString &postData)
{
    QFile file(QDir(data->path()).filePath(QStringLiteral("session/") + fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const RecordSession record{type, name, page, action, postData,
                               QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"), {}};
    file.write((buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
}

Run tst_Replay::run(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLSET_PROGRAM), QStringList{QStringLiteral("--data-dir"), data->path()} + arguments);
    Run result;
    if (!program.waitForStarted())
        return result;
    // The server answers only while the event loop runs.
    const QDeadlineTimer deadline(kProcessTimeoutMs);
    while (program.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
        return result;
    }
    result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.out = QString::fromUtf8(program.readAllStandardOutput());
    result.err = QString::fromUtf8(program.readAllStandardError());
    return result;
}

QStringList tst_Replay::sessionFolderState() const
{
    QStringList state;
    QDirIterator files(QDir(data->path()).filePath(QStringLiteral("session")), QDir::Files | QDir::Hidden);
    while (files.hasNext()) {
        const QFileInfo info = files.nextFileInfo();
        state << info.fileName() + u' ' + QString::number(info.size()) + u' '
                     + info.lastModified().toString(Qt::ISODateWithMs);
    }
    state.sort();
    return state;
}

void tst_Replay::loginReplayed()
{
    placeRecord(QStringLiteral("login.xml"), QStringLiteral("Form"), QStringLiteral("Daily sign-in"), url("/login"),
                url("/check"), QStringLiteral("user=ann&pass=p%2Bw&go=Sign+in"));
    const QStringList before = sessionFolderState();
    const Run replay = run({QStringLiteral("--replay"), QStringLiteral("Daily sign-in")});
    QCOMPARE(replay.exitCode, 0);
    QCOMPARE(server->requestsTo("/check").size(), 1);
    QCOMPARE(server->requestsTo("/check").first().body, QByteArray("user=ann&pass=p%2Bw&go=Sign+in"));
    QCOMPARE(replay.out, url("/check") + QStringLiteral("\t200\n"));
    QCOMPARE(replay.err, QString());
    QCOMPARE(sessionFolderState(), before);  // only read

    // By its file's name too.
    QCOMPARE(run({QStringLiteral("--replay"), QStringLiteral("login.xml")}).exitCode, 0);
    QCOMPARE(server->requestsTo("/check").size(), 2);
}

void tst_Replay::listPrintsTheRecords()
{
    placeRecord(QStringLiteral("b.xml"), QStringLiteral("Form"), QStringLiteral("Weekly order"), url("/order"),
                url("/buy"), QStringLiteral("n=1"));
    placeRecord(QStringLiteral("a.xml"), QStringLiteral("Bookmark"), QStringLiteral("news"), url("/news"),
                url("/news"), {});
    placeRecord(QStringLiteral("c.xml"), QStringLiteral("Form"), QStringLiteral("Daily\tsign-in"), url("/login"),
                url("/check"), QStringLiteral("user=ann"));
    QFile settings(QDir(data->path()).filePath(QStringLiteral("session/Quillset.xml")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write((buildHomeXml(QStringLiteral("http://example.org/")) + QStringLiteral("\r\n")).toUtf8());
    settings.close();

    const Run list = run({QStringLiteral("--list")});
    QCOMPARE(list.exitCode, 0);
    QCOMPARE(list.out.split(u'\n', Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("Daily sign-in\tForm\t") + url("/login"),
                          QStringLiteral("news\tBookmark\t") + url("/news"),
                          QStringLiteral("Weekly order\tForm\t") + url("/order")}));
    QCOMPARE(list.err, QString());
}

void tst_Replay::outcomes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");  // the record's page: a path on the server, or an address
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");  // what the one line on standard error says

    QTest::newRow("no such record") << "Nobody" << "/login" << 2 << "no record is named";
    QTest::newRow("a bookmark") << "A bookmark" << "/login" << 2 << "is a bookmark";
    QTest::newRow("the page does not load") << "Daily sign-in" << "refused" << 3 << "did not load";
    QTest::newRow("the form is not on the page") << "Daily sign-in" << "/formless" << 4 << "not found";
    QTest::newRow("nothing to click") << "Daily sign-in" << "/noclick" << 5 << "the click is the user's";
    QTest::newRow("the answer never comes") << "Daily sign-in" << "/slow" << 6 << "in time";
    QTest::newRow("an HTTP error") << "Daily sign-in" << "/failing" << 7 << "HTTP 500";
}

void tst_Replay::outcomes()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    server->page("/formless", "<html><body><p>no form today</p></body></html>");
    // No button, and two fields: Enter would not send it either.
    server->page("/noclick", R"(<html><body><form action="/check" method="post"><input name="user">
<input name="pin"></form></body></html>)");
    server->page("/slow", R"(<html><body><form action="/never" method="post"><input name="user">
<input type="submit"></form></body></html>)");
    server->handle("/never", [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response answer;
        answer.delayMs = 120000;
        return answer;
    });
    server->page("/failing", R"(<html><body><form action="/broken" method="post"><input name="user">
<input type="submit"></form></body></html>)");
    server->handle("/broken", [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response answer;
        answer.status = 500;
        answer.body = "<html><body>server error</body></html>";
        return answer;
    });
    QString address = url(page.toUtf8());
    if (page == QLatin1String("refused")) {
        LocalHttpServer closed;
        QVERIFY(closed.start());
        address = closed.url(QStringLiteral("/login")).toString();
    }
    const QString action = page == QLatin1String("/slow") ? url("/never")
                           : page == QLatin1String("/failing") ? url("/broken") : url("/check");
    placeRecord(QStringLiteral("form.xml"), QStringLiteral("Form"), QStringLiteral("Daily sign-in"), address, action,
                QStringLiteral("user=ann"));
    placeRecord(QStringLiteral("mark.xml"), QStringLiteral("Bookmark"), QStringLiteral("A bookmark"), url("/login"),
                url("/login"), {});

    const Run replay = run({QStringLiteral("--replay"), name, QStringLiteral("--timeout"), QStringLiteral("8")});
    QCOMPARE(replay.exitCode, exitCode);
    QCOMPARE(replay.out, QString());
    const QStringList lines = replay.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(says), qPrintable(lines.first()));
}

void tst_Replay::nameSharedByTwoRecordsRefused()
{
    placeRecord(QStringLiteral("one.xml"), QStringLiteral("Form"), QStringLiteral("Sign-in"), url("/login"),
                url("/check"), QStringLiteral("user=ann"));
    placeRecord(QStringLiteral("two.xml"), QStringLiteral("Form"), QStringLiteral("Sign-in"), url("/login?x=2"),
                url("/check"), QStringLiteral("user=bob"));
    const Run replay = run({QStringLiteral("--replay"), QStringLiteral("Sign-in")});
    QCOMPARE(replay.exitCode, 2);
    QVERIFY2(replay.err.contains(QStringLiteral("one.xml")) && replay.err.contains(QStringLiteral("two.xml")),
             qPrintable(replay.err));
    QCOMPARE(server->requestsTo("/check").size(), 0);
}

QTEST_GUILESS_MAIN(tst_Replay)
#include "tst_e2e_replay.moc"
