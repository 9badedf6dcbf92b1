// SPDX-License-Identifier: MIT
// The page agent with the real engine, without the main window: what it reports of documents and
// submissions, and the edits it makes.
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "browser/WebView.h"

#include <algorithm>

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <optional>

namespace {

constexpr int kTimeout = 20000;

int elementNamed(const dom::Document &document, const QString &name)
{
    for (int i = 0; i < document.elements.size(); ++i)
        if (document.elements[i].name == name)
            return i;
    return -1;
}

}  // namespace

class tst_PageAgent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void documentsAndFramesComplete();
    void recordingListsForms();
    void wholeCompletionWhenAsked();
    void optionsSetAsANavigationStarts_data();
    void optionsSetAsANavigationStarts();
    void agentTextTheSameWhateverIsAsked();
    void pagesWithoutAgentComplete_data();
    void pagesWithoutAgentComplete();
    void agentOnlyWhereWanted_data();
    void agentOnlyWhereWanted();
    void recordingStartedOnALoadedPage();
    void frameLoadedAgainCompletesAlone();
    void submissions_data();
    void submissions();
    void editsAreTypedIntoThePage();
    void editOfAGoneElementFails();
    void todaysFormShapes();
    void controlsDescribed_data();
    void controlsDescribed();
    void frameOfAnotherSiteInsertedLater();
    void formsAppearingWhileRecording();
    void watchedDocumentTellsOfChanges();
    void messageOfUnknownKindDropped();
    void clickWaitsForThePage_data();
    void clickWaitsForThePage();
    void pageScriptsCannotSeeTheAgent();

private:
    // Loads the page and returns the top document's window once it completed.
    dom::Window load(const QByteArray &path);
    // Reads the window at the frame path whole.
    dom::Window read(const QList<int> &framePath);
    QString runInPage(const QString &script);

    LocalHttpServer *server = nullptr;
    QWebEngineProfile *profile = nullptr;
    WebView *view = nullptr;
    bool mayPlay = true;
    QList<dom::Window> completed;
    QList<NavigationEvent> navigations;
};

void tst_PageAgent::initTestCase()
{
    profile = new QWebEngineProfile;  // off the record: nothing is kept
}

void tst_PageAgent::cleanupTestCase()
{
    delete profile;
}

void tst_PageAgent::init()
{
    server = new LocalHttpServer;
    QVERIFY(server->start());
    view = new WebView(profile);
    // As in a window with a record of this site: its documents get the agent.
    mayPlay = true;
    view->agent().setPlaybackCheck([this](const QString &) { return mayPlay; });
    view->resize(800, 600);
    view->show();
    completed.clear();
    navigations.clear();
    connect(view, &WebView::documentCompleted, this,
            [this](const dom::Window &window, const QString &) { completed.append(window); });
    connect(view, &WebView::navigationStarting, this,
            [this](const NavigationEvent &navigation) { navigations.append(navigation); });
}

void tst_PageAgent::cleanup()
{
    delete view;
    delete server;
}

dom::Window tst_PageAgent::load(const QByteArray &path)
{
    const QString url = server->url(QString::fromLatin1(path)).toString();
    completed.clear();
    view->navigate(url);
    auto done = [&] { return !completed.isEmpty() && completed.last().framePath.isEmpty() && completed.last().url == url; };
    if (!BrowserHarness::waitUntil(done, kTimeout))
        return {};
    return completed.last();
}

dom::Window tst_PageAgent::read(const QList<int> &framePath)
{
    std::optional<dom::Window> window;
    view->agent().readWindow(framePath, [&](const dom::Window &read) { window = read; });
    if (!BrowserHarness::waitUntil([&] { return window.has_value(); }, kTimeout))
        return {};
    return *window;
}

QString tst_PageAgent::runInPage(const QString &script)
{
    QString result;
    bool finished = false;
    view->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value.toString();
        finished = true;
    });
    BrowserHarness::waitUntil([&] { return finished; }, kTimeout);
    return result;
}

