// SPDX-License-Identifier: MIT
// Replaying kept records from the command line: the built program runs as a child process on a
// data folder of the test's own, against a local HTTP server.
#include "LocalHttpServer.h"
#include "SelfSignedCertificate.h"
#include "records/FieldDescription.h"
#include "storage/SessionFile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kProcessTimeoutMs = 60000;

const QByteArray kLoginPage = R"(<html><body><form action="/check" method="post">
<input name="user"><input type="password" name="pass"><input type="submit" name="go" value="Sign in">
</form></body></html>)";

// The sign-in page after the site renamed its password box: "pw" is now "passwd".
const QByteArray kRenamedPage = R"(<html><body><form action="/check" method="post">
<input name="user"><input type="password" name="passwd"><input type="checkbox" name="remember" value="yes">
<input type="hidden" name="token" value="t1"><input type="submit" name="go" value="Sign in">
</form></body></html>)";

// A record's descriptions of its fields, by the control types they came from.
QString describedAs(const QStringList &types)
{
    QList<FieldDescription> descriptions;
    for (const QString &type : types)
        descriptions.append(FieldDescription{fieldKindOf(type)});
    return encodeFieldDescriptions(descriptions);
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

}  // namespace

class tst_Replay : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loginReplayed();
    void listPrintsTheRecords();
    void printedLinesEscapeControls_data();
    void printedLinesEscapeControls();
    void blankValuesRefused_data();
    void blankValuesRefused();
    void lockFilesNotOfThisComputer_data();
    void lockFilesNotOfThisComputer();
    void outcomes_data();
    void outcomes();
    void nameSharedByTwoRecordsRefused_data();
    void nameSharedByTwoRecordsRefused();
    void valuesStayHome_data();
    void valuesStayHome();
    void replaysTakeTurns();
    void lockOfACrashedReplayTakenOver();
    void checkTellsWhichRecordsFit();
    void checkNamedRecords();
    void checkReadsWhereTheFilledFormGoes_data();
    void checkReadsWhereTheFilledFormGoes();
    void renamedFieldsToldAndTaken();
    void checkTellsOfAnUntrustedCertificate();
    void dryRunShowsWhatWouldBeSent_data();
    void dryRunShowsWhatWouldBeSent();
    void sentFormOutcomes_data();
    void sentFormOutcomes();
    void repointedFormNotSent_data();
    void repointedFormNotSent();
    void recordThatNoLongerFits_data();
    void recordThatNoLongerFits();
    void twoOptionsOfOneText_data();
    void twoOptionsOfOneText();
    void answerAddressWithoutItsQuery();
    void rawCharactersInThePageAddress_data();
    void rawCharactersInThePageAddress();
    void dryRunMasksPasswords_data();
    void dryRunMasksPasswords();
    void dryRunHoldsThePagesOwnSubmission_data();
    void dryRunHoldsThePagesOwnSubmission();
    void recordedClickOfAScript_data();
    void recordedClickOfAScript();

private:
    QString url(const QByteArray &path) const { return server->url(QString::fromLatin1(path)).toString(); }
    // `fields`: what the record says its fields came from (encoded); empty for an old record.
    // `click`: the element whose click made the page's script send the form (encoded).
    void placeRecord(const QString &fileName, const RecordType &type, const QString &name, const QString &page,
                     const QString &action, const QString &postData, const QString &fields = {}, const QString &click = {});
    // Runs the program with the data folder and these arguments, serving pages meanwhile.
    Run run(const QStringList &arguments);
    // Starts the program with the data folder and these arguments.
    std::unique_ptr<QProcess> launch(const QStringList &arguments);
    // Serves pages until the program ends.
    static Run finish(QProcess &program);
    QStringList sessionFolderState() const;
    // One record for each thing a check tells, and a second server the "elsewhere" form sends to.
    void placeCheckedRecords(const LocalHttpServer &elsewhere);
    // The form submissions the server received: any request with a body, or with a query.
    int submissionsReceived() const;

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
    // A form whose answer never comes.
    server->page("/slow", R"(<html><body><form action="/never" method="post"><input name="user">
<input type="submit"></form></body></html>)");
    server->handle("/never", [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response answer;
        answer.delayMs = 120000;
        return answer;
    });
}

void tst_Replay::cleanup()
{
    server.reset();
    data.reset();
}

