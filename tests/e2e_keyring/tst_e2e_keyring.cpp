// SPDX-License-Identifier: MIT
// Passwords in the desktop keyring, with the real window, engine and Secret Service: the test runs
// in a D-Bus session of its own (with-keyring.sh), whose keyring is unlocked, refuses, or is absent.
#include "BrowserHarness.h"
#include "E2eFixture.h"
#include "LocalHttpServer.h"
#include "PageSteps.h"
#include "SentForm.h"
#include "records/SecretFields.h"
#include "storage/RecordSecrets.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>

namespace {

const QByteArray kPassword = "Zq9keyringSecret";
const QByteArray kLoginPage = R"(<html><body><form action="/check" method="post">
<input name="user"><input type="password" name="pass"><input type="submit" id="go" name="go" value="Sign in">
</form></body></html>)";
const QString kRecordQuestion = QStringLiteral("A temporary record is created, do you want to view/edit it now?");

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of the folder, at any depth, whose bytes hold the text.
QStringList filesHolding(const QString &folder, const QByteArray &text)
{
    QStringList holding;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (bytesOf(path).contains(text))
            holding.append(path);
    }
    return holding;
}

// What the test's Secret Service holds under the program's service and that key, as secret-tool
// finds it; empty when nothing.
QByteArray keyringEntry(const QString &key)
{
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("server"),
                                               QStringLiteral("Quillset"), QStringLiteral("user"), key});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

struct Run {
    int exitCode = -1;
    QString output;
    QString error;
};

Run runProgram(const QString &dataDir, const QStringList &arguments)
{
    QProcess program;
    program.start(QStringLiteral(QUILLSET_PROGRAM), QStringList{QStringLiteral("--data-dir"), dataDir} + arguments);
    Run run;
    if (!BrowserHarness::waitUntil([&program] { return program.state() == QProcess::NotRunning; }, 120000))
        return run;
    run.exitCode = program.exitCode();
    run.output = QString::fromUtf8(program.readAllStandardOutput());
    run.error = QString::fromUtf8(program.readAllStandardError());
    return run;
}

}  // namespace

class tst_Keyring : public QObject, protected E2eFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordedSignInKeptInTheKeyring();
    void recordsOfTodayMovedInAndDeleted();
    void passwordLearnedByPlayback();
    void dryRunMasksWhatTheKeyringGave();
    void keyringThatCannotBeUsed();

private:
    QString url(const QByteArray &path) const { return server->url(QString::fromLatin1(path)).toString(); }
    QString loginFile() const
    {
        return harness->sessionDir() + QStringLiteral("/127_0_0_1_%1_login.xml").arg(server->port());
    }
    bool requireKeyring(const QByteArray &mode) const { return qgetenv("QUILLSET_TEST_KEYRING") == mode; }
    // The record of the login page, as a file of today holds it: its password in clear.
    RecordSession loginRecord(const QString &name) const;
    bool toggleKeyring(const QString &doneText);
};

void tst_Keyring::init()
{
    // Only in a session of its own: never against the user's keyring.
    if (qEnvironmentVariableIsEmpty("QUILLSET_TEST_KEYRING"))
        QSKIP("runs in a private D-Bus session only: tests/e2e_keyring/with-keyring.sh");
    QVERIFY(startFixture());
    server->page("/login", kLoginPage);
    server->page("/check", "<html><body>welcome</body></html>");
}

void tst_Keyring::cleanup()
{
    stopFixture();
}

RecordSession tst_Keyring::loginRecord(const QString &name) const
{
    RecordSession record = formRecord(name, url("/login"), url("/check"),
                                      QStringLiteral("user=ann&pass=%1&go=Sign+in").arg(QString::fromLatin1(kPassword)));
    record.fields = encodeFieldDescriptions({FieldDescription{FieldDescription::Kind::Text},
                                             FieldDescription{FieldDescription::Kind::Password},
                                             FieldDescription{FieldDescription::Kind::Button}});
    return record;
}

bool tst_Keyring::toggleKeyring(const QString &doneText)
{
    harness->menuItem(QStringLiteral("keyringAction"))->trigger();
    return BrowserHarness::waitUntil(
               [&] { return harness->browser().statusText() == doneText || !harness->messages.texts().isEmpty(); }, 60000)
           && harness->browser().statusText() == doneText;
}