void tst_PageAgent::documentsAndFramesComplete()
{
    const QByteArray otherSite = "http://localhost:" + QByteArray::number(server->port()) + "/inner";
    server->page("/top", R"(<html><body>
<form id="login" data-action="/decoy" action="/login.asp" method="post"><input name="user" value="ann">
<select name="size"><option value="1">One</option><option value="2" selected>Two</option></select>
<input type="image" name="go" src="/go.png"></form>
<form id="shadowed" action="/a"><input name="action" value="x"></form>
<iframe src="/inner"></iframe><iframe src=")"
                             + otherSite + R"("></iframe></body></html>)");
    server->page("/inner", R"(<html><body><form action="find"><input type="image" src="/go.png">
<select name="kind"><option selected>Big</option></select></form></body></html>)");

    QVERIFY(load("/top").document);
    // Every frame completes before the top, the other site's too; nothing of them is read yet.
    QCOMPARE(completed.size(), 3);
    QCOMPARE(completed[0].framePath, QList<int>{0});
    QCOMPARE(completed[0].url, server->url("/inner").toString());
    QCOMPARE(completed[1].framePath, QList<int>{1});
    QCOMPARE(completed[1].url, QString::fromLatin1(otherSite));
    QVERIFY(!completed[1].document);
    QCOMPARE(completed[2].framePath, QList<int>());
    QVERIFY(completed[2].document->elements.isEmpty());

    const dom::Window top = read({});
    QVERIFY(top.document);
    const dom::Document &document = *top.document;
    QCOMPARE(document.frames.size(), 2);
    QVERIFY(document.frames[0].document);
    const dom::Document &inner = *document.frames[0].document;
    QCOMPARE(inner.forms[0].action, server->url("/find").toString());
    QCOMPARE(inner.elements[inner.forms[0].elements[0]].options.value(0).text, "Big");
    QCOMPARE(inner.elements[inner.inputs[0]].src, server->url("/go.png").toString());
    QVERIFY(!document.frames[1].document);

    QCOMPARE(document.forms.size(), 2);
    QCOMPARE(document.forms[0].action, server->url("/login.asp").toString());
    QCOMPARE(document.forms[0].actionAttribute, "/login.asp");
    QCOMPARE(document.forms[0].id, "login");
    QCOMPARE(document.forms[1].action, "[object]");
    QCOMPARE(document.forms[1].actionAttribute, "/a");
    // An image button is no member of its form's elements, but one of the document's inputs.
    QCOMPARE(document.forms[0].elements.size(), 2);
    const dom::Element &size = document.elements[document.forms[0].elements[1]];
    QCOMPARE(size.type, "select-one");
    QCOMPARE(size.options.size(), 2);
    QCOMPARE(size.options[1].text, "Two");
    QCOMPARE(size.options[1].value, "2");
    QVERIFY(size.options[1].selected);
    QCOMPARE(document.inputs.size(), 3);
    const dom::Element &go = document.elements[document.inputs[1]];
    QCOMPARE(go.type, "image");
    QCOMPARE(go.src, server->url("/go.png").toString());
}

// While recording, completed documents come with their forms, a frame's included.
void tst_PageAgent::recordingListsForms()
{
    server->page("/top", R"(<html><body><form action="/a.asp"></form><form></form>
<iframe src="/inner"></iframe></body></html>)");
    server->page("/inner", R"(<html><body><form action="find"></form></body></html>)");
    view->agent().setRecording(true);
    QVERIFY(load("/top").document);
    QCOMPARE(completed.size(), 2);
    QCOMPARE(completed[0].document->forms.size(), 1);
    QCOMPARE(completed[0].document->forms[0].actionAttribute, "find");
    const dom::Document &top = *completed[1].document;
    QCOMPARE(top.forms.size(), 2);
    QCOMPARE(top.forms[0].actionAttribute, "/a.asp");
    QCOMPARE(top.forms[1].actionAttribute, "");
    // A form without an action goes to its own page.
    QCOMPARE(top.forms[1].targets.value(0).url, server->url("/top").toString());
}

// When a record waits for the page, its completion brings it whole, frames one level deep.
void tst_PageAgent::wholeCompletionWhenAsked()
{
    server->page("/top", R"(<html><body><form action="/a.asp"><input name="user" value="ann"></form>
<iframe src="/inner"></iframe></body></html>)");
    server->page("/inner", R"(<html><body><form action="find"><input name="q"></form></body></html>)");
    QVERIFY(!load("/top").document->whole);
    view->agent().setWholeCompletion(true);
    const dom::Window top = load("/top");
    QVERIFY(top.document->whole);
    QCOMPARE(top.document->elements.value(top.document->forms.value(0).elements.value(0)).value, "ann");
    QVERIFY(top.document->frames.value(0).document->whole);
    QCOMPARE(completed.size(), 2);  // the frame's completion too, whole
    QCOMPARE(completed[0].document->forms.value(0).actionAttribute, "find");
}