void tst_Replay::placeRecord(const QString &fileName, const RecordType &type, const QString &name, const QString &page,
                             const QString &action, const QString &postData, const QString &fields, const QString &click)
{
    QFile file(QDir(data->path()).filePath(QStringLiteral("session/") + fileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    RecordSession record{
        type, name, page, action, postData, QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"), {}};
    record.fields = fields;
    record.click = click;
    file.write((buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
}

std::unique_ptr<QProcess> tst_Replay::launch(const QStringList &arguments)
{
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(QUILLSET_PROGRAM), QStringList{QStringLiteral("--data-dir"), data->path()} + arguments);
    return program;
}

Run tst_Replay::run(const QStringList &arguments)
{
    return finish(*launch(arguments));
}

Run tst_Replay::finish(QProcess &program)
{
    Run result;
    if (program.state() == QProcess::Starting && !program.waitForStarted())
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
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=p%2Bw&go=Sign+in"));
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
    placeRecord(QStringLiteral("b.xml"), RecordType::Form, QStringLiteral("Weekly order"), url("/order"), url("/buy"),
                QStringLiteral("n=1"));
    placeRecord(QStringLiteral("a.xml"), RecordType::Bookmark, QStringLiteral("news"), url("/news"), url("/news"), {});
    placeRecord(QStringLiteral("c.xml"), RecordType::Form, QStringLiteral("Daily\tsign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann"));
    QFile settings(QDir(data->path()).filePath(QStringLiteral("session/Quillset.xml")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write((buildHomeXml(QStringLiteral("http://example.org/")) + QStringLiteral("\r\n")).toUtf8());
    settings.close();

    const Run list = run({QStringLiteral("--list")});
    QCOMPARE(list.exitCode, 0);
    QCOMPARE(list.out.split(u'\n', Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("Daily\\tsign-in\tForm\t") + url("/login"),
                          QStringLiteral("news\tBookmark\t") + url("/news"),
                          QStringLiteral("Weekly order\tForm\t") + url("/order")}));
    QCOMPARE(list.err, QString());
}

void tst_Replay::printedLinesEscapeControls_data()
{
    QTest::addColumn<QString>("text");     // in the record's name and in the name of a field of its page
    QTest::addColumn<QString>("printed");  // how the lines print it
    QTest::newRow("an escape sequence") << "\x1b[31mred\x1b]0;title\x07"
                                        << "\\u001b[31mred\\u001b]0;title\\u0007";
    QTest::newRow("a carriage return") << "fits\rlost"
                                       << "fits\\rlost";
    QTest::newRow("a line feed") << "one\ntwo"
                                 << "one\\ntwo";
    QTest::newRow("a tab") << "col\tumn"
                           << "col\\tumn";
    QTest::newRow("C1 and DEL") << QStringLiteral("a\u009b2Jb\u007f") << "a\\u009b2Jb\\u007f";
}

// Names from files and field names from pages reach the terminal with their control characters
// escaped, a line a record and a tab between columns only.
void tst_Replay::printedLinesEscapeControls()
{
    QFETCH(QString, text);
    QFETCH(QString, printed);
    // The page's script names a text box the record does not know: the check tells it as new.
    const QByteArray name = QJsonDocument(QJsonArray{QStringLiteral("x") + text}).toJson(QJsonDocument::Compact);
    server->page("/odd", R"(<html><body><form action="/check" method="post"><input name="user">
<input type="submit" name="go" value="Sign in"></form><script>const box = document.createElement('input');
box.name = )" + name.mid(1, name.size() - 2)
                             + R"(; document.forms[0].append(box);</script></body></html>)");
    placeRecord(QStringLiteral("odd.xml"), RecordType::Form, QStringLiteral("Sign-in ") + text, url("/odd"), url("/check"),
                QStringLiteral("user=ann&go=Sign+in"));

    const Run list = run({QStringLiteral("--list")});
    QCOMPARE(list.exitCode, 0);
    QCOMPARE(list.out, QStringLiteral("Sign-in %1\tForm\t%2\n").arg(printed, url("/odd")));

    const Run check = run({QStringLiteral("--check"), QStringLiteral("--timeout"), QStringLiteral("20")});
    QCOMPARE(check.exitCode, 11);
    const QStringList lines = check.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    const QStringList columns = lines.first().split(u'\t');
    QCOMPARE(columns.size(), 3);
    QCOMPARE(columns.at(0), QStringLiteral("Sign-in ") + printed);
    QCOMPARE(columns.at(1), QStringLiteral("new x") + printed);

    // The same for scripts: the JSON line holds no control character and reads back as it was.
    const Run json =
        run({QStringLiteral("--check"), QStringLiteral("--json"), QStringLiteral("--timeout"), QStringLiteral("20")});
    QCOMPARE(json.exitCode, 11);
    const QString line = json.out.chopped(1);
    QVERIFY(json.out.endsWith(u'\n'));
    for (const QChar c : line)
        QVERIFY2(c.unicode() >= 0x20 && (c.unicode() < 0x7f || c.unicode() > 0x9f), qPrintable(line));
    const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
    QCOMPARE(object.value("name").toString(), QStringLiteral("Sign-in ") + text);
    QCOMPARE(object.value("new").toArray(), QJsonArray{QStringLiteral("x") + text});
    QCOMPARE(submissionsReceived(), 0);
}

void tst_Replay::blankValuesRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::newRow("--replay \"\"") << QStringList{"--replay", ""} << 2 << "--replay takes the name";
    QTest::newRow("--replay \" \"") << QStringList{"--replay", " "} << 2 << "--replay takes the name";
    QTest::newRow("--replay tab") << QStringList{"--replay", "\t"} << 2 << "--replay takes the name";
    QTest::newRow("--replay \"\" --dry-run") << QStringList{"--replay", "", "--dry-run"} << 2 << "--replay takes the name";
    QTest::newRow("--data-dir \"\"") << QStringList{"--data-dir", ""} << 1 << "--data-dir takes a folder";
    QTest::newRow("--data-dir \" \" --list") << QStringList{"--data-dir", " ", "--list"} << 1 << "--data-dir takes a folder";
    QTest::newRow("--data-dir \"\" --replay")
        << QStringList{"--data-dir", "", "--replay", "Daily sign-in"} << 1 << "--data-dir takes a folder";
    QTest::newRow("--timeout \"\"") << QStringList{"--replay", "Daily sign-in", "--timeout", ""} << 1 << "--timeout";
    QTest::newRow("--timeout ten") << QStringList{"--replay", "Daily sign-in", "--timeout", "ten"} << 1 << "--timeout";
    QTest::newRow("--timeout 0") << QStringList{"--check", "--timeout", "0"} << 1 << "--timeout";
    QTest::newRow("--timeout -5") << QStringList{"--check", "--timeout", "-5"} << 1 << "--timeout";
    QTest::newRow("--timeout 2.5") << QStringList{"--check", "--timeout", "2.5"} << 1 << "--timeout";
    // Seconds past what a timer holds in milliseconds.
    QTest::newRow("--timeout 3000000") << QStringList{"--replay", "Daily sign-in", "--timeout", "3000000"} << 1
                                       << "--timeout";
}

// Refused before anything starts: no window, no engine, nothing made in the data folder.
void tst_Replay::blankValuesRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=pw&go=Sign+in"));
    const QStringList before = QDir(data->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const Run refused = run(arguments);
    QCOMPARE(refused.exitCode, exitCode);
    QCOMPARE(refused.out, QString());
    const QStringList lines = refused.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QStringLiteral("quillset: ") + says), qPrintable(lines.first()));
    QCOMPARE(QDir(data->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QVERIFY(server->requests().isEmpty());
}

void tst_Replay::lockFilesNotOfThisComputer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("says");  // what the one line on standard error holds, the file's path aside
    for (const char *file : {"window.lock", "profile.lock"}) {
        QTest::addRow("%s: garbage, taken over", file) << file << "garbage" << 0 << QStringList();
        QTest::addRow("%s: a symbolic link", file)
            << file << "link" << 10 << QStringList{"is not a lock file of Quillset's", "remove it"};
        QTest::addRow("%s: another computer's", file)
            << file << "other computer" << 10 << QStringList{"on another computer, build-server", "delete"};
    }
}

// Never "a window is open" when none is: a lock file that is no lock is taken over, one that is
// not Quillset's or tells of another computer is named with what to do.
void tst_Replay::lockFilesNotOfThisComputer()
{
    QFETCH(QString, file);
    QFETCH(QString, what);
    QFETCH(int, exitCode);
    QFETCH(QStringList, says);
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=pw&go=Sign+in"));
    const QString path = QDir(data->path()).filePath(file);
    if (what == QLatin1String("link")) {
        QVERIFY(QFile::link(QDir(data->path()).filePath(QStringLiteral("elsewhere")), path));
    } else {
        QFile lock(path);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(what == QLatin1String("garbage") ? "\x1b[2J\n"
                                                    : "4242\nquillset\nbuild-server\n0123456789abcdef0123456789abcdef\n");
    }

    const Run replay =
        run({QStringLiteral("--replay"), QStringLiteral("Daily sign-in"), QStringLiteral("--timeout"), QStringLiteral("8")});
    QCOMPARE(replay.exitCode, exitCode);
    QCOMPARE(server->requestsTo("/check").size(), exitCode == 0 ? 1 : 0);
    if (exitCode == 0) {
        QCOMPARE(replay.err, QString());
        return;
    }
    const QStringList lines = replay.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QDir::toNativeSeparators(path)), qPrintable(lines.first()));
    QVERIFY2(!lines.first().contains(QStringLiteral("window is open")), qPrintable(lines.first()));
    for (const QString &part : says)
        QVERIFY2(lines.first().contains(part), qPrintable(lines.first()));
    QVERIFY(QFileInfo(path).isSymLink() == (what == QLatin1String("link")));  // left as it was
}

void tst_Replay::outcomes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");  // the record's page: a path on the server, or an address
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");  // what the one line on standard error says
    QTest::addColumn<bool>("dryRun");

    QTest::newRow("no such record") << "Nobody"
                                    << "/login" << 2 << "no record is named" << false;
    QTest::newRow("a bookmark") << "A bookmark"
                                << "/login" << 2 << "is a bookmark" << false;
    QTest::newRow("the page does not load") << "Daily sign-in"
                                            << "refused" << 3 << "did not load" << false;
    QTest::newRow("the form is not on the page") << "Daily sign-in"
                                                 << "/formless" << 4 << "not found" << false;
    QTest::newRow("nothing to click") << "Daily sign-in"
                                      << "/noclick" << 5 << "the click is the user's" << false;
    QTest::newRow("the answer never comes") << "Daily sign-in"
                                            << "/slow" << 6 << "in time" << false;
    QTest::newRow("an HTTP error") << "Daily sign-in"
                                   << "/failing" << 7 << "HTTP 500" << false;
    QTest::newRow("dry run: the page does not load") << "Daily sign-in"
                                                     << "refused" << 3 << "did not load" << true;
    QTest::newRow("dry run: the form is not on the page") << "Daily sign-in"
                                                          << "/formless" << 4 << "not found" << true;
    QTest::newRow("dry run: the page went elsewhere") << "Daily sign-in"
                                                      << "/moved" << 4 << "went to" << true;
    QTest::newRow("dry run: nothing to click") << "Daily sign-in"
                                               << "/noclick" << 5 << "the click is the user's" << true;
    // Named without its query, which may hold values.
    QTest::newRow("the page crashes") << "Daily sign-in"
                                      << "chrome://crash?token=t0p" << 12 << "The page chrome://crash stopped working"
                                      << false;
}

