// SPDX-License-Identifier: MIT
// Playback with the real window and engine: a page whose address has a permanent record is
// filled (and submitted) as the fill modes say, and the server receives the recorded values.
#include "BrowserHarness.h"
#include "E2eFixture.h"
#include "LocalHttpServer.h"
#include "PageSteps.h"
#include "records/FieldDescription.h"
#include "session/Recorder.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QLineEdit>

namespace {

// The page notes a submission the moment it starts, so a test can tell that none was made.
const QByteArray kLoginPage = R"(<html><body><form action="/check" method="post">
<input name="user"><input type="password" name="pass"><input type="submit" name="go" value="Log in">
</form><script>document.forms[0].addEventListener('submit', () => { window.submitted = true; });</script></body></html>)";
const QString kLoginPostData = QStringLiteral("user=ann&pass=s%20cret&go=Log+in");
const QByteArray kLoginSent = "user=ann&pass=s+cret&go=Log+in";

const QString kFillQuestion = QStringLiteral("Do you want to auto fill-in this form");

// The sign-in page after the site renamed its password box: "pw" is now "passwd".
const QByteArray kRenamedPage = R"(<html><body><form action="/check" method="post">
<input name="user"><input type="password" name="passwd"><input type="checkbox" name="remember" value="yes">
<input type="hidden" name="token" value="t1"><input type="submit" name="go" value="Sign in">
</form><script>document.forms[0].addEventListener('submit', () => { window.submitted = true; });</script></body></html>)";

enum class FillMode { AutoClick, ManualClick, NoFill };

}  // namespace

Q_DECLARE_METATYPE(FillMode)

class tst_Playback : public QObject, protected E2eFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void filledAndSubmitted_data();
    void filledAndSubmitted();
    void fillModes_data();
    void fillModes();
    void promptCancelOffersTheNextRecord();
    void sameAddressTwiceFillsOnce();
    void goTo_data();
    void goTo();
    void framesetRecord_data();
    void framesetRecord();
    void recordThatNoLongerFits_data();
    void recordThatNoLongerFits();

private:
    QString url(const QByteArray &path) const { return server->url(QString::fromLatin1(path)).toString(); }
    QString fieldValue(const QString &name);
};

void tst_Playback::init()
{
    QVERIFY(startFixture());
    server->page("/login", kLoginPage);
    server->page("/check", "<html><body>welcome</body></html>");
}

void tst_Playback::cleanup()
{
    stopFixture();
}

QString tst_Playback::fieldValue(const QString &name)
{
    return runInPage(harness->browser(), QStringLiteral("document.forms[0].elements['%1'].value").arg(name)).toString();
}

void tst_Playback::filledAndSubmitted_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("postData");
    QTest::addColumn<QByteArray>("destination");
    QTest::addColumn<QByteArray>("sent");  // the body the server receives, or its start

    QTest::newRow("login") << kLoginPage << kLoginPostData << QByteArray("/check") << kLoginSent;
    // By option text and by values; radio and check box; an unrecorded text box is emptied, an
    // unrecorded check box keeps its mark.
    QTest::newRow("element kinds")
        << QByteArray(R"(<html><body><form action="/check" method="post">
<input name="user" value="preset"><input name="note" value="old">
<select name="size"><option value="s">Small</option><option value="m">Medium</option></select>
<select name="colors" multiple><option value="r">Red</option><option value="g" selected>Green</option><option value="b">Blue</option></select>
<input type="radio" name="pay" value="cash" checked><input type="radio" name="pay" value="card">
<input type="checkbox" name="agree" value="yes"><input type="checkbox" name="news" checked>
<input type="submit" name="go" value="Send"></form></body></html>)")
        << QStringLiteral("user=ann&size=Medium&colors=r&colors=b&pay=card&agree=yes&go=Send") << QByteArray("/check")
        << QByteArray("user=ann&note=&size=m&colors=r&colors=g&colors=b&pay=card&agree=yes&news=on&go=Send");
    QTest::newRow("image button after the text box")
        << QByteArray(R"(<html><body><form action="/find" method="post">
<input name="q"><input type="image" name="go" src="/go.png"></form></body></html>)")
        << QStringLiteral("q=cats") << QByteArray("/find") << QByteArray("q=cats&go.x=");
    QTest::newRow("form in the second frame") << QByteArray(R"(<html><body><iframe src="/other"></iframe>
<iframe src="/login"></iframe></body></html>)")
                                              << kLoginPostData << QByteArray("/check") << kLoginSent;
    QTest::newRow("page copies the field on input") << QByteArray(R"(<html><body><form action="/check" method="post">
<input name="user"><input type="hidden" name="copy"><input type="submit" name="go" value="Go"></form><script>
const form = document.forms[0];
form.user.addEventListener('input', () => { form.copy.value = form.user.value; });
</script></body></html>)") << QStringLiteral("user=ann&copy=&go=Go")
                                                    << QByteArray("/check") << QByteArray("user=ann&copy=ann&go=Go");
}