// Playback and recording change what the agent reports while a navigation starts (its request
// is being decided): the document that navigation brings is reported as they asked.
void tst_PageAgent::optionsSetAsANavigationStarts_data()
{
    QTest::addColumn<bool>("whole");
    QTest::newRow("a record waits for the page") << true;
    QTest::newRow("recording") << false;
}

void tst_PageAgent::optionsSetAsANavigationStarts()
{
    QFETCH(bool, whole);
    server->page("/form", R"(<html><body><form action="/a.asp"><input name="user" value="ann"></form></body></html>)");
    const dom::Window before = load("/form");
    QVERIFY(before.document && before.document->forms.isEmpty());
    connect(view, &WebView::navigationStarting, this, [this, whole](const NavigationEvent &navigation) {
        if (!navigation.isMainFrame)
            return;
        if (whole)
            view->agent().setWholeCompletion(true);
        else
            view->agent().setRecording(true);
    });
    const dom::Window top = load("/form");
    QVERIFY(top.document);
    if (whole)
        QVERIFY(top.document->whole);
    else
        QCOMPARE(top.document->forms.value(0).actionAttribute, "/a.asp");
}

// What the program asks of the agent changes from page to page; the agent's own text does not,
// so the engine compiles it once for them all.
void tst_PageAgent::agentTextTheSameWhateverIsAsked()
{
    server->page("/form", R"(<html><body><form action="/a.asp"><input name="user" value="ann"></form></body></html>)");
    const auto agentText = [this] {
        const QList<QWebEngineScript> agents = view->page()->scripts().find(QStringLiteral("quillset-page-agent"));
        return agents.size() == 1 ? agents.first().sourceCode() : QString();
    };
    QVERIFY(load("/form").document);
    const QString plain = agentText();
    QVERIFY(!plain.isEmpty());
    view->agent().setRecording(true);
    QVERIFY(load("/form").document->forms.size() == 1);
    QCOMPARE(agentText(), plain);
    view->agent().setWholeCompletion(true);
    QVERIFY(load("/form").document->whole);
    QCOMPARE(agentText(), plain);
}

void tst_PageAgent::pagesWithoutAgentComplete_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("start page") << QStringLiteral("about:blank");
    QTest::newRow("failed load") << QStringLiteral("http://127.0.0.1:1/");
}

void tst_PageAgent::pagesWithoutAgentComplete()
{
    QFETCH(QString, url);
    view->navigate(url);
    QTRY_VERIFY_WITH_TIMEOUT(!completed.isEmpty(), kTimeout);
    QCOMPARE(completed.last().url, url);
}

// A document that is neither recorded nor may be played completes unread; the agent comes with
// the first document that is, however late the program wants it.
void tst_PageAgent::agentOnlyWhereWanted_data()
{
    QTest::addColumn<QString>("wantedAt");
    QTest::newRow("as the navigation starts") << QStringLiteral("start");
    QTest::newRow("at a redirect") << QStringLiteral("redirect");
    QTest::newRow("once the page has loaded") << QStringLiteral("load");
    QTest::newRow("for a frame of the page") << QStringLiteral("frame");
}