void tst_Replay::outcomes()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    QFETCH(bool, dryRun);
    server->handle("/moved", [this](const LocalHttpServer::Request &) {
        LocalHttpServer::Response answer;
        answer.status = 302;
        answer.headers = {{"Location", url("/formless").toUtf8()}};
        return answer;
    });
    server->page("/formless", "<html><body><p>no form today</p></body></html>");
    // No button, and two fields: Enter would not send it either.
    server->page("/noclick", R"(<html><body><form action="/check" method="post"><input name="user">
<input name="pin"></form></body></html>)");
    server->page("/failing", R"(<html><body><form action="/broken" method="post"><input name="user">
<input type="submit"></form></body></html>)");
    server->handle("/broken", [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response answer;
        answer.status = 500;
        answer.body = "<html><body>server error</body></html>";
        return answer;
    });
    QString address = page.startsWith(u'/') ? url(page.toUtf8()) : page;
    if (page == QLatin1String("refused")) {
        LocalHttpServer closed;
        QVERIFY(closed.start());
        address = closed.url(QStringLiteral("/login")).toString();
    }
    const QString action = page == QLatin1String("/slow")      ? url("/never")
                           : page == QLatin1String("/failing") ? url("/broken")
                                                               : url("/check");
    placeRecord(QStringLiteral("form.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), address, action,
                QStringLiteral("user=ann"));
    placeRecord(QStringLiteral("mark.xml"), RecordType::Bookmark, QStringLiteral("A bookmark"), url("/login"), url("/login"),
                {});

    QStringList arguments{QStringLiteral("--replay"), name, QStringLiteral("--timeout"), QStringLiteral("8")};
    if (dryRun)
        arguments << QStringLiteral("--dry-run");
    const Run replay = run(arguments);
    QCOMPARE(replay.exitCode, exitCode);
    if (dryRun)
        QCOMPARE(submissionsReceived(), 0);
    QCOMPARE(replay.out, QString());
    const QStringList lines = replay.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(says), qPrintable(lines.first()));
}

void tst_Replay::nameSharedByTwoRecordsRefused_data()
{
    QTest::addColumn<QByteArray>("secondPage");
    QTest::newRow("two addresses") << QByteArray("/login?x=2");
    // A file copied by hand: the second file of an address still names itself.
    QTest::newRow("one address in two files") << QByteArray("/login");
}

void tst_Replay::nameSharedByTwoRecordsRefused()
{
    QFETCH(QByteArray, secondPage);
    placeRecord(QStringLiteral("one.xml"), RecordType::Form, QStringLiteral("Sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann"));
    placeRecord(QStringLiteral("two.xml"), RecordType::Form, QStringLiteral("Sign-in"), url(secondPage), url("/check"),
                QStringLiteral("user=bob"));
    const Run replay = run({QStringLiteral("--replay"), QStringLiteral("Sign-in")});
    QCOMPARE(replay.exitCode, 2);
    QVERIFY2(replay.err.contains(QStringLiteral("one.xml")) && replay.err.contains(QStringLiteral("two.xml")),
             qPrintable(replay.err));
    QCOMPARE(server->requestsTo("/check").size(), 0);
}

void tst_Replay::valuesStayHome_data()
{
    QTest::addColumn<QByteArray>("page");  // the recorded page at A; "B/" names site B
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    QTest::newRow("the form's action moved to another host")
        << QByteArray(R"(<html><body><form action="B/check" method="post"><input name="user">
<input type="password" name="pass"><input type="submit" name="go" value="Sign in"></form></body></html>)")
        << 8 << "now sends to B";
    QTest::newRow("the button's formaction at another host")
        << QByteArray(R"(<html><body><form action="/check" method="post"><input name="user">
<input type="password" name="pass"><input type="submit" name="go" value="Sign in" formaction="B/check"></form></body></html>)")
        << 8 << "now sends to B";
    QTest::newRow("the page goes on to another site") << QByteArray("redirect") << 9 << "another site";
    // A frame of A's page holds A's login page in a frame of its own, which a script puts
    // B's look-alike into: the record's form is not there.
    QTest::newRow("the nested frame holds another site's look-alike")
        << QByteArray(R"(<html><body><iframe src="/inner"></iframe></body></html>)") << 4 << "not found";
}

void tst_Replay::valuesStayHome()
{
    QFETCH(QByteArray, page);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    LocalHttpServer b;
    QVERIFY(b.start());
    const QByteArray siteB = b.url(QStringLiteral("/")).toString().toUtf8();
    const QByteArray lookAlike = R"(<html><body><form action="/check" method="post"><input name="user">
<input type="password" name="pass"><input type="submit" name="go" value="Sign in"></form></body></html>)";
    b.page("/login", lookAlike);
    b.page("/check", "<html><body>got it</body></html>");
    if (page == "redirect") {
        server->handle("/login", [siteB](const LocalHttpServer::Request &) {
            LocalHttpServer::Response moved;
            moved.status = 302;
            moved.headers = {{"Location", siteB + "login"}};
            return moved;
        });
    } else {
        server->page("/login", QByteArray(page).replace("B/", siteB));
    }
    server->page("/inner", QByteArray(R"(<html><body><iframe id="f" src="/login-frame"></iframe><script>
document.getElementById('f').contentWindow.location.replace('B/login');</script></body></html>)")
                               .replace("B/", siteB));
    server->page("/login-frame", kLoginPage);
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=s3cret&go=Sign+in"));

    const Run replay =
        run({QStringLiteral("--replay"), QStringLiteral("Daily sign-in"), QStringLiteral("--timeout"), QStringLiteral("8")});
    QCOMPARE(replay.exitCode, exitCode);
    const QStringList lines = replay.err.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QString(says).replace(QStringLiteral("B"), b.url(QString()).toString())),
             qPrintable(lines.first()));
    if (exitCode == 4)
        QVERIFY(!b.requestsTo("/login").isEmpty());  // the look-alike was in the nested frame
    for (const LocalHttpServer::Request &request : b.requests())
        QVERIFY2(!request.target.contains("s3cret") && !request.body.contains("s3cret"), request.target.constData());
    for (const LocalHttpServer::Request &request : server->requests())
        QVERIFY2(!request.body.contains("s3cret"), request.target.constData());
}

void tst_Replay::replaysTakeTurns()
{
    // The first replay's answer is slow to come: the second waits for the folder meanwhile.
    server->page("/check", "<html><body>welcome</body></html>", 1500);
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=p&go=Sign+in"));
    const auto first = launch({QStringLiteral("--replay"), QStringLiteral("Daily sign-in")});
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/check").size(), 1, kProcessTimeoutMs);
    const auto second = launch({QStringLiteral("--replay"), QStringLiteral("Daily sign-in")});
    const Run firstRun = finish(*first);
    const Run secondRun = finish(*second);
    QCOMPARE(firstRun.exitCode, 0);
    QCOMPARE(secondRun.exitCode, 0);
    QStringList order;
    for (const LocalHttpServer::Request &request : server->requests())
        order.append(QString::fromLatin1(request.path()));
    order.removeAll(QStringLiteral("/favicon.ico"));
    QCOMPARE(order, (QStringList{"/login", "/check", "/login", "/check"}));
}

