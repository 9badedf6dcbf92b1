// SPDX-License-Identifier: MIT
// Recording with the real window and engine: a submitted form becomes a temporary record, is kept
// as a file and fills the page again after a restart.
#include "BrowserHarness.h"
#include "E2eFixture.h"
#include "LocalHttpServer.h"
#include "PageSteps.h"
#include "SentForm.h"
#include "records/FieldDescription.h"
#include "session/Recorder.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

namespace {

const QString kRecordQuestion = QStringLiteral("A temporary record is created, do you want to view/edit it now?");
const QString kPostHeader = QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n");
const QString kClickGo = QStringLiteral("document.getElementById('go').click()");

// Option values differ from their texts; a hidden field the user never sees.
const QByteArray kLoginPage = R"(<html><body><form action="/check" method="post">
<input name="user"><input type="password" name="pass">
<select name="size"><option value="s">Small</option><option value="m">Medium</option></select>
<input type="radio" name="pay" value="cash"><input type="radio" name="pay" value="card">
<input type="checkbox" name="agree" value="Yes">
<select name="colors" multiple><option value="r">Red</option><option value="g">Green</option><option value="b">Blue</option></select>
<input type="hidden" name="token" value="t1"><input type="submit" id="go" name="go" value="Log in">
</form><a id="link" href="/check">on</a></body></html>)";
const QString kFillLogin = QStringLiteral(R"(const f = document.forms[0];
f.user.value = 'ann b'; f.pass.value = 'p+a ss&1'; f.size.value = 'm'; f.pay[1].checked = true;
f.agree.checked = true; f.colors.options[0].selected = true; f.colors.options[2].selected = true;)");
const QByteArray kLoginSent = "user=ann+b&pass=p%2Ba+ss%261&size=m&pay=card&agree=Yes&colors=r&colors=b&token=t1&go=Log+in";

// The decoded value of a field of a URL-encoded body.
// The record as made, with the kinds of its fields' controls taken out of it.
RecordSession withoutDescriptions(RecordSession record, QList<FieldDescription::Kind> &kinds)
{
    for (const FieldDescription &description : decodeFieldDescriptions(record.fields))
        kinds.append(description.kind);
    record.fields.clear();
    return record;
}

// What each field of the login form came from, as its file keeps it: kinds, places, the list's option value.
const QString kLoginFields = QStringLiteral(
    "kind%3Dtext%26place%3D0&kind%3Dpassword%26place%3D0&kind%3Dlist%26option%3Dm%26place%3D0&kind%3Dradio%26place%3D1"
    "&kind%3Dcheckbox%26place%3D0&kind%3Dmultiple%26place%3D0&kind%3Dmultiple%26place%3D0&kind%3Dhidden%26place%3D0"
    "&kind%3Dbutton%26id%3Dgo%26place%3D0");

}  // namespace

class tst_Recording : public QObject, protected E2eFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordKeepAndPlayBack();
    void yesOpensTheRecordForEditing();
    void searchByQueryRecordedAndReplayed();
    void formInAFrameRecordsThePage_data();
    void formInAFrameRecordsThePage();
    void nothingRecorded_data();
    void nothingRecorded();

private:
    QString url(const QByteArray &path) const { return server->url(QString::fromLatin1(path)).toString(); }
    // Auto Record on, then Go to the page.
    BrowserWindow &startRecording(const QByteArray &path);
    bool waitForRecordQuestion() const;
};

void tst_Recording::init()
{
    QVERIFY(startFixture());
    server->page("/login", kLoginPage);
    server->page("/check", "<html><body>welcome</body></html>");
}

void tst_Recording::cleanup()
{
    stopFixture();
}

BrowserWindow &tst_Recording::startRecording(const QByteArray &path)
{
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    harness->menuItem(QStringLiteral("autoRecordAction"))->trigger();
    harness->go(url(path));
    if (!harness->waitForDocument(url(path)))
        qWarning("the page did not load");
    return browser;
}