void tst_PageAgent::agentOnlyWhereWanted()
{
    QFETCH(QString, wantedAt);
    server->page("/form", R"(<html><body><form action="/a.asp"><input name="user" value="ann"></form></body></html>)");
    server->page("/framing", R"(<html><body><p>around</p><iframe src="/form"></iframe></body></html>)");
    server->handle("/old", [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response;
        response.status = 302;
        response.headers.append(std::pair<QByteArray, QByteArray>("Location", "/form"));
        return response;
    });
    mayPlay = false;
    const dom::Window before = load("/form");
    QCOMPARE(before.url, server->url("/form").toString());
    QVERIFY(!before.document);
    QCOMPARE(runInPage(QStringLiteral("typeof __quillsetAgent")), "undefined");

    const QString form = server->url("/form").toString();
    QMetaObject::Connection wanting;
    if (wantedAt == u"load")
        wanting = connect(view->page(), &QWebEnginePage::loadFinished, this, [this] { mayPlay = true; });
    else
        view->agent().setPlaybackCheck([form](const QString &url) { return url == form; });
    completed.clear();
    const QString top = wantedAt == u"redirect" ? server->url("/old").toString()
                        : wantedAt == u"frame"  ? server->url("/framing").toString()
                                                : form;
    view->navigate(top);
    const QList<int> framePath = wantedAt == u"frame" ? QList<int>{0} : QList<int>{};
    const auto formCompleted = [&] {
        return std::any_of(completed.cbegin(), completed.cend(),
                           [&](const dom::Window &window) { return window.url == form && window.framePath == framePath; });
    };
    QTRY_VERIFY_WITH_TIMEOUT(formCompleted(), kTimeout);
    disconnect(wanting);
    // A frame's completion names it; the agent reads its document when asked.
    if (framePath.isEmpty())
        QVERIFY(completed.last().document);
    const dom::Window read = this->read(framePath);
    QCOMPARE(read.document->elements.value(read.document->forms.value(0).elements.value(0)).value, "ann");
}

// Auto Record switched on over a page that came without the agent: its forms are listed and
// its submission is recorded all the same.
void tst_PageAgent::recordingStartedOnALoadedPage()
{
    server->page("/form", R"(<html><body><form action="/to" method="post"><input name="user"></form></body></html>)");
    server->page("/to", "<html><body>thanks</body></html>");
    mayPlay = false;
    QVERIFY(!load("/form").document);
    dom::Window listed;
    connect(view, &WebView::documentListed, this, [&](const dom::Window &window) { listed = window; });
    view->agent().setRecording(true);
    QTRY_VERIFY_WITH_TIMEOUT(listed.document, kTimeout);
    QCOMPARE(listed.url, server->url("/form").toString());
    QCOMPARE(listed.document->forms.size(), 1);
    QCOMPARE(listed.document->forms[0].actionAttribute, "/to");
    navigations.clear();
    QByteArray sent;
    connect(view, &WebView::submissionRead, this,
            [&](int, const QByteArray &postData, const dom::Window &) { sent = postData; });
    runInPage(QStringLiteral("document.forms[0].elements[0].value = 'typed'; document.forms[0].requestSubmit();"));
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/to").size(), 1, kTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!navigations.isEmpty(), kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(navigations.first().postData.isEmpty() ? sent : navigations.first().postData,
                              QByteArray("user=typed"), kTimeout);
}

void tst_PageAgent::frameLoadedAgainCompletesAlone()
{
    server->page("/top", R"(<html><body><form action="/result" target="inner"><input name="q" value="a"></form>
<iframe name="inner" src="/blank"></iframe></body></html>)");
    server->page("/blank", "<html><body></body></html>");
    server->page("/result", R"(<html><body><form action="/more"></form></body></html>)");
    view->agent().setRecording(true);
    QVERIFY(load("/top").document);
    completed.clear();
    navigations.clear();
    runInPage(QStringLiteral("document.forms[0].submit()"));
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, kTimeout);
    QTest::qWait(200);  // and nothing for the top document
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed[0].framePath, QList<int>{0});
    QCOMPARE(completed[0].url, server->url("/result?q=a").toString());
    QCOMPARE(completed[0].document->forms.size(), 1);
    QCOMPARE(navigations.size(), 1);
    QVERIFY(!navigations[0].isMainFrame);
    QCOMPARE(navigations[0].targetFrameName, "inner");
}