void tst_Keyring::recordedSignInKeptInTheKeyring()
{
    if (!requireKeyring("unlocked"))
        QSKIP("needs an unlocked keyring");
    harness->writeDataFile(QStringLiteral("quillset.ini"), "[Keyring]\nKeepPasswords=true\n");
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    QVERIFY(harness->menuItem(QStringLiteral("keyringAction"))->isChecked());

    // Record a sign-in and keep it.
    harness->menuItem(QStringLiteral("autoRecordAction"))->trigger();
    QVERIFY(harness->goAndWait(QUrl(url("/login"))));
    runInPage(browser, QStringLiteral("document.forms[0].user.value = 'ann'; document.forms[0].pass.value = '%1';")
                           .arg(QString::fromLatin1(kPassword)));
    QVERIFY(harness->clickElement(QStringLiteral("#go")));
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/check").size(), 1, 20000);
    QVERIFY(BrowserHarness::waitUntil([this] { return harness->messages.texts().contains(kRecordQuestion); }));
    RecordList &temporary = browser.recordPanel().temporaryList();
    QCOMPARE(temporary.count(), 1);
    const RecordSession recorded = temporary.readRecordItem(0);
    QCOMPARE(secretFieldsOf(recorded), QList<int>{1});
    QVERIFY(showRecordPanel(*harness));
    QVERIFY(clickRecordTab(*harness, 1));
    temporary.selectRow(0);
    QVERIFY(clickRecordButton(*harness, QStringLiteral("moveToPermanentButton")));
    QVERIFY(BrowserHarness::waitUntil([&] { return browser.recordPanel().permanentList().count() == 1; }));
    QCOMPARE(temporary.count(), 0);

    // The password is in the keyring, and in no file of the data folder; the record knows it is there.
    const QString key = RecordSecrets::keyOf(loginFile(), 1);
    QCOMPARE(keyringEntry(key), kPassword);
    QCOMPARE(filesHolding(harness->dataDir(), kPassword), QStringList());
    QVERIFY(bytesOf(loginFile()).contains("<Postdata>user=ann&pass=&go=Sign+in</Postdata>"));
    const RecordSession kept = browser.recordPanel().permanentList().readRecordItem(0);
    QCOMPARE(keyringFieldsOf(kept), QList<int>{1});

    // The page plays back with the password from the keyring.
    harness->menuItem(QStringLiteral("promptAction"))->trigger();
    QVERIFY(harness->goAndWait(QUrl(url("/login"))));
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/check").size(), 2, 20000);
    QCOMPARE(sentValue(server->requestsTo("/check").last().body, "pass"), QString::fromLatin1(kPassword));

    // And so does a replay from the command line.
    harness->stop();
    const Run replay = runProgram(harness->dataDir(), {QStringLiteral("--replay"), recorded.name});
    QVERIFY2(replay.exitCode == 0, qPrintable(replay.error));
    QCOMPARE(server->requestsTo("/check").size(), 3);
    QCOMPARE(sentValue(server->requestsTo("/check").last().body, "pass"), QString::fromLatin1(kPassword));
    const Run check = runProgram(harness->dataDir(), {QStringLiteral("--check")});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output + check.error));

    // Off again: the file holds the password as a file of today does, and the keyring no more.
    harness->messages.clear();
    harness->start(QStringLiteral("about:blank"));
    QVERIFY(toggleKeyring(QStringLiteral("The passwords of the records are kept in their files.")));
    QCOMPARE(bytesOf(loginFile()), (buildSessionXml(recorded) + QStringLiteral("\r\n")).toUtf8());
    QCOMPARE(keyringEntry(key), QByteArray());
    // The file keeps the menus' choices too; the keyring's own is off.
    QVERIFY(!bytesOf(harness->dataDir() + QStringLiteral("/quillset.ini")).contains("KeepPasswords=true"));
}