void tst_Playback::filledAndSubmitted()
{
    QFETCH(QByteArray, html);
    QFETCH(QString, postData);
    QFETCH(QByteArray, destination);
    QFETCH(QByteArray, sent);
    server->page("/page", html);
    server->page("/other", R"(<html><body><form action="/elsewhere"><input name="x"></form></body></html>)");
    server->page("/find", "<html><body>found</body></html>");
    placeRecord(*harness, QStringLiteral("page.xml"),
                formRecord(QStringLiteral("Page"), url("/page"), url(destination), postData));
    harness->messages.script({MessageSeam::Answer::Ok});
    BrowserWindow &browser = harness->start(url("/page"));

    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo(destination).size(), 1, 20000);
    const LocalHttpServer::Request request = server->requestsTo(destination).first();
    QCOMPARE(request.method, "POST");
    QVERIFY2(request.body.startsWith(sent), request.body.constData());
    QCOMPARE(harness->messages.asked().size(), 1);
    QCOMPARE(harness->messages.asked()[0].text, kFillQuestion);
    QCOMPARE(harness->messages.asked()[0].title, "Session=Page");
    QCOMPARE(harness->messages.asked()[0].buttons, MessageSeam::Buttons::OkCancel);
    QVERIFY(!browser.recorder().isArmed());
}

void tst_Playback::fillModes_data()
{
    QTest::addColumn<FillMode>("mode");
    QTest::newRow("manual click") << FillMode::ManualClick;
    QTest::newRow("no fill") << FillMode::NoFill;
}

void tst_Playback::fillModes()
{
    QFETCH(FillMode, mode);
    placeRecord(*harness, QStringLiteral("login.xml"),
                formRecord(QStringLiteral("Login"), url("/login"), url("/check"), kLoginPostData));
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    harness->menuItem(mode == FillMode::ManualClick ? QStringLiteral("manualClickAction") : QStringLiteral("noFillAction"))
        ->trigger();
    harness->messages.script({MessageSeam::Answer::Ok});
    harness->go(url("/login"));
    QVERIFY(harness->waitForDocument(url("/login")));

    if (mode == FillMode::ManualClick) {
        QTRY_COMPARE_WITH_TIMEOUT(fieldValue("user"), "ann", 20000);
        QCOMPARE(fieldValue("pass"), "s cret");
        QCOMPARE(harness->messages.texts(), QStringList{kFillQuestion});
    } else {
        QVERIFY(harness->messages.asked().isEmpty());
    }
    // The fill's edits, a click among them, are made in one call before any later script runs.
    if (mode == FillMode::NoFill)
        QCOMPARE(fieldValue("user"), "");
    QCOMPARE(runInPage(browser, QStringLiteral("window.submitted === true")).toBool(), false);
    QVERIFY(server->requestsTo("/check").isEmpty());
}

void tst_Playback::promptCancelOffersTheNextRecord()
{
    placeRecord(*harness, QStringLiteral("a.xml"),
                formRecord(QStringLiteral("First"), url("/login"), url("/check"), QStringLiteral("user=first&pass=1")));
    placeRecord(*harness, QStringLiteral("b.xml"),
                formRecord(QStringLiteral("Second"), url("/login"), url("/check"), QStringLiteral("user=second&pass=2")));
    harness->messages.script({MessageSeam::Answer::Cancel, MessageSeam::Answer::Ok});
    harness->start(url("/login"));
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/check").size(), 1, 20000);
    QCOMPARE(server->requestsTo("/check").first().body, "user=second&pass=2&go=Log+in");
    QCOMPARE(harness->messages.asked().size(), 2);
    QCOMPARE(harness->messages.asked()[0].title, "Session=First");
    QCOMPARE(harness->messages.asked()[1].title, "Session=Second");
}