void tst_PageAgent::submissions_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QString>("submit");
    QTest::addColumn<QByteArray>("sent");  // URL-encoded: the body of a POST, the query of a GET
    QTest::addColumn<bool>("isPost");

    const QString clickGo = QStringLiteral("document.getElementById('go').click()");
    QTest::newRow("post with its button") << QByteArray(R"(<form action="/to" method="post"><input name="a">
<input name="b" value="1+1 &amp; 2"><input type="submit" id="go" name="go" value="Go"></form>)")
                                          << clickGo << QByteArray("a=typed&b=1%2B1+%26+2&go=Go") << true;
    QTest::newRow("get") << QByteArray(R"(<form action="/to?old=1"><input name="a"><input type="submit" id="go"></form>)")
                         << clickGo << QByteArray("a=typed") << false;
    QTest::newRow("multipart posted by script")
        << QByteArray(R"(<form action="/to" method="post" enctype="multipart/form-data">
<input name="a"></form>)")
        << QStringLiteral("document.forms[0].submit()") << QByteArray("a=typed") << true;
    // The page builds its own FormData and makes up a formdata event: neither is the submission.
    QTest::newRow("page's own form data") << QByteArray(R"(<form action="/to" method="post"><input name="a">
<input type="submit" id="go" name="go" value="Go"></form><script>
document.forms[0].addEventListener('submit', (e) => {
  new FormData(e.target);
  const fake = new FormData(); fake.append('a', 'forged');
  e.target.dispatchEvent(new FormDataEvent('formdata', {formData: fake}));
});</script>)") << clickGo << QByteArray("a=typed&go=Go")
                                          << true;
    // A framework cancels the button's submission and, its own checks done, sends the form itself.
    QTest::newRow("cancelled, then sent by the page's form.submit()") << QByteArray(R"(<form action="/to" method="post">
<input name="a"><input type="submit" id="go" name="go" value="Go"></form><script>
document.addEventListener('submit', (e) => { e.preventDefault(); e.target.submit(); });</script>)")
                                                                      << clickGo << QByteArray("a=typed") << true;
}

void tst_PageAgent::submissions()
{
    QFETCH(QByteArray, form);
    QFETCH(QString, submit);
    QFETCH(QByteArray, sent);
    QFETCH(bool, isPost);
    server->page("/form", "<html><body>" + form + "</body></html>");
    server->page("/to", "<html><body>thanks</body></html>");
    view->agent().setRecording(true);
    QVERIFY(load("/form").document);
    navigations.clear();
    QHash<int, std::pair<QByteArray, dom::Window>> submitted;
    connect(view, &WebView::submissionRead, this, [&](int id, const QByteArray &postData, const dom::Window &window) {
        submitted.insert(id, {postData, window});
    });
    runInPage(QStringLiteral("document.forms[0].elements[0].value = 'typed';") + submit);
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/to").size(), 1, kTimeout);
    const LocalHttpServer::Request request = server->requestsTo("/to").first();
    if (!request.headers.value("content-type").startsWith("multipart/"))
        QCOMPARE(isPost ? request.body : request.query(), sent);

    QCOMPARE(navigations.size(), 1);
    const NavigationEvent &navigation = navigations[0];
    QVERIFY(navigation.submissionId > 0);
    // What was sent and the submitting document as it stood, read with the navigation or soon after.
    QTRY_VERIFY_WITH_TIMEOUT(navigation.window.document || submitted.contains(navigation.submissionId), kTimeout);
    const bool readBefore = navigation.window.document != nullptr;
    const dom::Window window = readBefore ? navigation.window : submitted.value(navigation.submissionId).second;
    QCOMPARE(navigation.isPost, isPost);
    if (isPost) {
        QCOMPARE(navigation.url, server->url("/to").toString());
        QCOMPARE(readBefore ? navigation.postData : submitted.value(navigation.submissionId).first, sent);
        QCOMPARE(navigation.headers, "Content-Type: application/x-www-form-urlencoded\r\n");
    } else {
        QCOMPARE(navigation.url, server->url("/to?" + QString::fromLatin1(sent)).toString());
        QVERIFY(navigation.postData.isEmpty());
        QVERIFY(navigation.headers.isEmpty());
    }
    QCOMPARE(window.url, server->url("/form").toString());
    QCOMPARE(window.document->elements[window.document->forms[0].elements[0]].value, "typed");
}