void tst_Keyring::recordsOfTodayMovedInAndDeleted()
{
    if (!requireKeyring("unlocked"))
        QSKIP("needs an unlocked keyring");
    const RecordSession login = loginRecord(QStringLiteral("Daily sign-in"));
    placeRecord(*harness, QStringLiteral("127_0_0_1_%1_login.xml").arg(server->port()), login);
    // A record of before kinds were kept knows no secret: it stays as it is, to the byte.
    const RecordSession old =
        formRecord(QStringLiteral("Search"), url("/search"), url("/search"), QStringLiteral("q=books"));
    placeRecord(*harness, QStringLiteral("search.xml"), old);
    const QByteArray oldBytes = bytesOf(harness->sessionDir() + QStringLiteral("/search.xml"));
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    QVERIFY(!harness->menuItem(QStringLiteral("keyringAction"))->isChecked());

    QVERIFY(toggleKeyring(QStringLiteral("The passwords of the records are kept in the desktop keyring.")));
    const QString key = RecordSecrets::keyOf(loginFile(), 1);
    QCOMPARE(keyringEntry(key), kPassword);
    QCOMPARE(filesHolding(harness->dataDir(), kPassword), QStringList());
    QCOMPARE(bytesOf(harness->sessionDir() + QStringLiteral("/search.xml")), oldBytes);

    // The record's edit dialog shows the kept password masked, and with Show in clear; saving the
    // record under another address, and so another file, takes the password along.
    RecordList &permanent = browser.recordPanel().permanentList();
    QVERIFY(showRecordPanel(*harness));
    QVERIFY(clickRecordTab(*harness, 0));
    permanent.selectRow(permanent.rowsOfAddress(login.url).value(0));
    const QString renamed = url("/login?again");
    bool masked = false;
    bool shown = false;
    BrowserHarness::onNextModal([&masked, &shown, renamed](QDialog &dialog) {
        auto *pass = findNamed<QLineEdit>(dialog, QStringLiteral("fieldValue1"));
        masked = pass->echoMode() == QLineEdit::Password && pass->text() == QString::fromLatin1(kPassword)
                 && !pass->displayText().contains(QString::fromLatin1(kPassword));
        findNamed<QCheckBox>(dialog, QStringLiteral("showSecretsBox"))->click();
        shown = pass->displayText() == QString::fromLatin1(kPassword);
        findNamed<QLineEdit>(dialog, QStringLiteral("urlEdit"))->setText(renamed);
        QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("saveButton")), Qt::LeftButton);
    });
    QVERIFY(clickRecordButton(*harness, QStringLiteral("editButton")));
    QVERIFY(
        BrowserHarness::waitUntil([&] { return browser.statusText() == QStringLiteral("Record session is modified!"); }));
    QVERIFY(masked);
    QVERIFY(shown);
    QString renamedFile = loginFile();
    renamedFile.replace(QStringLiteral("_login.xml"), QStringLiteral("_login_again.xml"));
    QVERIFY(!QFile::exists(loginFile()));
    const QString renamedKey = RecordSecrets::keyOf(renamedFile, 1);
    QCOMPARE(keyringEntry(renamedKey), kPassword);
    QCOMPARE(keyringEntry(key), QByteArray());
    QCOMPARE(filesHolding(harness->dataDir(), kPassword), QStringList());

    // Deleting the record deletes its password.
    harness->messages.script({MessageSeam::Answer::Yes});
    permanent.selectRow(permanent.rowsOfAddress(renamed).value(0));
    QVERIFY(clickRecordButton(*harness, QStringLiteral("deleteButton")));
    QVERIFY(!QFile::exists(renamedFile));
    QVERIFY(BrowserHarness::waitUntil([&] { return keyringEntry(renamedKey).isEmpty(); }));
}

void tst_Keyring::passwordLearnedByPlayback()
{
    if (!requireKeyring("unlocked"))
        QSKIP("needs an unlocked keyring");
    // A record made before kinds were kept knows no password: playback learns it from the page.
    RecordSession login = loginRecord(QStringLiteral("Daily sign-in"));
    login.fields.clear();
    placeRecord(*harness, QStringLiteral("127_0_0_1_%1_login.xml").arg(server->port()), login);
    const QByteArray loginBytes = bytesOf(loginFile());
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    harness->menuItem(QStringLiteral("promptAction"))->trigger();
    QVERIFY(harness->goAndWait(QUrl(url("/login"))));
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/check").size(), 1, 20000);
    QCOMPARE(sentValue(server->requestsTo("/check").last().body, "pass"), QString::fromLatin1(kPassword));
    RecordList &permanent = browser.recordPanel().permanentList();
    QCOMPARE(secretFieldsOf(permanent.readRecordItem(0)), QList<int>{1});
    // Until the record is saved again, its file stays as it was.
    QCOMPARE(bytesOf(loginFile()), loginBytes);

    QVERIFY(toggleKeyring(QStringLiteral("The passwords of the records are kept in the desktop keyring.")));
    QCOMPARE(keyringEntry(RecordSecrets::keyOf(loginFile(), 1)), kPassword);
    QCOMPARE(filesHolding(harness->dataDir(), kPassword), QStringList());
}