bool tst_Recording::waitForRecordQuestion() const
{
    return BrowserHarness::waitUntil([this] { return harness->messages.texts().contains(kRecordQuestion); });
}

void tst_Recording::recordKeepAndPlayBack()
{
    BrowserWindow &browser = startRecording("/login");
    runInPage(browser, kFillLogin);
    QVERIFY(harness->clickElement(QStringLiteral("#go")));
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/check").size(), 1, 20000);
    QCOMPARE(server->requestsTo("/check").first().body, kLoginSent);

    QVERIFY(waitForRecordQuestion());
    const ScriptedMessages::Asked question = harness->messages.asked().last();
    QCOMPARE(question.title, "Quillset");
    QCOMPARE(question.buttons, MessageSeam::Buttons::YesNo);
    QCOMPARE(question.icon, MessageSeam::Icon::None);
    RecordList &temporary = browser.recordPanel().temporaryList();
    QCOMPARE(temporary.count(), 1);
    QCOMPARE(temporary.keyOfRow(0), "K1");
    // The single-choice list is kept by its option's text, as filling looks for it.
    const QString postData =
        QStringLiteral("user=ann+b&pass=p%2Ba+ss%261&size=Medium&pay=card&agree=Yes&colors=r&colors=b&token=t1&go=Log+in");
    const RecordSession expected{
        RecordType::Form, QStringLiteral("Session1"), url("/login"), url("/check"), postData, kPostHeader, QString()};
    QList<FieldDescription::Kind> kinds;
    QCOMPARE(withoutDescriptions(temporary.readRecordItem(0), kinds), expected);
    using Kind = FieldDescription::Kind;
    const QList<Kind> expectedKinds{Kind::Text,         Kind::Password,     Kind::List,   Kind::Radio, Kind::CheckBox,
                                    Kind::MultipleList, Kind::MultipleList, Kind::Hidden, Kind::Button};
    QCOMPARE(kinds, expectedKinds);

    QVERIFY(showRecordPanel(*harness));
    QVERIFY(clickRecordTab(*harness, 1));
    temporary.selectRow(0);
    QVERIFY(clickRecordButton(*harness, QStringLiteral("moveToPermanentButton")));
    QCOMPARE(temporary.count(), 0);
    QFile file(harness->sessionDir() + QStringLiteral("/127_0_0_1_%1_login.xml").arg(server->port()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("<?xml version=\"1.0\"?>\r\n<Quillset>\r\n    <Type>Form</Type>\r\n"
                            "    <Session>Session1</Session>\r\n    <Url>%1</Url>\r\n    <Action>%2</Action>\r\n"
                            "    <Postdata>%3</Postdata>\r\n"
                            "    <Header>Content-Type: application/x-www-form-urlencoded\r\n</Header>\r\n"
                            "    <Frame></Frame>\r\n    <Fields>%4</Fields>\r\n</Quillset>\r\n")
                 .arg(url("/login"), url("/check"), postData, kLoginFields));

    harness->messages.clear();
    harness->messages.script({MessageSeam::Answer::Ok});
    harness->restart(url("/login"));
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/check").size(), 2, 20000);
    QCOMPARE(server->requestsTo("/check").last().body, kLoginSent);
    QCOMPARE(sentValue(server->requestsTo("/check").last().body, "pass"), "p+a ss&1");  // the "+" the user typed
    QCOMPARE(harness->messages.asked().value(0).title, "Session=Session1");
}

void tst_Recording::yesOpensTheRecordForEditing()
{
    BrowserWindow &browser = startRecording("/login");
    harness->messages.script({MessageSeam::Answer::Yes});
    bool editorShown = false;
    bool loadedWhileOpen = false;
    int currentTab = -1;
    int selectedRow = -1;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        editorShown = true;
        currentTab = findNamed<QTabWidget>(browser, QStringLiteral("recordTabs"))->currentIndex();
        selectedRow = browser.recordPanel().temporaryList().selectedRow();
        loadedWhileOpen = harness->waitForDocument(url("/check"));
        dialog.reject();
    });
    runInPage(browser, kClickGo);
    QVERIFY(waitForRecordQuestion());
    QTRY_VERIFY_WITH_TIMEOUT(editorShown, 20000);
    QCOMPARE(currentTab, 1);
    QCOMPARE(selectedRow, 0);
    QVERIFY(loadedWhileOpen);
    QCOMPARE(browser.recordPanel().temporaryList().count(), 1);
}