void tst_PageAgent::editsAreTypedIntoThePage()
{
    server->page("/form", R"(<html><body><form action="/to" method="post">
<input name="user"><input type="checkbox" name="keep" value="yes">
<select name="size"><option>S</option><option>M</option></select>
<input type="hidden" name="seen"><input type="submit" name="go" value="Go"></form><script>
const seen = document.forms[0].seen;
for (const type of ['input', 'change'])
  document.addEventListener(type, (e) => { seen.value += type[0] + e.target.name[0]; });
</script></body></html>)");
    server->page("/to", "<html><body>thanks</body></html>");
    QVERIFY(load("/form").document);
    const dom::Window window = read({});
    QVERIFY(window.document);
    const dom::Document &document = *window.document;
    dom::EditList edits;
    edits.append({{}, elementNamed(document, "user"), dom::Edit::Op::Value, QStringLiteral("ann b")});
    edits.append({{}, elementNamed(document, "keep"), dom::Edit::Op::Check});
    edits.append({{}, elementNamed(document, "size"), dom::Edit::Op::Select, {}, 1});
    edits.append({{}, elementNamed(document, "go"), dom::Edit::Op::Click});
    std::optional<PageAgentLink::EditResult> result;
    view->agent().applyEdits(edits, [&](PageAgentLink::EditResult outcome) { result = outcome; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), kTimeout);
    QCOMPARE(*result, PageAgentLink::EditResult::Done);
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/to").size(), 1, kTimeout);
    QCOMPARE(server->requestsTo("/to").first().body, "user=ann+b&keep=yes&size=M&seen=iucuikckiscs&go=Go");
}

void tst_PageAgent::editOfAGoneElementFails()
{
    server->page("/form", R"(<html><body><form><input name="a"><input name="b"></form></body></html>)");
    QVERIFY(load("/form").document);
    const dom::Window window = read({});
    QVERIFY(window.document);
    runInPage(QStringLiteral("document.forms[0].b.remove()"));
    dom::EditList edits;
    edits.append({{}, elementNamed(*window.document, "a"), dom::Edit::Op::Value, QStringLiteral("1")});
    edits.append({{}, elementNamed(*window.document, "b"), dom::Edit::Op::Value, QStringLiteral("2")});
    edits.append({{5}, 0, dom::Edit::Op::Value, QStringLiteral("3")});
    std::optional<PageAgentLink::EditResult> result;
    view->agent().applyEdits(edits, [&](PageAgentLink::EditResult outcome) { result = outcome; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), kTimeout);
    QCOMPARE(*result, PageAgentLink::EditResult::Gone);
    QCOMPARE(runInPage(QStringLiteral("document.forms[0].a.value")), "1");  // the edits before it stay made
}

// The shapes of today's forms as the walker gets them: kinds HTML 4 did not know read as text,
// the controls that carry values in order (the form's own, then those joined from outside), and
// where the engine sends the form, by itself and by a button with an action of its own.
void tst_PageAgent::controlsDescribed_data()
{
    QTest::addColumn<QByteArray>("html");        // the page's form; its control "x" is described
    QTest::addColumn<QStringList>("described");  // id, label, aria-label, placeholder, autocomplete

    QTest::newRow("label for, spaces folded")
        << QByteArray(R"(<label for="e">  E-mail
      address </label><input id="e" name="x">)")
        << QStringList{QStringLiteral("e"), QStringLiteral("E-mail address"), {}, {}, {}};
    QTest::newRow("two labels for one box")
        << QByteArray(R"(<label for="e">Email</label><input id="e" name="x"><label for="e">(work)</label>)")
        << QStringList{QStringLiteral("e"), QStringLiteral("Email (work)"), {}, {}, {}};
    QTest::newRow("a wrapping label, without its list's options")
        << QByteArray(R"(<label><b>Size</b> <select name="x"><option>Small</option></select> please</label>)")
        << QStringList{{}, QStringLiteral("Size please"), {}, {}, {}};
    QTest::newRow("aria-labelledby, two ids")
        << QByteArray(R"(<span id="a">Card</span><span id="b">number</span><input name="x" aria-labelledby="a b">)")
        << QStringList{{}, QStringLiteral("Card number"), {}, {}, {}};
    QTest::newRow("aria-label, placeholder, autocomplete token")
        << QByteArray(R"(<input name="x" aria-label=" Your   pin " placeholder="1234" autocomplete=" One-Time-Code">)")
        << QStringList{{}, {}, QStringLiteral("Your pin"), QStringLiteral("1234"), QStringLiteral("one-time-code")};
    QTest::newRow("a label longer than the bound")
        << (QByteArray(R"(<label for="e">)") + QByteArray(300, 'a') + R"(</label><input id="e" name="x">)")
        << QStringList{QStringLiteral("e"), QString(200, u'a'), {}, {}, {}};
    QTest::newRow("nothing to tell") << QByteArray(R"(<input name="x">)") << QStringList{{}, {}, {}, {}, {}};
}

