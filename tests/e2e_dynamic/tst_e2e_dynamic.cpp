// SPDX-License-Identifier: MIT
// Pages that change after they load, with the real window and engine: frames of other sites
// inserted later, forms that scripts build, single-page applications, forms drawn again.
#include "BrowserHarness.h"
#include "E2eFixture.h"
#include "LocalHttpServer.h"
#include "PageSteps.h"
#include "session/Player.h"
#include "session/Recorder.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QPushButton>

namespace {

constexpr int kTimeout = 20000;
const QString kRecordQuestion = QStringLiteral("A temporary record is created, do you want to view/edit it now?");
const QString kFillQuestion = QStringLiteral("Do you want to auto fill-in this form");

// A login form that a script puts into the page `delay` ms after it loaded.
QByteArray lateLoginPage(int delay)
{
    return R"(<html><body><div id="app">loading</div><script>
setTimeout(() => { document.getElementById('app').innerHTML =
  '<form action="/session" method="post"><input name="user"><input type="password" name="pass">' +
  '<input type="submit" id="go" name="go" value="Sign in"></form>'; }, )"
           + QByteArray::number(delay) + R"();
</script></body></html>)";
}

}  // namespace

class tst_DynamicPages : public QObject, protected E2eFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void frameOfAnotherSiteInsertedLater();
    void formBuiltAfterLoad();
    void formThatNeverAppears();
    void navigationEndsTheWait();
    void singlePageApplication();
    void formDrawnAgainAfterTheFill();

private:
    QString url(const QByteArray &path) const { return server->url(QString::fromLatin1(path)).toString(); }
    BrowserWindow &startOn(const QByteArray &path);
    // A permanent record of the login, placed before start; Auto Click, prompt on.
    void placeLoginRecord(const QByteArray &page);
    int countOf(const QString &question) const { return int(harness->messages.texts().count(question)); }
};

void tst_DynamicPages::init()
{
    QVERIFY(startFixture());
    server->page("/session", "<html><body>welcome</body></html>");
}

void tst_DynamicPages::cleanup()
{
    stopFixture();
}

BrowserWindow &tst_DynamicPages::startOn(const QByteArray &path)
{
    BrowserWindow &browser = harness->start(url(path));
    if (!harness->waitForDocument(url(path)))
        qWarning("the page did not load");
    return browser;
}

void tst_DynamicPages::placeLoginRecord(const QByteArray &page)
{
    placeRecord(
        *harness, QStringLiteral("login.xml"),
        formRecord(QStringLiteral("Login"), url(page), url("/session"), QStringLiteral("user=ann&pass=p%2Bw&go=Sign+in")));
}