void tst_Recording::searchByQueryRecordedAndReplayed()
{
    server->page("/searchpage", R"(<html><body><form action="/search"><input name="q">
<input type="submit" id="go" value="Find"></form></body></html>)");
    server->page("/search", "<html><body>results</body></html>");
    BrowserWindow &browser = startRecording("/searchpage");
    runInPage(browser, QStringLiteral("document.forms[0].q.value = 'blue cats';") + kClickGo);
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/search").size(), 1, 20000);
    QCOMPARE(server->requestsTo("/search").first().query(), "q=blue+cats");
    // Go comes once the answer has loaded: a load asked for while the engine is still taking the
    // form's answer can be lost to it on a busy machine.
    QVERIFY(harness->waitForDocument(url("/search?q=blue+cats")));
    QVERIFY(waitForRecordQuestion());
    const RecordSession expected{RecordType::Form, QStringLiteral("Session1"),    url("/searchpage"),
                                 url("/search"),   QStringLiteral("q=blue+cats"), QString(),
                                 QString()};
    RecordList &temporary = browser.recordPanel().temporaryList();
    QList<FieldDescription::Kind> kinds;
    QCOMPARE(withoutDescriptions(temporary.readRecordItem(0), kinds), expected);
    QCOMPARE(kinds, QList<FieldDescription::Kind>{FieldDescription::Kind::Text});

    QVERIFY(showRecordPanel(*harness));
    QVERIFY(clickRecordTab(*harness, 1));
    temporary.selectRow(0);
    QVERIFY(clickRecordButton(*harness, QStringLiteral("moveToPermanentButton")));
    harness->messages.script({MessageSeam::Answer::Ok});
    harness->go(url("/searchpage"));
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/search").size(), 2, 20000);
    QCOMPARE(server->requestsTo("/search").last().query(), "q=blue+cats");
    QCOMPARE(temporary.count(), 0);  // the playback's own submission is not recorded
}

// A frame's form is recorded with the address of the page around it (a frameset's too), and with
// the name of the frame its answer goes to, whether recording began before the page loaded or over
// it; a page's own form beside a frame stays recorded with the page's address.
void tst_Recording::formInAFrameRecordsThePage_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("form");  // the document that holds the form, in the page's script
    QTest::addColumn<bool>("recordingFirst");
    QTest::addColumn<QString>("frame");

    const QByteArray iframe = R"(<html><body><iframe name="pane" src="/paneform?target=pane"></iframe></body></html>)";
    const QByteArray frameset = R"(<html><frameset cols="30%,70%"><frame name="menu" src="/menu">
<frame name="main" src="/paneform"></frameset></html>)";
    const QByteArray ownForm = R"(<html><body><form action="/check" method="post"><input name="user">
<input type="submit" id="go" name="go" value="Go"></form><iframe name="pane" src="/menu"></iframe></body></html>)";
    const QString inFrame = QStringLiteral("document.querySelector('[name=pane], [name=main]').contentDocument");
    for (const bool first : {true, false}) {
        const char *when = first ? "recording on before the page" : "recording turned on over the page";
        QTest::addRow("iframe that the form names, %s", when) << iframe << inFrame << first << "pane";
        QTest::addRow("frameset, form naming no frame, %s", when) << frameset << inFrame << first << "main";
        QTest::addRow("page's own form beside a frame, %s", when) << ownForm << "document" << first << "";
    }
}