void tst_Replay::lockOfACrashedReplayTakenOver()
{
    placeRecord(QStringLiteral("hang.xml"), RecordType::Form, QStringLiteral("Hanging"), url("/slow"), url("/never"),
                QStringLiteral("user=ann"));
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=p&go=Sign+in"));
    const auto crashing = launch({QStringLiteral("--replay"), QStringLiteral("Hanging")});
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/never").size(), 1, kProcessTimeoutMs);
    crashing->kill();
    QVERIFY(crashing->waitForFinished());
    QVERIFY(QFileInfo::exists(QDir(data->path()).filePath(QStringLiteral("profile.lock"))));

    const Run replay =
        run({QStringLiteral("--replay"), QStringLiteral("Daily sign-in"), QStringLiteral("--timeout"), QStringLiteral("8")});
    QCOMPARE(replay.exitCode, 0);
    QCOMPARE(server->requestsTo("/check").size(), 1);
}

void tst_Replay::placeCheckedRecords(const LocalHttpServer &elsewhere)
{
    const QString elsewhereCheck = elsewhere.url(QStringLiteral("/check")).toString();
    server->page("/lost", R"(<html><body><form action="/check" method="post">
<input name="user"><input type="submit" name="go" value="Sign in"></form></body></html>)");
    server->page("/gained", R"(<html><body><form action="/check" method="post">
<input name="user"><input type="password" name="pass"><input type="email" name="email">
<input type="checkbox" name="remember"><input type="hidden" name="token" value="t">
<input type="submit" name="go" value="Sign in"></form></body></html>)");
    server->handle("/moved", [this](const LocalHttpServer::Request &) {
        LocalHttpServer::Response answer;
        answer.status = 301;
        answer.headers = {{"Location", url("/account/login").toUtf8()}};
        return answer;
    });
    server->page("/account/login", kLoginPage);
    server->page("/gone", "<html><body><p>Sign-in has moved to our app.</p></body></html>");
    server->page("/elsewhere", R"(<html><body><form action=")" + elsewhereCheck.toUtf8() + R"(" method="post">
<input name="user"><input type="password" name="pass"><input type="submit" name="go" value="Sign in">
</form></body></html>)");
    server->page("/noclick", R"(<html><body><form action="/check" method="post">
<input name="user"><input type="password" name="pass"></form></body></html>)");
    // The form a script builds a while after the page has loaded.
    server->page("/late", R"(<html><body><div id="box"></div><script>
setTimeout(() => { document.getElementById('box').innerHTML = `<form action="/check" method="post">
<input name="user"><input type="password" name="pass"><input type="submit" name="go" value="Sign in"></form>`; }, 300);
</script></body></html>)");

    LocalHttpServer closed;
    QVERIFY(closed.start());
    const QString refused = closed.url(QStringLiteral("/login")).toString();
    const QString postData = QStringLiteral("user=ann&pass=pw&go=Sign+in");
    const struct {
        const char *file, *name, *page;
    } records[] = {
        {"fits.xml", "A fits", "/login"},
        {"lost.xml", "B lost a field", "/lost"},
        {"gained.xml", "C gained one", "/gained"},
        {"moved.xml", "D moved", "/moved"},
        {"gone.xml", "E form gone", "/gone"},
        {"missing.xml", "F page gone", "/nothing-here"},
        {"elsewhere.xml", "G sends elsewhere", "/elsewhere"},
        {"noclick.xml", "H no button", "/noclick"},
        {"late.xml", "I late form", "/late"},
        {"refused.xml", "J no server", nullptr},
    };
    for (const auto &record : records) {
        placeRecord(QString::fromLatin1(record.file), RecordType::Form, QString::fromLatin1(record.name),
                    record.page ? url(record.page) : refused, url("/check"), postData);
    }
    placeRecord(QStringLiteral("mark.xml"), RecordType::Bookmark, QStringLiteral("A bookmark"), url("/news"), url("/news"),
                {});
}

int tst_Replay::submissionsReceived() const
{
    int count = 0;
    for (const LocalHttpServer::Request &request : server->requests()) {
        if (!request.body.isEmpty() || !request.query().isEmpty() || request.method != "GET")
            ++count;
    }
    return count;
}