void tst_Playback::sameAddressTwiceFillsOnce()
{
    placeRecord(*harness, QStringLiteral("login.xml"),
                formRecord(QStringLiteral("Login"), url("/login"), url("/check"), kLoginPostData));
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    harness->menuItem(QStringLiteral("manualClickAction"))->trigger();  // stays on the page
    harness->messages.script({MessageSeam::Answer::Ok, MessageSeam::Answer::Ok});

    harness->go(url("/login"));
    QVERIFY(harness->waitForDocument(url("/login")));
    QCOMPARE(harness->messages.asked().size(), 1);

    browser.webView().navigate(url("/login"));  // the same address again, not through Go
    QVERIFY(harness->waitForDocument(url("/login")));
    QCOMPARE(harness->messages.asked().size(), 1);

    harness->go(url("/login"));
    QVERIFY(harness->waitForDocument(url("/login")));
    QCOMPARE(harness->messages.asked().size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(fieldValue("user"), "ann", 20000);
}

void tst_Playback::goTo_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("question");
    QTest::addColumn<MessageSeam::Answer>("answer");

    const QString toForm = QStringLiteral("Do you want to go to this form?");
    const QString toAddress = QStringLiteral("Do you want to go to this address?");
    QTest::newRow("form, yes") << QStringLiteral("Form") << toForm << MessageSeam::Answer::Yes;
    QTest::newRow("form, no") << QStringLiteral("Form") << toForm << MessageSeam::Answer::No;
    QTest::newRow("bookmark, yes") << QStringLiteral("Bookmark") << toAddress << MessageSeam::Answer::Yes;
    QTest::newRow("bookmark, no") << QStringLiteral("Bookmark") << toAddress << MessageSeam::Answer::No;
}

void tst_Playback::goTo()
{
    QFETCH(QString, type);
    QFETCH(QString, question);
    QFETCH(MessageSeam::Answer, answer);
    RecordSession record = formRecord(QStringLiteral("Login"), url("/login"), url("/check"), kLoginPostData);
    record.type = RecordType::fromName(type);
    placeRecord(*harness, QStringLiteral("login.xml"), record);
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    QVERIFY(harness->waitForDocument(QStringLiteral("about:blank")));
    QVERIFY(showRecordPanel(*harness));
    browser.recordPanel().permanentList().selectRow(0);
    harness->messages.script({answer});
    QVERIFY(clickRecordButton(*harness, QStringLiteral("goToButton")));

    QCOMPARE(harness->messages.asked().value(0).text, question);
    QCOMPARE(harness->messages.asked().value(0).title, "Address: " + url("/login"));
    QCOMPARE(harness->messages.asked().value(0).buttons, MessageSeam::Buttons::YesNo);
    if (answer == MessageSeam::Answer::Yes) {
        QVERIFY(harness->waitForDocument(url("/login")));
        QCOMPARE(harness->addressBox()->text(), url("/login"));
    } else {
        // Go would have forgotten the last filled address at once.
        QCOMPARE(browser.player().lastCompletedUrl(), "about:blank");
        QCOMPARE(harness->addressBox()->text(), "about:blank");
        QVERIFY(server->requestsTo("/login").isEmpty());
    }
}

// A record of a form in a frameset's frame plays back whether it names the frameset, as recording
// makes it, or the frame's own page, as records made before did; Go to opens the frameset.
void tst_Playback::framesetRecord_data()
{
    QTest::addColumn<QByteArray>("recordUrl");
    QTest::addColumn<bool>("byGoTo");

    QTest::newRow("the frameset's address, Go to") << QByteArray("/frames") << true;
    QTest::newRow("the frameset's address, the frameset opened") << QByteArray("/frames") << false;
    QTest::newRow("the frame's own address, the frameset opened") << QByteArray("/login") << false;
}

void tst_Playback::framesetRecord()
{
    QFETCH(QByteArray, recordUrl);
    QFETCH(bool, byGoTo);
    server->page("/frames", R"(<html><frameset cols="30%,70%"><frame name="menu" src="/menu">
<frame name="main" src="/login"></frameset></html>)");
    server->page("/menu", "<html><body>menu</body></html>");
    RecordSession record = formRecord(QStringLiteral("Login"), url(recordUrl), url("/check"), kLoginPostData);
    record.frame = QStringLiteral("main");
    placeRecord(*harness, QStringLiteral("login.xml"), record);
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    QVERIFY(harness->waitForDocument(QStringLiteral("about:blank")));
    if (byGoTo) {
        QVERIFY(showRecordPanel(*harness));
        browser.recordPanel().permanentList().selectRow(0);
        harness->messages.script({MessageSeam::Answer::Yes, MessageSeam::Answer::Ok});
        QVERIFY(clickRecordButton(*harness, QStringLiteral("goToButton")));
    } else {
        harness->messages.script({MessageSeam::Answer::Ok});
        harness->go(url("/frames"));
    }

    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/check").size(), 1, 20000);
    QCOMPARE(server->requestsTo("/check").first().body, kLoginSent);
    QCOMPARE(harness->messages.texts().count(kFillQuestion), 1);
    // The answer came in the frame: the window still shows the frameset.
    QVERIFY(harness->waitForDocument(url("/check")));
    QCOMPARE(browser.webView().url(), server->url(QStringLiteral("/frames")));
}