// What the agent sends of a control, to find it again when the site renames it.
void tst_PageAgent::controlsDescribed()
{
    QFETCH(QByteArray, html);
    QFETCH(QStringList, described);
    server->page("/described", "<html><body><form action=\"/go\">" + html + "</form></body></html>");
    QVERIFY(load("/described").document);
    const dom::Window window = read({});
    QVERIFY(window.document);
    const int x = elementNamed(*window.document, QStringLiteral("x"));
    QVERIFY(x >= 0);
    const dom::Element &element = window.document->elements.at(x);
    QCOMPARE((QStringList{element.id, element.label, element.ariaLabel, element.placeholder, element.autocomplete}),
             described);
}

void tst_PageAgent::todaysFormShapes()
{
    server->page("/shapes", R"(<html><body>
<button form="login" name="outside" value="1">Elsewhere</button>
<form id="login" data-recaptcha-action="/decoy"><fieldset><legend>Sign in</legend>
<input type="email" name="user"><input type="password" name="pass"><input type="search" name="q">
<input type="number" name="n"><output name="o"></output><object name="obj"></object></fieldset>
<button type="submit" formaction="/other#top" name="b">Other</button></form>
<input type="tel" name="phone" form="login"></body></html>)");
    QVERIFY(load("/shapes").document);
    const dom::Window window = read({});
    QVERIFY(window.document);
    const dom::Document &document = *window.document;
    QCOMPARE(document.forms.size(), 1);
    const dom::Form &form = document.forms[0];
    QStringList names, kinds;
    for (int index : form.elements) {
        names << document.elements[index].name;
        kinds << document.elements[index].type;
    }
    QCOMPARE(names, (QStringList{"user", "pass", "q", "n", "b", "outside", "phone"}));
    QCOMPARE(kinds, (QStringList{"text", "password", "text", "text", "submit", "submit", "text"}));
    QCOMPARE(form.actionAttribute, "");
    QCOMPARE(form.targets.size(), 2);
    QCOMPARE(form.targets[0].url, server->url("/shapes").toString());
    QCOMPARE(form.targets[0].submitter, -1);
    QCOMPARE(form.targets[1].url, server->url("/other").toString());
    QCOMPARE(document.elements.value(form.targets[1].submitter).name, "b");
}