// A record whose page renamed its fields: --check tells it fits and what was renamed, --replay
// sends it and says so, --check --update takes the page's names, after which it fits by name.
void tst_Replay::renamedFieldsToldAndTaken()
{
    server->page("/renamed", R"(<html><body><form action="/check" method="post">
<label for="u">User</label><input id="u" name="login"><label for="p">Password</label>
<input type="password" id="p" name="passwd"><input type="submit" name="go" value="Sign in"></form></body></html>)");
    using Kind = FieldDescription::Kind;
    FieldDescription user{Kind::Text};
    user.label = QStringLiteral("User");
    FieldDescription password{Kind::Password};
    password.label = QStringLiteral("Password");
    const RecordSession renamed{RecordType::Form,
                                QStringLiteral("Renamed"),
                                url("/renamed"),
                                url("/check"),
                                QStringLiteral("user=ann&pass=p%2Bw&go=Sign+in"),
                                QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"),
                                {},
                                {},
                                encodeFieldDescriptions({user, password, FieldDescription{Kind::Button}})};
    const QString renamedFile = QDir(data->path()).filePath(QStringLiteral("session/renamed.xml"));
    QVERIFY(writeTextFile(renamedFile, buildSessionXml(renamed)).ok);
    // Kept before fields were described; it fits by name.
    placeRecord(QStringLiteral("old.xml"), RecordType::Form, QStringLiteral("Old"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=pw&go=Sign+in"));
    const QStringList before = sessionFolderState();

    const QString told = QStringLiteral("renamed user \u2192 login, pass \u2192 passwd");
    const auto summaries = [](const Run &check) {
        QStringList lines;
        for (const QString &line : check.out.split(u'\n', Qt::SkipEmptyParts))
            lines << line.section(u'\t', 0, 1);
        return lines;
    };
    const Run check = run({QStringLiteral("--check")});
    QCOMPARE(check.exitCode, 0);
    QCOMPARE(summaries(check), (QStringList{QStringLiteral("Old\tok"), QStringLiteral("Renamed\tok; ") + told}));
    const Run json = run({QStringLiteral("--check"), QStringLiteral("--json"), QStringLiteral("Renamed")});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject facts = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(facts.value("ok").toBool(), true);
    QCOMPARE(facts.value("missing").toArray(), QJsonArray());
    QCOMPARE(facts.value("new").toArray(), QJsonArray());
    const QJsonArray pairs{QJsonObject{{"field", "user"}, {"now", "login"}},
                           QJsonObject{{"field", "pass"}, {"now", "passwd"}}};
    QCOMPARE(facts.value("renamed").toArray(), pairs);
    QCOMPARE(submissionsReceived(), 0);
    QCOMPARE(sessionFolderState(), before);

    const Run replay = run({QStringLiteral("--replay"), QStringLiteral("Renamed")});
    QCOMPARE(replay.exitCode, 0);
    QCOMPARE(server->requestsTo("/check").last().body, QByteArray("login=ann&passwd=p%2Bw&go=Sign+in"));
    QCOMPARE(replay.err, QStringLiteral("quillset: found again under new names: user is now login, pass is now passwd "
                                        "(quillset --check --update \"Renamed\" keeps them)\n"));
    QCOMPARE(sessionFolderState(), before);

    const Run update = run({QStringLiteral("--check"), QStringLiteral("--update")});
    QCOMPARE(update.exitCode, 0);
    QCOMPARE(summaries(update), (QStringList{QStringLiteral("Old\tok; updated"),
                                             QStringLiteral("Renamed\tok; ") + told + QStringLiteral("; updated")}));
    QString content;
    QVERIFY(readTextFile(renamedFile, content));
    RecordSession updated;
    parseSessionXml(content, updated);
    QCOMPARE(updated.postData, QStringLiteral("login=ann&passwd=p%2Bw&go=Sign+in"));
    const QList<FieldDescription> described = decodeFieldDescriptions(updated.fields);
    QCOMPARE(described.size(), 3);
    QCOMPARE(described.at(1).id, QStringLiteral("p"));
    // Nothing else of it changed.
    updated.postData = renamed.postData;
    updated.fields = renamed.fields;
    QCOMPARE(updated, renamed);
    QVERIFY(readTextFile(QDir(data->path()).filePath(QStringLiteral("session/old.xml")), content));
    QVERIFY(content.contains(QStringLiteral("<Fields>")));

    // Up to date: it fits by name, and a second update changes nothing.
    const QStringList upToDate = sessionFolderState();
    const Run again = run({QStringLiteral("--check"), QStringLiteral("--update")});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(summaries(again), (QStringList{QStringLiteral("Old\tok"), QStringLiteral("Renamed\tok")}));
    QCOMPARE(sessionFolderState(), upToDate);
}

void tst_Replay::checkTellsWhichRecordsFit()
{
    LocalHttpServer elsewhere;
    QVERIFY(elsewhere.start());
    placeCheckedRecords(elsewhere);
    const QStringList before = sessionFolderState();

    const Run check = run({QStringLiteral("--check"), QStringLiteral("--timeout"), QStringLiteral("20")});
    QCOMPARE(check.exitCode, 11);
    QCOMPARE(check.err, QString());
    const QString otherHost = QStringLiteral("127.0.0.1:%1").arg(elsewhere.port());
    const QStringList expected{
        QStringLiteral("A fits\tok"),
        QStringLiteral("B lost a field\tmissing pass"),
        QStringLiteral("C gained one\tnew email"),
        QStringLiteral("D moved\tno form (went to %1)").arg(url("/account/login")),
        QStringLiteral("E form gone\tno form"),
        QStringLiteral("F page gone\tHTTP 404"),
        QStringLiteral("G sends elsewhere\tsends elsewhere ") + otherHost,
        QStringLiteral("H no button\tmissing go; nothing to click"),
        QStringLiteral("I late form\tok"),
        QStringLiteral("J no server\tno answer"),
    };
    const QStringList lines = check.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), expected.size());
    const QRegularExpression time(QStringLiteral("^\\d+ ms$"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(u'\t');
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields.at(0) + u'\t' + fields.at(1), expected.at(i));
        QVERIFY2(time.match(fields.at(2)).hasMatch(), qPrintable(lines.at(i)));
    }
    // Nothing was filled in and sent, nothing written.
    QCOMPARE(submissionsReceived(), 0);
    QCOMPARE(elsewhere.requests().size(), 0);
    QCOMPARE(sessionFolderState(), before);

    // The same facts for scripts.
    const Run json =
        run({QStringLiteral("--check"), QStringLiteral("--json"), QStringLiteral("--timeout"), QStringLiteral("20")});
    QCOMPARE(json.exitCode, 11);
    QList<QJsonObject> objects;
    for (const QString &line : json.out.split(u'\n', Qt::SkipEmptyParts)) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError && document.isObject(), qPrintable(line));
        objects.append(document.object());
    }
    QCOMPARE(objects.size(), expected.size());
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QJsonObject &object = objects.at(i);
        QCOMPARE(object.value("name").toString() + u'\t' + object.value("summary").toString(), expected.at(i));
        QCOMPARE(object.value("ok").toBool(), i == 0 || i == 8);
        QVERIFY(object.value("ms").isDouble());
    }
    QCOMPARE(objects.at(0).value("file").toString(), QStringLiteral("fits.xml"));
    QCOMPARE(objects.at(0).value("url").toString(), url("/login"));
    QCOMPARE(objects.at(0).value("destination").toString(), url("/check"));
    QCOMPARE(objects.at(0).value("click").toBool(), true);
    QCOMPARE(objects.at(1).value("missing").toArray(), QJsonArray{QStringLiteral("pass")});
    QCOMPARE(objects.at(2).value("new").toArray(), QJsonArray{QStringLiteral("email")});
    QCOMPARE(objects.at(3).value("reached").toString(), url("/account/login"));
    QCOMPARE(objects.at(4).value("form").toBool(), false);
    QCOMPARE(objects.at(5).value("http").toInt(), 404);
    QCOMPARE(objects.at(6).value("sendsElsewhere").toBool(), true);
    QCOMPARE(objects.at(6).value("destination").toString(), elsewhere.url(QStringLiteral("/check")).toString());
    QCOMPARE(objects.at(7).value("click").toBool(), false);
    QVERIFY(objects.at(9).contains("error"));
    QCOMPARE(submissionsReceived(), 0);
    QCOMPARE(elsewhere.requests().size(), 0);
}

void tst_Replay::checkNamedRecords()
{
    LocalHttpServer elsewhere;
    QVERIFY(elsewhere.start());
    placeCheckedRecords(elsewhere);

    // By name or file, in the order of --list whatever the order given, each once.
    const Run fitting =
        run({QStringLiteral("--check"), QStringLiteral("late.xml"), QStringLiteral("A fits"), QStringLiteral("late")});
    QCOMPARE(fitting.exitCode, 0);
    const QStringList lines = fitting.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("A fits\tok\t")), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("I late form\tok\t")), qPrintable(lines.at(1)));

    QCOMPARE(run({QStringLiteral("--check"), QStringLiteral("B lost a field")}).exitCode, 11);

    // A page that keeps the check waiting past its time tells nothing of the record after it.
    server->page("/stalled", kLoginPage, 120000);
    placeRecord(QStringLiteral("stalled.xml"), RecordType::Form, QStringLiteral("0 stalled"), url("/stalled"), url("/check"),
                QStringLiteral("user=ann&pass=pw&go=Sign+in"));
    const Run stalled = run({QStringLiteral("--check"), QStringLiteral("0 stalled"), QStringLiteral("A fits"),
                             QStringLiteral("--timeout"), QStringLiteral("2")});
    QCOMPARE(stalled.exitCode, 11);
    const QStringList stalledLines = stalled.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(stalledLines.size(), 2);
    QVERIFY2(stalledLines.at(0).startsWith(QStringLiteral("0 stalled\tno answer\t")), qPrintable(stalledLines.at(0)));
    QVERIFY2(stalledLines.at(1).startsWith(QStringLiteral("A fits\tok\t")), qPrintable(stalledLines.at(1)));
    for (const QString &name : {QStringLiteral("Nobody"), QStringLiteral("A bookmark")}) {
        const Run refused = run({QStringLiteral("--check"), QStringLiteral("A fits"), name});
        QCOMPARE(refused.exitCode, 2);
        QCOMPARE(refused.out, QString());
        QVERIFY2(refused.err.contains(name), qPrintable(refused.err));
    }
    QCOMPARE(submissionsReceived(), 0);
}

void tst_Replay::checkTellsOfAnUntrustedCertificate()
{
    QString error;
    const QSslConfiguration configuration = selfSignedServerConfiguration(&error);
    QVERIFY2(!configuration.isNull(), qPrintable(error));
    LocalHttpServer secure;
    QVERIFY(secure.startTls(configuration));
    secure.page("/login", kLoginPage);
    placeRecord(QStringLiteral("secure.xml"), RecordType::Form, QStringLiteral("Secure sign-in"),
                secure.url(QStringLiteral("/login")).toString(), secure.url(QStringLiteral("/check")).toString(),
                QStringLiteral("user=ann"));

    const Run check = run({QStringLiteral("--check"), QStringLiteral("--timeout"), QStringLiteral("20")});
    QCOMPARE(check.exitCode, 11);
    QVERIFY2(check.out.startsWith(QStringLiteral("Secure sign-in\tcertificate not trusted\t")), qPrintable(check.out));
    const Run json =
        run({QStringLiteral("--check"), QStringLiteral("--json"), QStringLiteral("--timeout"), QStringLiteral("20")});
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(object.value("summary").toString(), QStringLiteral("certificate not trusted"));
    QVERIFY2(object.value("error").toString().contains(QStringLiteral("CERT")), qPrintable(json.out));
    QCOMPARE(secure.requests().size(), 0);
}

