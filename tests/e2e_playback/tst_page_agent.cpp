// The page agent with the real engine, without the main window: what it reports of documents and
// submissions, and the edits it makes.
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "shell/WebView.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWebEngineProfile>

namespace {

constexpr int kTimeout = 20000;

int elementNamed(const dom::Document &document, const QString &name)
{
    for (int i = 0; i < document.elements.size(); ++i)
        if (document.elements[i].name == name)
            return i;
    return -1;
}

} // namespace

class tst_PageAgent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void documentsAndFramesComplete();
    void pagesWithoutAgentComplete_data();
    void pagesWithoutAgentComplete();
    void frameLoadedAgainCompletesAlone();
    void submissions_data();
    void submissions();
    void editsAreTypedIntoThePage();
    void editOfAGoneElementFails();
    void pageScriptsCannotSeeTheAgent();

private:
    // Loads the page and returns the top document's window once it completed.
    dom::Window load(const QByteArray &path);
    QString runInPage(const QString &script);

    LocalHttpServer *server = nullptr;
    QWebEngineProfile *profile = nullptr;
    WebView *view = nullptr;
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
<form id="login" action="/login.asp" method="post"><input name="user" value="ann">
<select name="size"><option value="1">One</option><option value="2" selected>Two</option></select>
<input type="image" name="go" src="/go.png"></form>
<form id="shadowed" action="/a"><input name="action" value="x"></form>
<iframe src="/inner"></iframe><iframe src=")" + otherSite + R"("></iframe></body></html>)");
    server->page("/inner", R"(<html><body><form action="find"><input type="image" src="/go.png">
<select name="kind"><option selected>Big</option></select></form></body></html>)");

    const dom::Window top = load("/top");
    QVERIFY(top.document);
    // The same-origin frame completes first, then the top; the other site's frame never does.
    QCOMPARE(completed.size(), 2);
    QCOMPARE(completed[0].framePath, QList<int>{0});
    QCOMPARE(completed[0].url, server->url("/inner").toString());
    QCOMPARE(completed[0].document->forms.size(), 1);

    const dom::Document &document = *top.document;
    QCOMPARE(document.frames.size(), 2);
    QVERIFY(document.frames[0].document);
    const dom::Document &inner = *document.frames[0].document;
    QCOMPARE(inner.forms[0].action, server->url("/find").toString());
    QCOMPARE(inner.elements[inner.forms[0].elements[0]].options.value(0).text, "Big");
    QCOMPARE(inner.elements[inner.inputs[0]].src, server->url("/go.png").toString());
    QVERIFY(!document.frames[1].document);

    QVERIFY(document.html.contains(R"(<form id="login" action="/login.asp" method="post">)"));
    QCOMPARE(document.forms.size(), 2);
    QCOMPARE(document.forms[0].action, server->url("/login.asp").toString());
    QCOMPARE(document.forms[0].id, "login");
    QCOMPARE(document.forms[1].action, "[object]");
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

void tst_PageAgent::frameLoadedAgainCompletesAlone()
{
    server->page("/top", R"(<html><body><form action="/result" target="inner"><input name="q" value="a"></form>
<iframe name="inner" src="/blank"></iframe></body></html>)");
    server->page("/blank", "<html><body></body></html>");
    server->page("/result", R"(<html><body><form action="/more"></form></body></html>)");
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
    QTest::newRow("multipart posted by script") << QByteArray(R"(<form action="/to" method="post" enctype="multipart/form-data">
<input name="a"></form>)") << QStringLiteral("document.forms[0].submit()") << QByteArray("a=typed") << true;
    // The page builds its own FormData and makes up a formdata event: neither is the submission.
    QTest::newRow("page's own form data") << QByteArray(R"(<form action="/to" method="post"><input name="a">
<input type="submit" id="go" name="go" value="Go"></form><script>
document.forms[0].addEventListener('submit', (e) => {
  new FormData(e.target);
  const fake = new FormData(); fake.append('a', 'forged');
  e.target.dispatchEvent(new FormDataEvent('formdata', {formData: fake}));
});</script>)") << clickGo << QByteArray("a=typed&go=Go") << true;
}

void tst_PageAgent::submissions()
{
    QFETCH(QByteArray, form);
    QFETCH(QString, submit);
    QFETCH(QByteArray, sent);
    QFETCH(bool, isPost);
    server->page("/form", "<html><body>" + form + "</body></html>");
    server->page("/to", "<html><body>thanks</body></html>");
    QVERIFY(load("/form").document);
    navigations.clear();
    runInPage(QStringLiteral("document.forms[0].elements[0].value = 'typed';") + submit);
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/to").size(), 1, kTimeout);
    const LocalHttpServer::Request request = server->requestsTo("/to").first();
    if (!request.headers.value("content-type").startsWith("multipart/"))
        QCOMPARE(isPost ? request.body : request.query(), sent);

    QCOMPARE(navigations.size(), 1);
    const NavigationEvent &navigation = navigations[0];
    if (isPost) {
        QCOMPARE(navigation.url, server->url("/to").toString());
        QCOMPARE(navigation.postData, sent);
        QCOMPARE(navigation.headers, "Content-Type: application/x-www-form-urlencoded\r\n");
    } else {
        QCOMPARE(navigation.url, server->url("/to?" + QString::fromLatin1(sent)).toString());
        QVERIFY(navigation.postData.isEmpty());
        QVERIFY(navigation.headers.isEmpty());
    }
    // The submitting document as it stood at that moment.
    QVERIFY(navigation.window.document);
    QCOMPARE(navigation.window.url, server->url("/form").toString());
    QCOMPARE(navigation.window.document->elements[navigation.window.document->forms[0].elements[0]].value, "typed");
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
    const dom::Window window = load("/form");
    QVERIFY(window.document);
    const dom::Document &document = *window.document;
    dom::EditList edits;
    edits.append({{}, elementNamed(document, "user"), dom::Edit::Op::Value, QStringLiteral("ann b")});
    edits.append({{}, elementNamed(document, "keep"), dom::Edit::Op::Check});
    edits.append({{}, elementNamed(document, "size"), dom::Edit::Op::Select, {}, 1});
    edits.append({{}, elementNamed(document, "go"), dom::Edit::Op::Click});
    std::optional<bool> result;
    view->applyEdits(edits, [&](bool ok) { result = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), kTimeout);
    QVERIFY(*result);
    QTRY_COMPARE_WITH_TIMEOUT(server->requestsTo("/to").size(), 1, kTimeout);
    QCOMPARE(server->requestsTo("/to").first().body, "user=ann+b&keep=yes&size=M&seen=iucuikckiscs&go=Go");
}

void tst_PageAgent::editOfAGoneElementFails()
{
    server->page("/form", R"(<html><body><form><input name="a"><input name="b"></form></body></html>)");
    const dom::Window window = load("/form");
    QVERIFY(window.document);
    runInPage(QStringLiteral("document.forms[0].b.remove()"));
    dom::EditList edits;
    edits.append({{}, elementNamed(*window.document, "a"), dom::Edit::Op::Value, QStringLiteral("1")});
    edits.append({{}, elementNamed(*window.document, "b"), dom::Edit::Op::Value, QStringLiteral("2")});
    edits.append({{5}, 0, dom::Edit::Op::Value, QStringLiteral("3")});
    std::optional<bool> result;
    view->applyEdits(edits, [&](bool ok) { result = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), kTimeout);
    QVERIFY(!*result);
    QCOMPARE(runInPage(QStringLiteral("document.forms[0].a.value")), "1");  // the edits before it stay made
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