// An advertisement of another site comes after the page: its completion ends the animation and
// gives Bookmark back, as the page's own did.
void tst_DynamicPages::frameOfAnotherSiteInsertedLater()
{
    LocalHttpServer otherSite;
    QVERIFY(otherSite.start());
    otherSite.page("/ad", "<html><body>an advertisement</body></html>", 400);
    const QString ad = otherSite.url(QStringLiteral("/ad")).toString();
    server->page("/article", R"(<html><body><p>news</p><script>
setTimeout(() => { const f = document.createElement('iframe'); f.src = ')"
                                 + ad.toUtf8() + R"('; document.body.append(f); }, 300);
</script></body></html>)");
    BrowserWindow &browser = startOn("/article");
    QPushButton *bookmark = harness->button(QStringLiteral("bookmarkButton"));
    QVERIFY(bookmark->isEnabled());
    QVERIFY(BrowserHarness::waitUntil([&] { return browser.statusText().startsWith(QStringLiteral("Going to ") + ad); }));
    QVERIFY(!bookmark->isEnabled());
    QVERIFY(harness->waitForDocument(ad));
    QCOMPARE(browser.statusText(), QString());
    QVERIFY(bookmark->isEnabled());
    // The animation is stopped: no dots come any more.
    BrowserHarness::runEventsFor(1300);
    QCOMPARE(browser.statusText(), QString());
}

void tst_DynamicPages::formBuiltAfterLoad()
{
    server->page("/late", lateLoginPage(500));
    // Recording: the form joins the page form list when it appears.
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    harness->menuItem(QStringLiteral("autoRecordAction"))->trigger();
    harness->go(url("/late"));
    QVERIFY(harness->waitForDocument(url("/late")));
    QVERIFY(BrowserHarness::waitUntil([&] { return runInPage(browser, QStringLiteral("!!document.forms[0]")).toBool(); }));
    runInPage(browser, QStringLiteral("document.forms[0].user.value = 'ann'; document.forms[0].pass.value = 'p+w';"));
    QVERIFY(harness->clickElement(QStringLiteral("#go")));
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/session").size(), 1, kTimeout);
    const QByteArray sent = server->requestsTo("/session").first().body;
    QVERIFY(BrowserHarness::waitUntil([&] { return browser.recordPanel().temporaryList().count() == 1; }));
    const RecordSession recorded = browser.recordPanel().temporaryList().readRecordItem(0);
    QCOMPARE(recorded.url, url("/late"));
    QCOMPARE(recorded.action, url("/session"));
    QCOMPARE(recorded.postData, QString::fromLatin1(sent));

    // Playback: the question comes at completion, once; the form is filled and sent once it appears.
    harness->stop();
    placeLoginRecord("/late");
    harness->messages.clear();
    harness->messages.script({MessageSeam::Answer::Ok});
    startOn("/late");
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/session").size(), 2, kTimeout);
    QCOMPARE(server->requestsTo("/session").last().body, QByteArray("user=ann&pass=p%2Bw&go=Sign+in"));
    QCOMPARE(countOf(kFillQuestion), 1);
}

void tst_DynamicPages::formThatNeverAppears()
{
    server->page("/empty", "<html><body><div id=\"app\">nothing here</div></body></html>");
    placeLoginRecord("/empty");
    harness->messages.script({MessageSeam::Answer::Ok});
    BrowserWindow &browser = startOn("/empty");
    QCOMPARE(countOf(kFillQuestion), 1);
    QVERIFY(BrowserHarness::waitUntil([&] { return browser.player().isWaitingForForm(); }));
    QVERIFY(BrowserHarness::waitUntil([&] { return browser.statusText() == kFormNotFoundText; },
                                      FormWait::kDefaultTimeoutMs + 3000));
    QVERIFY(!browser.player().isWaitingForForm());
    QCOMPARE(server->requestsTo("/session").size(), 0);
}

void tst_DynamicPages::navigationEndsTheWait()
{
    server->page("/late", lateLoginPage(1500));
    server->page("/other", "<html><body>elsewhere</body></html>");
    placeLoginRecord("/late");
    harness->messages.script({MessageSeam::Answer::Ok});
    BrowserWindow &browser = startOn("/late");
    QVERIFY(BrowserHarness::waitUntil([&] { return browser.player().isWaitingForForm(); }));
    harness->go(url("/other"));
    QVERIFY(!browser.player().isWaitingForForm());
    QVERIFY(harness->waitForDocument(url("/other")));
    BrowserHarness::runEventsFor(FormWait::kDefaultTimeoutMs + 500);
    QCOMPARE(server->requestsTo("/session").size(), 0);
    QVERIFY(browser.statusText() != kFormNotFoundText);
}

// The application swaps its view with history.pushState and builds the login form of that view.
void tst_DynamicPages::singlePageApplication()
{
    const QByteArray app = R"(<html><body><nav><a id="signin" href="/app/login">Sign in</a></nav><main></main><script>
function render() {
  const main = document.querySelector('main');
  main.innerHTML = location.pathname === '/app/login'
    ? '<form action="/session" method="post"><input name="user"><input type="password" name="pass">' +
      '<input type="submit" id="go" name="go" value="Sign in"></form>'
    : '<p>home</p>';
}
document.getElementById('signin').addEventListener('click', (e) => {
  e.preventDefault(); history.pushState({}, '', '/app/login'); setTimeout(render, 100); });
setTimeout(render, 50);
</script></body></html>)";
    server->page("/app", app);
    server->page("/app/login", app);  // the server answers every view with the application
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    harness->menuItem(QStringLiteral("autoRecordAction"))->trigger();
    harness->go(url("/app"));
    QVERIFY(harness->waitForDocument(url("/app")));
    QVERIFY(harness->clickElement(QStringLiteral("#signin")));
    QVERIFY(BrowserHarness::waitUntil([&] { return runInPage(browser, QStringLiteral("!!document.forms[0]")).toBool(); }));
    runInPage(browser, QStringLiteral("document.forms[0].user.value = 'ann'; document.forms[0].pass.value = 'p+w';"));
    QVERIFY(harness->clickElement(QStringLiteral("#go")));
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/session").size(), 1, kTimeout);
    QVERIFY(BrowserHarness::waitUntil([&] { return browser.recordPanel().temporaryList().count() == 1; }));
    const RecordSession recorded = browser.recordPanel().temporaryList().readRecordItem(0);
    QCOMPARE(recorded.url, url("/app/login"));  // the view the form belongs to

    harness->stop();
    placeRecord(*harness, QStringLiteral("login.xml"), recorded);
    harness->messages.clear();
    harness->messages.script({MessageSeam::Answer::Ok});
    startOn("/app/login");
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/session").size(), 2, kTimeout);
    QCOMPARE(server->requestsTo("/session").last().body, server->requestsTo("/session").first().body);
}

// A framework draws its form again right after the fill, over the values: the new form is filled.
void tst_DynamicPages::formDrawnAgainAfterTheFill()
{
    server->page("/redraw", R"(<html><body><div id="app"></div><script>
const form = '<form action="/session" method="post"><input name="user"><input type="password" name="pass">' +
  '<input type="submit" id="go" name="go" value="Sign in"></form>';
const app = document.getElementById('app');
app.innerHTML = form;
let redrawn = false;
document.addEventListener('change', () => { if (!redrawn) { redrawn = true; Promise.resolve().then(() => { app.innerHTML = form; }); } });
</script></body></html>)");
    placeLoginRecord("/redraw");
    harness->messages.script({MessageSeam::Answer::Ok});
    startOn("/redraw");
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/session").size(), 1, kTimeout);
    QCOMPARE(server->requestsTo("/session").first().body, QByteArray("user=ann&pass=p%2Bw&go=Sign+in"));
}

QUILLSET_E2E_MAIN(tst_DynamicPages)
#include "tst_e2e_dynamic.moc"