void tst_Replay::dryRunShowsWhatWouldBeSent_data()
{
    QTest::addColumn<bool>("showValues");
    QTest::newRow("password hidden") << false;
    QTest::newRow("--show-values") << true;
}

void tst_Replay::dryRunShowsWhatWouldBeSent()
{
    QFETCH(bool, showValues);
    // The page holds a field of its own that the record does not know; the form is sent by GET.
    server->page("/search", R"(<html><body><form action="/results" method="get">
<input name="q"><input type="password" name="pin"><input type="hidden" name="lang" value="en">
<button type="submit" name="go" value="1">Find</button></form></body></html>)");
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=p%2Bw&go=Sign+in"));
    placeRecord(QStringLiteral("search.xml"), RecordType::Form, QStringLiteral("Boots"), url("/search"), url("/results"),
                QStringLiteral("q=red+boots&pin=12&lang=en&go=1"));
    const QStringList before = sessionFolderState();
    QStringList arguments{QStringLiteral("--dry-run")};
    if (showValues)
        arguments << QStringLiteral("--show-values");

    const Run login = run(QStringList{QStringLiteral("--replay"), QStringLiteral("Daily sign-in")} + arguments);
    QCOMPARE(login.exitCode, 0);
    QCOMPARE(login.err, QString());
    QCOMPARE(login.out, QStringLiteral("POST %1\nuser=ann\npass=%2\ngo=Sign+in\n")
                            .arg(url("/check"), showValues ? QStringLiteral("p%2Bw") : QStringLiteral("••••")));

    const Run search = run(QStringList{QStringLiteral("--replay"), QStringLiteral("Boots")} + arguments);
    QCOMPARE(search.exitCode, 0);
    QCOMPARE(search.out, QStringLiteral("GET %1\nq=red+boots\npin=%2\nlang=en\ngo=1\n")
                             .arg(url("/results"), showValues ? QStringLiteral("12") : QStringLiteral("••••")));

    QCOMPARE(server->requestsTo("/check").size(), 0);
    QCOMPARE(server->requestsTo("/results").size(), 0);
    QCOMPARE(submissionsReceived(), 0);
    QCOMPARE(sessionFolderState(), before);
}

void tst_Replay::sentFormOutcomes_data()
{
    QTest::addColumn<QByteArray>("page");    // the record's page, at /page
    QTest::addColumn<QByteArray>("answer");  // what /check answers: "ok", or a redirect to site B
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");  // on standard output for 0, else on standard error; "B" names site B

    const QByteArray newWindow = QByteArray(kLoginPage).replace(R"(method="post")", R"(method="post" target="_blank")");
    const QByteArray framed = R"(<html><body><iframe src="/login"></iframe></body></html>)";
    QTest::newRow("sent to a new window") << newWindow << QByteArray("ok") << 0 << "/check\t200";
    QTest::newRow("sent in a frame of the site") << framed << QByteArray("ok") << 0 << "/check\t-";
    // Sent on without the form's values, as a 302 sends it: the engine does not tell one from the other.
    QTest::newRow("307 to another site") << kLoginPage << QByteArray("307") << 9 << "came from B/check";
    QTest::newRow("308 to another site") << kLoginPage << QByteArray("308") << 9 << "came from B/check";
    QTest::newRow("302 to another site") << kLoginPage << QByteArray("302") << 9 << "came from B/check";
    QTest::newRow("303 to another site") << kLoginPage << QByteArray("303") << 9 << "came from B/check";
}

void tst_Replay::sentFormOutcomes()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, answer);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    LocalHttpServer b;
    QVERIFY(b.start());
    b.page("/check", "<html><body>got it</body></html>");
    server->page("/page", page);
    if (answer != "ok") {
        const QByteArray elsewhere = b.url(QStringLiteral("/check")).toString().toUtf8();
        server->handle("/check", [answer, elsewhere](const LocalHttpServer::Request &) {
            LocalHttpServer::Response moved;
            moved.status = answer.toInt();
            moved.headers = {{"Location", elsewhere}};
            return moved;
        });
    }
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/page"), url("/check"),
                QStringLiteral("user=ann&pass=p&go=Sign+in"));

    const Run replay = run(
        {QStringLiteral("--replay"), QStringLiteral("Daily sign-in"), QStringLiteral("--timeout"), QStringLiteral("15")});
    QCOMPARE(replay.exitCode, exitCode);
    QCOMPARE(server->requestsTo("/check").size(), 1);
    QCOMPARE(server->requestsTo("/check").first().body, QByteArray("user=ann&pass=p&go=Sign+in"));
    // The other site never gets the values: it is asked for its page, and nothing is posted to it.
    for (const LocalHttpServer::Request &request : b.requests()) {
        QCOMPARE(request.method, QByteArray("GET"));
        QVERIFY2(request.body.isEmpty() && !request.target.contains("pass"), request.target.constData());
    }
    QCOMPARE(b.requestsTo("/check").size(), answer == "ok" ? 0 : 1);
    const QString expected = QString(says).replace(QStringLiteral("B/"), b.url(QStringLiteral("/")).toString());
    if (exitCode == 0) {
        QCOMPARE(replay.out, server->url(QString()).toString() + expected + u'\n');
    } else {
        QCOMPARE(replay.out, QString());
        QVERIFY2(replay.err.contains(expected), qPrintable(replay.err));
    }
}

void tst_Replay::repointedFormNotSent_data()
{
    QTest::addColumn<QByteArray>("script");  // run by the login page; "B/" names site B
    QTest::addColumn<bool>("dryRun");

    QTest::newRow("action changed on the fill's input event")
        << QByteArray("document.forms[0].pass.addEventListener('input', () => { document.forms[0].action = 'B/check'; });")
        << false;
    QTest::newRow("action changed in its submit listener")
        << QByteArray("const form = document.forms[0]; form.addEventListener('submit', () => { form.action = 'B/check';"
                      " setTimeout(() => form.submit(), 50); });")
        << false;
    QTest::newRow("action changed in the clicked button's handler")
        << QByteArray("document.forms[0].go.addEventListener('click', () => { document.forms[0].action = 'B/check'; });")
        << false;
    QTest::newRow("formaction added to the button")
        << QByteArray("const go = document.forms[0].go; go.addEventListener('click', () => go.setAttribute('formaction', "
                      "'B/check'));")
        << false;
    QTest::newRow("base address added") << QByteArray(
        "document.forms[0].addEventListener('submit', () => { const base = document.createElement('base');"
        " base.href = 'B/'; document.head.append(base); });")
                                        << false;
    QTest::newRow("sent to a new window elsewhere in its submit listener")
        << QByteArray("const form = document.forms[0]; form.addEventListener('submit', () => { form.target = '_blank';"
                      " form.action = 'B/check'; });")
        << false;
    QTest::newRow("dry run: action changed on the fill's input event")
        << QByteArray("document.forms[0].pass.addEventListener('input', () => { document.forms[0].action = 'B/check'; });")
        << true;
}