void tst_Keyring::dryRunMasksWhatTheKeyringGave()
{
    if (!requireKeyring("unlocked"))
        QSKIP("needs an unlocked keyring");
    // The page's script keeps a copy of the password in a hidden field of its own.
    server->page("/copy", R"(<html><body><form action="/check" method="post"><input name="user">
<input type="password" name="pass"><input type="hidden" name="copy"><input type="submit" name="go" value="Sign in">
</form><script>const form = document.forms[0];
form.pass.addEventListener('input', () => { form.copy.value = form.pass.value; });</script></body></html>)");
    RecordSession copied = loginRecord(QStringLiteral("Copied sign-in"));
    copied.url = url("/copy");
    placeRecord(*harness, QStringLiteral("copy.xml"), copied);
    harness->start(QStringLiteral("about:blank"));
    QVERIFY(toggleKeyring(QStringLiteral("The passwords of the records are kept in the desktop keyring.")));
    harness->stop();
    QCOMPARE(filesHolding(harness->dataDir(), kPassword), QStringList());

    const Run dryRun =
        runProgram(harness->dataDir(), {QStringLiteral("--replay"), copied.name, QStringLiteral("--dry-run")});
    QVERIFY2(dryRun.exitCode == 0, qPrintable(dryRun.error));
    QCOMPARE(dryRun.output,
             QStringList({QStringLiteral("POST ") + url("/check"), QStringLiteral("user=ann"), QStringLiteral("pass=••••"),
                          QStringLiteral("copy=••••"), QStringLiteral("go=Sign+in"), QString()})
                 .join(u'\n'));
    const Run shown = runProgram(harness->dataDir(), {QStringLiteral("--replay"), copied.name, QStringLiteral("--dry-run"),
                                                      QStringLiteral("--show-values")});
    QVERIFY2(shown.output.contains(QStringLiteral("pass=") + QString::fromLatin1(kPassword)), qPrintable(shown.output));
    QVERIFY(server->requestsTo("/check").isEmpty());
}

void tst_Keyring::keyringThatCannotBeUsed()
{
    if (!requireKeyring("absent") && !requireKeyring("refusing"))
        QSKIP("needs a keyring that is absent or refuses");
    const RecordSession login = loginRecord(QStringLiteral("Daily sign-in"));
    placeRecord(*harness, QStringLiteral("127_0_0_1_%1_login.xml").arg(server->port()), login);
    const QByteArray loginBytes = bytesOf(loginFile());
    // A record whose password a keyring was to keep.
    RecordSession elsewhere = withKeyringMarks(loginRecord(QStringLiteral("Kept elsewhere")), {1}, true);
    elsewhere.url = url("/login?kept");
    elsewhere.postData = QStringLiteral("user=ann&pass=&go=Sign+in");
    placeRecord(*harness, QStringLiteral("kept.xml"), elsewhere);
    const QByteArray elsewhereBytes = bytesOf(harness->sessionDir() + QStringLiteral("/kept.xml"));
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));

    // Turned on, the keyring takes nothing: the message names the record, whose file stays whole.
    QVERIFY(!toggleKeyring(QStringLiteral("The passwords of the records are kept in the desktop keyring.")));
    QTRY_VERIFY_WITH_TIMEOUT(!harness->messages.texts().isEmpty(), 60000);
    const QString told = harness->messages.texts().constLast();
    QVERIFY2(told.contains(QStringLiteral("stay in their files")) && told.contains(login.name), qPrintable(told));
    QCOMPARE(bytesOf(loginFile()), loginBytes);
    QCOMPARE(browser.recordPanel().permanentList().count(), 2);

    // A record kept in the keyring is not filled with an empty password: the status bar says why.
    harness->menuItem(QStringLiteral("promptAction"))->trigger();
    QVERIFY(harness->goAndWait(QUrl(elsewhere.url)));
    QVERIFY(BrowserHarness::waitUntil([&] { return browser.statusText().startsWith(QStringLiteral("Not filled")); }));
    QVERIFY2(browser.statusText().contains(elsewhere.name), qPrintable(browser.statusText()));
    QVERIFY(server->requestsTo("/check").isEmpty());
    QCOMPARE(bytesOf(harness->sessionDir() + QStringLiteral("/kept.xml")), elsewhereBytes);

    // A replay sends nothing and ends with the keyring's own exit code; a check says so too.
    harness->stop();
    const Run replay = runProgram(harness->dataDir(), {QStringLiteral("--replay"), elsewhere.name});
    QCOMPARE(replay.exitCode, 13);
    QVERIFY2(replay.error.contains(elsewhere.name), qPrintable(replay.error));
    const Run check = runProgram(harness->dataDir(), {QStringLiteral("--check"), elsewhere.name});
    QCOMPARE(check.exitCode, 11);
    QVERIFY2(check.output.contains(QStringLiteral("keyring")), qPrintable(check.output));
    QVERIFY(server->requestsTo("/check").isEmpty());
    QCOMPARE(bytesOf(harness->sessionDir() + QStringLiteral("/kept.xml")), elsewhereBytes);
}

QUILLSET_E2E_MAIN(tst_Keyring)

#include "tst_e2e_keyring.moc"