void tst_Recording::formInAFrameRecordsThePage()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, form);
    QFETCH(bool, recordingFirst);
    QFETCH(QString, frame);
    server->page("/framed", page);
    server->page("/menu", "<html><body>menu</body></html>");
    server->page("/paneform", R"(<html><body><form action="/check" method="post"><input name="user">
<input type="submit" id="go" name="go" value="Go"></form><script>
document.forms[0].target = new URLSearchParams(location.search).get('target') || '';</script></body></html>)");
    BrowserWindow *browser = nullptr;
    if (recordingFirst) {
        browser = &startRecording("/framed");
    } else {
        browser = &harness->start(QStringLiteral("about:blank"));
        QVERIFY(harness->goAndWait(server->url(QStringLiteral("/framed"))));
        harness->menuItem(QStringLiteral("autoRecordAction"))->trigger();
    }
    const PageFormList &pageForms = browser->recorder().pageForms();
    QTRY_VERIFY_WITH_TIMEOUT(pageForms.count() > 0, 20000);
    QCOMPARE(pageForms.entries().constFirst().action, "*frame*");
    QCOMPARE(pageForms.entries().constFirst().pageUrl, url("/framed"));
    runInPage(*browser,
              QStringLiteral("const d = %1; d.forms[0].user.value = 'ann'; d.getElementById('go').click();").arg(form));
    QVERIFY(waitForRecordQuestion());
    const RecordSession expected{RecordType::Form,
                                 QStringLiteral("Session1"),
                                 url("/framed"),
                                 url("/check"),
                                 QStringLiteral("user=ann&go=Go"),
                                 kPostHeader,
                                 frame};
    QList<FieldDescription::Kind> kinds;
    QCOMPARE(withoutDescriptions(browser->recordPanel().temporaryList().readRecordItem(0), kinds), expected);
    QCOMPARE(kinds, (QList<FieldDescription::Kind>{FieldDescription::Kind::Text, FieldDescription::Kind::Button}));
}

void tst_Recording::nothingRecorded_data()
{
    QTest::addColumn<bool>("autoRecord");
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<QString>("act");

    QTest::newRow("auto record off") << false << false << kClickGo;
    QTest::newRow("after a playback fill") << true << true << QString();
    QTest::newRow("plain link") << true << false << QStringLiteral("document.getElementById('link').click()");
    // The page reads the form for itself, cancels the submission and goes on by a plain navigation.
    QTest::newRow("page's own form data, submission cancelled")
        << true << false << QStringLiteral(R"(const f = document.forms[0];
f.addEventListener('submit', (e) => { e.preventDefault(); new FormData(f); location.href = '/check'; });
document.getElementById('go').click();)");
}

void tst_Recording::nothingRecorded()
{
    QFETCH(bool, autoRecord);
    QFETCH(bool, withRecord);
    QFETCH(QString, act);
    if (withRecord) {
        placeRecord(*harness, QStringLiteral("login.xml"),
                    formRecord(QStringLiteral("Login"), url("/login"), url("/check"), QStringLiteral("user=ann")));
        harness->messages.script({MessageSeam::Answer::Ok});
    }
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    if (autoRecord)
        harness->menuItem(QStringLiteral("autoRecordAction"))->trigger();
    harness->go(url("/login"));
    QVERIFY(harness->waitForDocument(url("/login")));
    if (!act.isEmpty())
        runInPage(browser, act);
    // A record's row is added as the navigation begins and its question asked right after, both
    // long before the next document completes.
    QVERIFY(harness->waitForDocument(url("/check")));
    QCOMPARE(browser.recordPanel().temporaryList().count(), 0);
    QVERIFY(!harness->messages.texts().contains(kRecordQuestion));
    QCOMPARE(server->requestsTo("/check").size(), 1);
}

QUILLSET_E2E_MAIN(tst_Recording)

#include "tst_e2e_recording.moc"