void tst_Replay::repointedFormNotSent()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, dryRun);
    LocalHttpServer b;
    QVERIFY(b.start());
    b.page("/check", "<html><body>got it</body></html>");
    server->page("/login", QByteArray(kLoginPage)
                               .replace("</body>", "<script>" + script + "</script></body>")
                               .replace("B/", b.url(QStringLiteral("/")).toString().toUtf8()));
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=s3cret&go=Sign+in"));
    QStringList arguments{QStringLiteral("--replay"), QStringLiteral("Daily sign-in"), QStringLiteral("--timeout"),
                          QStringLiteral("15")};
    if (dryRun)
        arguments << QStringLiteral("--dry-run");

    const Run replay = run(arguments);
    QCOMPARE(replay.exitCode, 8);
    QCOMPARE(replay.out, QString());
    QVERIFY2(replay.err.contains(QStringLiteral("now sends to ") + b.url(QString()).toString()), qPrintable(replay.err));
    for (const LocalHttpServer::Request &request : b.requests())
        QVERIFY2(!request.target.contains("s3cret") && !request.body.contains("s3cret"), request.target.constData());
    QCOMPARE(b.requestsTo("/check").size(), 0);
    QCOMPARE(server->requestsTo("/check").size(), 0);

    // The genuine page still plays back.
    server->page("/login", kLoginPage);
    QCOMPARE(run({QStringLiteral("--replay"), QStringLiteral("Daily sign-in")}).exitCode, 0);
    QCOMPARE(server->requestsTo("/check").size(), 1);
}

void tst_Replay::recordThatNoLongerFits_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("types");  // what the record says its fields came from; none for an old record
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // "": the one line on standard error names the field lost

    const QStringList described{"text", "password", "checkbox", "submit"};
    const QStringList none;
    QTest::newRow("password box renamed") << none << described << 11 << QString();
    QTest::newRow("password box renamed, a record without kinds") << none << none << 11 << QString();
    QTest::newRow("dry run") << QStringList{"--dry-run"} << described << 11 << QString();
    QTest::newRow("dry run, --force") << QStringList{"--dry-run", "--force"} << described << 0
                                      << "POST %1\nuser=ann\npasswd=••••\nremember=yes\ntoken=t1\ngo=Sign+in\n";
    QTest::newRow("--force: sent, for a user who knows") << QStringList{"--force"} << described << 0 << "%1\t200\n";
}

void tst_Replay::recordThatNoLongerFits()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, types);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    server->page("/login", kRenamedPage);
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pw=s3cret&remember=yes&go=Sign+in"), describedAs(types));
    const Run replay = run(QStringList{QStringLiteral("--replay"), QStringLiteral("Daily sign-in")} + options);
    QCOMPARE(replay.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(replay.out, out.arg(url("/check")));
        QCOMPARE(replay.err, QString());
        const bool sent = !options.contains(QStringLiteral("--dry-run"));
        QCOMPARE(server->requestsTo("/check").size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(server->requestsTo("/check").first().body,
                     QByteArray("user=ann&passwd=&remember=yes&token=t1&go=Sign+in"));
        return;
    }
    QCOMPARE(replay.out, QString());
    QCOMPARE(replay.err, QStringLiteral("quillset: Not sent: this page no longer has the recorded field pw.\n"));
    QCOMPARE(submissionsReceived(), 0);
}

// A single-choice list is recorded by its option's text; with two options of that text, the one
// of the value the user sent is sent again.
void tst_Replay::twoOptionsOfOneText_data()
{
    QTest::addColumn<QString>("optionValue");
    QTest::addColumn<bool>("described");
    QTest::addColumn<QByteArray>("sent");

    QTest::newRow("the second of the text") << "B" << true << QByteArray("user=ann&st=B");
    QTest::newRow("the first of the text") << "" << true << QByteArray("user=ann&st=");
    QTest::newRow("a record without the value: the first of the text") << "" << false << QByteArray("user=ann&st=");
}

void tst_Replay::twoOptionsOfOneText()
{
    QFETCH(QString, optionValue);
    QFETCH(bool, described);
    QFETCH(QByteArray, sent);
    server->page("/states", R"(<html><body><form action="/check" method="post"><input name="user">
<select name="st"><option value="C">Other</option><option value="">Same</option><option value=B>Same</option></select>
<input type="submit"></form></body></html>)");
    QList<FieldDescription> descriptions{FieldDescription{FieldDescription::Kind::Text},
                                         FieldDescription{FieldDescription::Kind::List, optionValue}};
    placeRecord(QStringLiteral("states.xml"), RecordType::Form, QStringLiteral("State"), url("/states"), url("/check"),
                QStringLiteral("user=ann&st=Same"), described ? encodeFieldDescriptions(descriptions) : QString());
    const Run replay = run({QStringLiteral("--replay"), QStringLiteral("State")});
    QCOMPARE(replay.exitCode, 0);
    QCOMPARE(server->requestsTo("/check").size(), 1);
    QCOMPARE(server->requestsTo("/check").first().body, sent);
}

void tst_Replay::answerAddressWithoutItsQuery()
{
    // A form sent by GET: its answer's address holds the values sent.
    server->page("/find", R"(<html><body><form action="/results#top" method="get"><input name="q">
<input type="password" name="pin"><input type="submit"></form></body></html>)");
    server->page("/results", "<html><body>found</body></html>");
    placeRecord(QStringLiteral("find.xml"), RecordType::Form, QStringLiteral("Find"), url("/find"), url("/results#top"),
                QStringLiteral("q=boots&pin=1234"));
    const Run replay = run({QStringLiteral("--replay"), QStringLiteral("Find")});
    QCOMPARE(replay.exitCode, 0);
    QCOMPARE(server->requestsTo("/results").size(), 1);
    QCOMPARE(server->requestsTo("/results").first().query(), QByteArray("q=boots&pin=1234"));
    QCOMPARE(replay.out, url("/results") + QStringLiteral("\t200\n"));
}

void tst_Replay::checkReadsWhereTheFilledFormGoes_data()
{
    QTest::addColumn<QByteArray>("script");  // run by the login page; "B/" names site B
    QTest::addColumn<QString>("says");       // "B" names site B's host and port

    QTest::newRow("the genuine page") << QByteArray() << "ok";
    QTest::newRow("action changed on the fill's input event")
        << QByteArray("form.pass.addEventListener('input', () => { form.action = 'B/check'; });") << "sends elsewhere B";
    QTest::newRow("action changed on the fill's change event")
        << QByteArray("form.user.addEventListener('change', () => { form.action = 'B/check'; });") << "sends elsewhere B";
    QTest::newRow("formaction given to the button as the fill types")
        << QByteArray("form.pass.addEventListener('input', () => form.go.setAttribute('formaction', 'B/check'));")
        << "sends elsewhere B";
    QTest::newRow("base address added as the fill types")
        << QByteArray("form.pass.addEventListener('input', () => { const base = document.createElement('base');"
                      " base.href = 'B/'; document.head.append(base); });")
        << "sends elsewhere B";
    // A check types no text of the record: only the replay, which refuses to send, sees this one.
    QTest::newRow("re-pointed only once the password box holds text")
        << QByteArray("form.pass.addEventListener('input', () => { if (form.pass.value) form.action = 'B/check'; });")
        << "ok";
}

// A check reads where the form goes once the page's scripts have seen the fill, as the click
// would find it; it sends nothing and puts no text of the record into the page.
void tst_Replay::checkReadsWhereTheFilledFormGoes()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, says);
    LocalHttpServer b;
    QVERIFY(b.start());
    b.page("/check", "<html><body>got it</body></html>");
    server->page("/login", QByteArray(kLoginPage)
                               .replace("</body>", "<script>const form = document.forms[0];\n" + script + "</script></body>")
                               .replace("B/", b.url(QStringLiteral("/")).toString().toUtf8()));
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=s3cret&go=Sign+in"));

    const Run check = run({QStringLiteral("--check"), QStringLiteral("--timeout"), QStringLiteral("20")});
    const bool fits = says == QLatin1String("ok");
    QVERIFY2(check.exitCode == (fits ? 0 : 11), qPrintable(check.out + check.err));
    const QStringList columns = check.out.trimmed().split(u'\t');
    QCOMPARE(columns.size(), 3);
    QCOMPARE(columns.at(1), QString(says).replace(QStringLiteral("B"), QStringLiteral("127.0.0.1:%1").arg(b.port())));
    QCOMPARE(submissionsReceived(), 0);
    QCOMPARE(b.requests().size(), 0);
}