void tst_PageAgent::frameOfAnotherSiteInsertedLater()
{
    const QByteArray otherSite = "http://localhost:" + QByteArray::number(server->port()) + "/ad";
    server->page("/page", R"(<html><body><script>
setTimeout(() => { const f = document.createElement('iframe'); f.src = ')"
                              + otherSite + R"('; document.body.append(f); }, 300);
</script></body></html>)");
    server->page("/ad", "<html><body>an advertisement</body></html>");
    QVERIFY(load("/page").document);
    completed.clear();
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, kTimeout);
    QCOMPARE(completed[0].url, QString::fromLatin1(otherSite));
    QCOMPARE(completed[0].framePath, QList<int>{0});
    QVERIFY(!completed[0].document);
}

void tst_PageAgent::formsAppearingWhileRecording()
{
    server->page("/app", R"(<html><body><form action="/search"></form><script>
setTimeout(() => { history.pushState({}, '', '/app/login');
  document.body.insertAdjacentHTML('beforeend', '<div><form action="/session" method="post"><input name="user"></form></div>'); }, 200);
</script></body></html>)");
    QList<std::pair<QString, QList<dom::Form>>> appeared;
    connect(view, &WebView::formsAppeared, this, [&](const QString &url, const QList<dom::Form> &forms) {
        appeared.append({url, forms});
    });
    view->agent().setRecording(true);
    QVERIFY(load("/app").document);
    QTRY_COMPARE_WITH_TIMEOUT(appeared.size(), 1, kTimeout);
    QCOMPARE(appeared[0].first, server->url("/app/login").toString());
    QCOMPARE(appeared[0].second.size(), 1);  // the form listed at completion is not told again
    QCOMPARE(appeared[0].second[0].actionAttribute, "/session");
}

void tst_PageAgent::watchedDocumentTellsOfChanges()
{
    server->page("/page", "<html><body><p>waiting</p></body></html>");
    QVERIFY(load("/page").document);
    QList<QList<int>> changes;
    connect(view, &WebView::documentChanged, this, [&](const QList<int> &framePath) { changes.append(framePath); });
    view->agent().watchDocument({});
    // Once when the watch starts, for what changed since the document was read.
    QTRY_COMPARE_WITH_TIMEOUT(changes.size(), 1, kTimeout);
    runInPage(QStringLiteral("for (let i = 0; i < 5; ++i) document.body.append(document.createElement('p'))"));
    QTRY_COMPARE_WITH_TIMEOUT(changes.size(), 2, kTimeout);  // one report for a burst of changes
    QCOMPARE(changes[1], QList<int>());
    view->agent().stopWatching();
    runInPage(QStringLiteral("document.body.append(document.createElement('p'))"));
    BrowserHarness::runEventsFor(200);
    QCOMPARE(changes.size(), 2);
}

// A message of a kind the program does not know is logged and dropped; those after it still come.
void tst_PageAgent::messageOfUnknownKindDropped()
{
    server->page("/page", "<html><body><p>waiting</p></body></html>");
    QVERIFY(load("/page").document);
    QList<QList<int>> changes;
    connect(view, &WebView::documentChanged, this, [&](const QList<int> &framePath) { changes.append(framePath); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown kind.*madeUp")));
    view->page()->runJavaScript(QStringLiteral("qt.webChannelTransport.send(JSON.stringify({type: 6, object: "
                                               "'quillsetAgentHost', method: 'post', args: ['madeUp', {}], id: 0}))"),
                                QWebEngineScript::ApplicationWorld);
    view->agent().watchDocument({});
    QTRY_COMPARE_WITH_TIMEOUT(changes.size(), 1, kTimeout);
}

void tst_PageAgent::clickWaitsForThePage_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("requests");

    // A framework enables the button once its own state holds the value, after the events' task.
    QTest::newRow("button enabled after the input")
        << QByteArray("user.addEventListener('input', () => setTimeout(() => { go.disabled = !user.value; }));")
        << int(PageAgentLink::EditResult::Done) << 1;
    QTest::newRow("button stays disabled") << QByteArray("") << int(PageAgentLink::EditResult::Disabled) << 0;
    QTest::newRow("form drawn again after the input")
        << QByteArray("user.addEventListener('change', () => Promise.resolve().then(() => {"
                      " document.forms[0].replaceWith(document.forms[0].cloneNode(true)); }));")
        << int(PageAgentLink::EditResult::Replaced) << 0;
    // The page drew the written field again, the button it left: the click would send the new
    // field's value, not the one written.
    QTest::newRow("field drawn again after the input, its button kept")
        << QByteArray("user.addEventListener('change', () => Promise.resolve().then(() => {"
                      " user.replaceWith(user.cloneNode()); go.disabled = false; }));")
        << int(PageAgentLink::EditResult::Replaced) << 0;
}

void tst_PageAgent::clickWaitsForThePage()
{
    QFETCH(QByteArray, script);
    QFETCH(int, result);
    QFETCH(int, requests);
    server->page("/form", R"(<html><body><form action="/to" method="post"><input name="user">
<input type="submit" name="go" value="Go" disabled></form><script>
const user = document.forms[0].user, go = document.forms[0].go;
)" + script + "</script></body></html>");
    server->page("/to", "<html><body>thanks</body></html>");
    QVERIFY(load("/form").document);
    const dom::Window window = read({});
    QVERIFY(window.document);
    dom::EditList edits;
    edits.append({{}, elementNamed(*window.document, "user"), dom::Edit::Op::Value, QStringLiteral("ann")});
    edits.append({{}, elementNamed(*window.document, "go"), dom::Edit::Op::Click});
    std::optional<PageAgentLink::EditResult> outcome;
    view->agent().applyEdits(edits, [&](PageAgentLink::EditResult applied) { outcome = applied; });
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), kTimeout);
    QCOMPARE(int(*outcome), result);
    if (requests)
        QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/to").size(), requests, kTimeout);
    BrowserHarness::runEventsFor(100);
    QCOMPARE(server->requestsTo("/to").size(), requests);
}

void tst_PageAgent::pageScriptsCannotSeeTheAgent()
{
    server->page("/page", "<html><body></body></html>");
    QVERIFY(load("/page").document);
    QCOMPARE(runInPage(QStringLiteral("[typeof __quillsetAgent, typeof qt, typeof QWebChannel].join()")),
             "undefined,undefined,undefined");
}

QUILLSET_E2E_MAIN(tst_PageAgent)

#include "tst_page_agent.moc"