void tst_Playback::recordThatNoLongerFits_data()
{
    QTest::addColumn<QString>("postData");
    QTest::addColumn<QStringList>("types");  // what the record says its fields came from; none for an old record
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<bool>("autoClick");
    QTest::addColumn<QString>("says");     // panel 1 once filled; empty: sent
    QTest::addColumn<QByteArray>("sent");  // the body the server receives

    const QString signIn = QStringLiteral("user=ann&pw=s3cret&remember=yes&go=Sign+in");
    const QStringList described{"text", "password", "checkbox", "submit"};
    const QString lostPw = QStringLiteral("Not sent: this page no longer has the recorded field pw.");
    for (bool prompt : {true, false}) {
        for (bool autoClick : {true, false}) {
            const char *mode = autoClick ? "auto click" : "manual click";
            QTest::addRow("password box renamed, prompt %s, %s", prompt ? "on" : "off", mode)
                << signIn << described << prompt << autoClick << lostPw << QByteArray();
            QTest::addRow("password box renamed, a record without kinds, prompt %s, %s", prompt ? "on" : "off", mode)
                << signIn << QStringList() << prompt << autoClick << lostPw << QByteArray();
        }
    }
    QTest::newRow("two fields lost") << QStringLiteral("user=ann&pw=s3cret&pin=1234&go=Sign+in")
                                     << QStringList{"text", "password", "password", "submit"} << true << true
                                     << QStringLiteral("Not sent: this page no longer has the recorded fields pw, pin.")
                                     << QByteArray();
    // Sites rotate the names of their hidden fields; the value typed is what counts.
    QTest::newRow("a hidden field lost") << QStringLiteral("user=ann&passwd=s3cret&csrf=abc&go=Sign+in")
                                         << QStringList{"text", "password", "hidden", "submit"} << true << true << QString()
                                         << QByteArray("user=ann&passwd=s3cret&token=t1&go=Sign+in");
    QTest::newRow("a record without kinds, an empty field lost")
        << QStringLiteral("user=ann&passwd=s3cret&nick=&go=Sign+in") << QStringList() << true << true << QString()
        << QByteArray("user=ann&passwd=s3cret&token=t1&go=Sign+in");
}

void tst_Playback::recordThatNoLongerFits()
{
    QFETCH(QString, postData);
    QFETCH(QStringList, types);
    QFETCH(bool, prompt);
    QFETCH(bool, autoClick);
    QFETCH(QString, says);
    QFETCH(QByteArray, sent);
    server->page("/login", kRenamedPage);
    RecordSession record = formRecord(QStringLiteral("Sign-in"), url("/login"), url("/check"), postData);
    QList<FieldDescription> descriptions;
    for (const QString &type : std::as_const(types))
        descriptions.append(FieldDescription{fieldKindOf(type)});
    record.fields = encodeFieldDescriptions(descriptions);
    placeRecord(*harness, QStringLiteral("login.xml"), record);
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    QVERIFY(harness->waitForDocument(QStringLiteral("about:blank")));
    if (!prompt)
        harness->menuItem(QStringLiteral("promptAction"))->trigger();
    if (!autoClick)
        harness->menuItem(QStringLiteral("manualClickAction"))->trigger();
    harness->messages.script({MessageSeam::Answer::Ok});
    harness->go(url("/login"));
    QVERIFY(harness->waitForDocument(url("/login")));

    if (says.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/check").size(), 1, 20000);
        QCOMPARE(server->requestsTo("/check").first().body, sent);
        return;
    }
    // What still matches is filled; nothing is clicked, and the status bar names what was lost.
    QTRY_COMPARE_WITH_TIMEOUT(browser.statusText(), says, 20000);
    QCOMPARE(fieldValue("user"), "ann");
    QCOMPARE(fieldValue("passwd"), "");
    QCOMPARE(harness->messages.asked().size(), prompt ? 1 : 0);
    QCOMPARE(runInPage(browser, QStringLiteral("window.submitted === true")).toBool(), false);
    QVERIFY(server->requestsTo("/check").isEmpty());
}

QUILLSET_E2E_MAIN(tst_Playback)

#include "tst_e2e_playback.moc"