void tst_Replay::rawCharactersInThePageAddress_data()
{
    QTest::addColumn<QString>("query");  // of the record's page, raw as its file holds it
    QTest::newRow("|") << "?x=a|b";
    QTest::newRow("{ }") << "?x={c}";
    QTest::newRow("^") << "?x=c^d";
}

// The engine loads such an address percent-encoded: the record is still that page's.
void tst_Replay::rawCharactersInThePageAddress()
{
    QFETCH(QString, query);
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login") + query,
                url("/check"), QStringLiteral("user=ann&pass=p%2Bw&go=Sign+in"));
    const Run replay = run({QStringLiteral("--replay"), QStringLiteral("Daily sign-in")});
    QCOMPARE(replay.exitCode, 0);
    QCOMPARE(replay.err, QString());
    QCOMPARE(server->requestsTo("/check").size(), 1);
    QCOMPARE(server->requestsTo("/check").first().body, QByteArray("user=ann&pass=p%2Bw&go=Sign+in"));
}

// A dry run masks every value recorded from a password box or written into one, unless asked.
void tst_Replay::dryRunMasksPasswords_data()
{
    QTest::addColumn<QByteArray>("box");     // the page's control for "pass"
    QTest::addColumn<QStringList>("types");  // what the record says its fields came from
    QTest::addColumn<bool>("showValues");
    QTest::addColumn<QStringList>("lines");  // printed between "user" and "go"

    const QByteArray passwordBox = R"(<input type="password" name="pass">)";
    const QByteArray textBox = R"(<input name="pass">)";
    // The page's script keeps a copy of the password in a hidden field of its own.
    const QByteArray copied = passwordBox + R"(<input type="hidden" name="copy"><script>
const form = document.forms[0];
form.pass.addEventListener('input', () => { form.copy.value = form.pass.value; });</script>)";
    const QStringList fromPasswordBox{"text", "password", "submit"};
    const QStringList fromTextBox{"text", "text", "submit"};
    const QStringList masked{QStringLiteral("pass=••••")};
    const QStringList shown{QStringLiteral("pass=p%2Bw")};
    QTest::newRow("a password box") << passwordBox << fromPasswordBox << false << masked;
    QTest::newRow("a password box, a record without kinds") << passwordBox << QStringList() << false << masked;
    QTest::newRow("recorded from a password box, a text box now") << textBox << fromPasswordBox << false << masked;
    QTest::newRow("recorded from a text box, a password box now") << passwordBox << fromTextBox << false << masked;
    QTest::newRow("the password copied into a hidden field")
        << copied << fromPasswordBox << false << QStringList{"pass=••••", "copy=••••"};
    // Nothing tells what the box was when the record was made.
    QTest::newRow("a text box, a record without kinds") << textBox << QStringList() << false << shown;
    QTest::newRow("a text box, --show-values") << textBox << fromPasswordBox << true << shown;
    QTest::newRow("a password box, --show-values") << passwordBox << fromPasswordBox << true << shown;
}

void tst_Replay::dryRunMasksPasswords()
{
    QFETCH(QByteArray, box);
    QFETCH(QStringList, types);
    QFETCH(bool, showValues);
    QFETCH(QStringList, lines);
    server->page("/login", R"(<html><body><form action="/check" method="post"><input name="user">)" + box
                               + R"(<input type="submit" name="go" value="Sign in"></form></body></html>)");
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=p%2Bw&go=Sign+in"), describedAs(types));
    QStringList arguments{QStringLiteral("--replay"), QStringLiteral("Daily sign-in"), QStringLiteral("--dry-run")};
    if (showValues)
        arguments << QStringLiteral("--show-values");
    const Run dryRun = run(arguments);
    QCOMPARE(dryRun.exitCode, 0);
    const QStringList printed{QStringLiteral("POST ") + url("/check"), QStringLiteral("user=ann")};
    QCOMPARE(dryRun.out, (printed + lines + QStringList{QStringLiteral("go=Sign+in"), QString()}).join(u'\n'));
    QCOMPARE(submissionsReceived(), 0);
}

// A page whose own script sends the form as it is filled gets nothing sent by a dry run, which
// still prints what the click would send.
void tst_Replay::dryRunHoldsThePagesOwnSubmission_data()
{
    QTest::addColumn<QByteArray>("script");  // run on the filled password box's event
    QTest::newRow("requestSubmit() on input")
        << QByteArray("form.pass.addEventListener('input', () => form.requestSubmit());");
    QTest::newRow("submit() on input") << QByteArray("form.pass.addEventListener('input', () => form.submit());");
    QTest::newRow("submit() on change") << QByteArray("form.pass.addEventListener('change', () => form.submit());");
}

void tst_Replay::dryRunHoldsThePagesOwnSubmission()
{
    QFETCH(QByteArray, script);
    server->page("/login", R"(<html><body><form action="/check" method="post">
<input name="user"><input type="password" name="pass"><input type="submit" name="go" value="Sign in">
</form><script>const form = document.forms[0];
)" + script + "</script></body></html>");
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=p%2Bw&go=Sign+in"));
    const Run dryRun = run({QStringLiteral("--replay"), QStringLiteral("Daily sign-in"), QStringLiteral("--dry-run")});
    QCOMPARE(dryRun.exitCode, 0);
    QCOMPARE(dryRun.err, QString());
    QCOMPARE(dryRun.out, QStringLiteral("POST %1\nuser=ann\npass=••••\ngo=Sign+in\n").arg(url("/check")));
    QCOMPARE(submissionsReceived(), 0);
}

// A form sent by the page's script on a click of a plain button: the record describes the button.
void tst_Replay::recordedClickOfAScript_data()
{
    QTest::addColumn<bool>("dryRun");
    QTest::newRow("replay") << false;
    QTest::newRow("dry run") << true;
}

void tst_Replay::recordedClickOfAScript()
{
    QFETCH(bool, dryRun);
    server->page("/login", R"html(<html><body><form id="f" action="/check" method="post">
<input name="user"><input type="password" name="pass">
<button type="button" id="send" onclick="document.getElementById('f').submit()">Sign in</button>
</form></body></html>)html");
    placeRecord(QStringLiteral("login.xml"), RecordType::Form, QStringLiteral("Daily sign-in"), url("/login"), url("/check"),
                QStringLiteral("user=ann&pass=p%2Bw"), describedAs({"text", "password"}),
                QStringLiteral("tag=button&id=send&name=&text=Sign+in&index=0"));
    QStringList arguments{QStringLiteral("--replay"), QStringLiteral("Daily sign-in")};
    if (dryRun)
        arguments << QStringLiteral("--dry-run");
    const Run replay = run(arguments);
    QCOMPARE(replay.err, QString());
    QCOMPARE(replay.exitCode, 0);
    if (dryRun) {
        QCOMPARE(replay.out, QStringLiteral("POST %1\nuser=ann\npass=••••\n").arg(url("/check")));
        QCOMPARE(submissionsReceived(), 0);
        return;
    }
    QCOMPARE(replay.out, url("/check") + QStringLiteral("\t200\n"));
    QCOMPARE(server->requestsTo("/check").size(), 1);
    QCOMPARE(server->requestsTo("/check").first().body, QByteArray("user=ann&pass=p%2Bw"));
}

QTEST_GUILESS_MAIN(tst_Replay)
#include "tst_e2e_replay.moc"
