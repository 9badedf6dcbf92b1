// SPDX-License-Identifier: MIT
// The form shapes of today's sites, the whole way with the real window and engine: typed and
// submitted by a user with Auto Record on, kept as a permanent record, and sent again by playback
// after a restart. The server must receive the same pairs both times.
#include "BrowserHarness.h"
#include "E2eFixture.h"
#include "LocalHttpServer.h"
#include "PageSteps.h"
#include "SentForm.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// What a user types into one field, found by its CSS selector; no text: the user ticks that box.
struct Typing {
    QString selector;
    QString text;
};
using Typings = QList<Typing>;

// The frameworks' browser builds (from the npm packages of tests/frameworks), by the address the
// pages load them from.
struct FrameworkFile {
    QByteArray path;
    QString file;
};
const QList<FrameworkFile> kFrameworkFiles = {
    {"/frameworks/react.js", QStringLiteral("react/umd/react.production.min.js")},
    {"/frameworks/react-dom.js", QStringLiteral("react-dom/umd/react-dom.production.min.js")},
    {"/frameworks/vue.js", QStringLiteral("vue/dist/vue.global.prod.js")},
};

const QByteArray kReceived = "<html><body>received</body></html>";
const QString kRecordQuestion = QStringLiteral("A temporary record is created, do you want to view/edit it now?");
const QString kFillQuestion = QStringLiteral("Do you want to auto fill-in this form");
const QString kPostHeader = QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n");

const QString kEmail = QStringLiteral("ann@example.com");
const QString kPassword = QStringLiteral("s3cret pass+1");
const Typings kLogin = {{QStringLiteral("[name=email]"), kEmail}, {QStringLiteral("[name=password]"), kPassword}};
const QStringList kLoginSent = {QStringLiteral("email=") + kEmail, QStringLiteral("password=") + kPassword};

// How a React sign-in form of controlled inputs is drawn and sent; its button is enabled once
// both fields hold a value.
enum class ReactForm {
    SentByButton,
    SentByScript,  // React cancels the submission, checks the address and submits the form itself
    DrawnLater,    // the application draws its form a while after the page loaded
};

QByteArray reactLogin(ReactForm shape)
{
    const QByteArray onSubmit = shape == ReactForm::SentByScript ? R"(,
    onSubmit: (e) => { e.preventDefault(); if (email.includes('@')) e.currentTarget.submit(); })"
                                                                 : "";
    const QByteArray draw =
        shape == ReactForm::DrawnLater ? "setTimeout(() => root.render(h(Login)), 500);" : "root.render(h(Login));";
    return R"(<html><body><h1>Sign in</h1><div id="root"></div>
<script src="/frameworks/react.js"></script><script src="/frameworks/react-dom.js"></script><script>
const h = React.createElement;
function Login() {
  const [email, setEmail] = React.useState('');
  const [password, setPassword] = React.useState('');
  return h('form', {action: '/react/session', method: 'post')"
           + onSubmit + R"(},
    h('input', {type: 'email', name: 'email', value: email, onChange: (e) => setEmail(e.target.value)}),
    h('input', {type: 'password', name: 'password', value: password, onChange: (e) => setPassword(e.target.value)}),
    h('button', {type: 'submit', name: 'go', value: 'in', disabled: !email || !password}, 'Sign in'));
}
const root = ReactDOM.createRoot(document.getElementById('root'));
)" + draw + R"(
</script></body></html>)";
}

// A Vue sign-in form: v-model fields, the button bound to them.
const QByteArray kVueLogin = R"(<html><body><div id="app"><form action="/vue/session" method="post">
<input type="email" name="email" v-model="email"><input type="password" name="password" v-model="password">
<button type="submit" name="go" value="in" :disabled="!email || !password">Sign in</button></form></div>
<script src="/frameworks/vue.js"></script><script>
Vue.createApp({ data: () => ({ email: '', password: '' }) }).mount('#app');
</script></body></html>)";

QString quoted(const QString &text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

}  // namespace

Q_DECLARE_METATYPE(Typings)

class tst_Forms : public QObject, protected E2eFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recordedAndSentAgain_data();
    void recordedAndSentAgain();

private:
    QString url(const QByteArray &path) const { return server->url(QString::fromLatin1(path)).toString(); }
    // The page on a GET without a query; what a submission gets (a POST, a GET with a query), kReceived.
    void servePage(const QByteArray &path, const QByteArray &html);
    bool serveFrameworks(QString &missing);
    // The submissions that reached the path, and what each sent.
    QList<QByteArray> sentTo(const QByteArray &path) const;
    // The expression on the page's first element that matches the selector (as `e`); null without one.
    QVariant inPage(const QString &selector, const QString &expression);
    // Clicks the field and types the text with the keyboard, as a user does.
    bool type(const Typing &typing);

    std::unique_ptr<LocalHttpServer> otherSite;  // another origin, for frames of other sites
};

void tst_Forms::init()
{
    QVERIFY(startFixture());
    otherSite = std::make_unique<LocalHttpServer>();
    QVERIFY(otherSite->start());
    // A captcha of another site, with a form of its own.
    otherSite->page("/captcha", R"(<html><body><form action="/verify" method="post">
<input type="hidden" name="token" value="t1"><input type="checkbox" name="human"></form></body></html>)");
}

void tst_Forms::cleanup()
{
    stopFixture();
    otherSite.reset();
}

void tst_Forms::servePage(const QByteArray &path, const QByteArray &html)
{
    server->handle(path, [html](const LocalHttpServer::Request &request) {
        LocalHttpServer::Response response;
        response.body = request.method == "GET" && request.query().isEmpty() ? html : kReceived;
        return response;
    });
}

bool tst_Forms::serveFrameworks(QString &missing)
{
    const QDir modules(QStringLiteral(QUILLSET_FRAMEWORKS_DIR));
    for (const FrameworkFile &framework : kFrameworkFiles) {
        if (!server->file(framework.path, modules.filePath(framework.file), "text/javascript")) {
            missing = modules.filePath(framework.file);
            return false;
        }
    }
    return true;
}

QList<QByteArray> tst_Forms::sentTo(const QByteArray &path) const
{
    QList<QByteArray> sent;
    for (const LocalHttpServer::Request &request : server->requestsTo(path)) {
        if (request.method == "POST")
            sent << request.body;
        else if (!request.query().isEmpty())
            sent << request.query();
    }
    return sent;
}

QVariant tst_Forms::inPage(const QString &selector, const QString &expression)
{
    return runInPage(harness->browser(), QStringLiteral("(function(e){ return e ? %2 : null; })(document.querySelector(%1))")
                                             .arg(quoted(selector), expression));
}

bool tst_Forms::type(const Typing &typing)
{
    if (!BrowserHarness::waitUntil([&] { return !inPage(typing.selector, QStringLiteral("true")).isNull(); }))
        return false;
    if (!harness->clickElement(typing.selector))
        return false;
    if (typing.text.isEmpty())  // a box ticked
        return BrowserHarness::waitUntil([&] { return inPage(typing.selector, QStringLiteral("e.checked")).toBool(); });
    QTest::keyClicks(harness->browser().webView().focusProxy(), typing.text);
    return BrowserHarness::waitUntil(
        [&] { return inPage(typing.selector, QStringLiteral("e.value")).toString() == typing.text; });
}

void tst_Forms::recordedAndSentAgain_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<Typings>("typings");
    QTest::addColumn<QString>("submit");  // the button the user clicks; none: Enter in the last field
    QTest::addColumn<bool>("gated");      // the button is disabled until the fields hold values
    QTest::addColumn<QByteArray>("destination");
    QTest::addColumn<bool>("isPost");
    QTest::addColumn<QStringList>("sent");

    const QString clickButton = QStringLiteral("button");
    const QString clickSubmitInput = QStringLiteral("input[type=submit]");

    QTest::newRow("email login without action, a data-…-action alone")
        << QByteArray("/signin") << QByteArray(R"(<html><body><form method="post" data-recaptcha-action="login">
<input type="email" name="email" autocomplete="username"><input type="password" name="password">
<button type="submit">Sign in</button></form></body></html>)")
        << kLogin << clickButton << false << QByteArray("/signin") << true << kLoginSent;
    QTest::newRow("data-…-action before the action") << QByteArray("/login") << QByteArray(R"(<html><body>
<form data-recaptcha-action="/decoy" action="/session" method="post">
<input type="email" name="email"><input type="password" name="password">
<input type="submit" name="go" value="Log in"></form></body></html>)")
                                                     << kLogin << clickSubmitInput << false << QByteArray("/session") << true
                                                     << kLoginSent + QStringList{QStringLiteral("go=Log in")};
    QTest::newRow("empty action") << QByteArray("/empty") << QByteArray(R"(<html><body><form action="" method="post">
<input name="user"><input type="password" name="pass"><button name="go" value="1">Go</button></form></body></html>)")
                                  << Typings{{QStringLiteral("[name=user]"), QStringLiteral("ann")},
                                             {QStringLiteral("[name=pass]"), kPassword}}
                                  << clickButton << false << QByteArray("/empty") << true
                                  << QStringList{QStringLiteral("user=ann"), QStringLiteral("pass=") + kPassword,
                                                 QStringLiteral("go=1")};
    QTest::newRow("action #, sent with Enter")
        << QByteArray("/hash") << QByteArray(R"(<html><body><form action="#" method="post">
<input type="email" name="email"><input type="password" name="password"><button>Sign in</button></form></body></html>)")
        << kLogin << QString() << false << QByteArray("/hash") << true << kLoginSent;
    QTest::newRow("action ./ on a folder's page")
        << QByteArray("/account/") << QByteArray(R"(<html><body><form action="./" method="post">
<input type="email" name="email"><input type="password" name="password"><button>Sign in</button></form></body></html>)")
        << kLogin << clickButton << false << QByteArray("/account/") << true << kLoginSent;
    QTest::newRow("relative action ending in /")
        << QByteArray("/shop/login") << QByteArray(R"(<html><body><form action="session/" method="post">
<input type="email" name="email"><input type="password" name="password"><button>Sign in</button></form></body></html>)")
        << kLogin << clickButton << false << QByteArray("/shop/session/") << true << kLoginSent;
    // The user clicks the second button, which sends the form elsewhere than its own action.
    QTest::newRow("button with its own formaction")
        << QByteArray("/portal") << QByteArray(R"(<html><body><form action="/register" method="post">
<input type="email" name="email"><input type="password" name="password">
<button type="submit" name="go" value="register">Register</button>
<button type="submit" name="go" value="signin" formaction="/portal/signin">Sign in</button></form></body></html>)")
        << kLogin << QStringLiteral("button[formaction]") << false << QByteArray("/portal/signin") << true
        << kLoginSent + QStringList{QStringLiteral("go=signin")};
    QTest::newRow("fieldset first, an unnamed button outside before the form")
        << QByteArray("/profile") << QByteArray(R"(<html><body><button form="details">Help</button>
<form id="details" action="/profile/save" method="post"><fieldset><legend>Your details</legend>
<input name="first"><input name="last"><input type="email" name="email"></fieldset>
<input type="submit" name="save" value="Save"></form></body></html>)")
        << Typings{{QStringLiteral("[name=first]"), QStringLiteral("Ann")},
                   {QStringLiteral("[name=last]"), QStringLiteral("Lee")},
                   {QStringLiteral("[name=email]"), kEmail}}
        << clickSubmitInput << false << QByteArray("/profile/save") << true
        << QStringList{QStringLiteral("first=Ann"), QStringLiteral("last=Lee"), QStringLiteral("email=") + kEmail,
                       QStringLiteral("save=Save")};
    QTest::newRow("search box, by query, sent with Enter")
        << QByteArray("/find") << QByteArray(R"(<html><body><form action="/results" role="search">
<input type="search" name="q" placeholder="Search"><button>Search</button></form></body></html>)")
        << Typings{{QStringLiteral("[name=q]"), QStringLiteral("blue cats")}} << QString() << false << QByteArray("/results")
        << false << QStringList{QStringLiteral("q=blue cats")};
    QTest::newRow("search box, by query to its own page with action #")
        << QByteArray("/lookup") << QByteArray(R"(<html><body><form action="#">
<input type="search" name="q"><button>Search</button></form></body></html>)")
        << Typings{{QStringLiteral("[name=q]"), QStringLiteral("blue cats")}} << clickButton << false
        << QByteArray("/lookup") << false << QStringList{QStringLiteral("q=blue cats")};
    QTest::newRow("tel, number and url boxes")
        << QByteArray("/contact") << QByteArray(R"(<html><body><form action="/contact/send" method="post">
<input type="tel" name="phone"><input type="number" name="guests"><input type="url" name="site">
<input type="submit" value="Send"></form></body></html>)")
        << Typings{{QStringLiteral("[name=phone]"), QStringLiteral("+1 555 0100")},
                   {QStringLiteral("[name=guests]"), QStringLiteral("3")},
                   {QStringLiteral("[name=site]"), QStringLiteral("https://ann.example/home")}}
        << clickSubmitInput << false << QByteArray("/contact/send") << true
        << QStringList{QStringLiteral("phone=+1 555 0100"), QStringLiteral("guests=3"),
                       QStringLiteral("site=https://ann.example/home")};
    // Auto Record is on before each page loads, as for a user who keeps it on.
    QTest::newRow("GET form beside another site's captcha frame and a hidden blank frame")
        << QByteArray("/catalogue") << QByteArray(R"(<html><body><iframe src="{other}/captcha"></iframe>
<iframe style="display:none"></iframe><form action="/catalogue/search">
<input type="search" name="q"><select name="sort"><option>Newest</option><option selected>Price</option></select>
<button>Search</button></form></body></html>)")
        << Typings{{QStringLiteral("[name=q]"), QStringLiteral("red shoes")}} << clickButton << false
        << QByteArray("/catalogue/search") << false
        << QStringList{QStringLiteral("q=red shoes"), QStringLiteral("sort=Price")};
    QTest::newRow("nameless provider button first")
        << QByteArray("/sso") << QByteArray(R"(<html><body><form action="/sso/session" method="post">
<button type="button" onclick="void 0">Sign in with Example</button>
<input type="email" name="email"><input type="password" name="password">
<button type="submit">Sign in</button></form></body></html>)")
        << kLogin << QStringLiteral("button[type=submit]") << false << QByteArray("/sso/session") << true << kLoginSent;
    QTest::newRow("disabled field first") << QByteArray("/ship")
                                          << QByteArray(R"(<html><body><form action="/ship/next" method="post">
<input name="country" value="Norway" disabled><input name="zip"><input name="street">
<input type="submit" value="Next"></form></body></html>)")
                                          << Typings{{QStringLiteral("[name=zip]"), QStringLiteral("0150")},
                                                     {QStringLiteral("[name=street]"), QStringLiteral("Main 1")}}
                                          << clickSubmitInput << false << QByteArray("/ship/next") << true
                                          << QStringList{QStringLiteral("zip=0150"), QStringLiteral("street=Main 1")};
    QTest::newRow("nameless hidden input first")
        << QByteArray("/reset") << QByteArray(R"(<html><body><form action="/reset/send" method="post">
<input type="hidden" value="x1"><input type="email" name="email"><button>Send link</button></form></body></html>)")
        << Typings{{QStringLiteral("[name=email]"), kEmail}} << clickButton << false << QByteArray("/reset/send") << true
        << QStringList{QStringLiteral("email=") + kEmail};
    QTest::newRow("named submit input without a value, action with a query")
        << QByteArray("/old") << QByteArray(R"(<html><body><form action="/old/post?lang=en" method="post">
<input name="user"><input type="submit" name="go"></form></body></html>)")
        << Typings{{QStringLiteral("[name=user]"), QStringLiteral("ann")}} << clickSubmitInput << false
        << QByteArray("/old/post") << true << QStringList{QStringLiteral("user=ann"), QStringLiteral("go=Submit")};
    QTest::newRow("two text fields and two boxes sharing a name")
        << QByteArray("/trip") << QByteArray(R"(<html><body><form action="/trip/plan" method="post">
<input id="c1" name="city"><input id="c2" name="city">
<input type="checkbox" name="list" value="1"><input type="checkbox" name="list" value="2">
<input type="checkbox" id="l3" name="list" value="3"><input type="checkbox" id="l4" name="list" value="4">
<input type="submit" value="Plan"></form></body></html>)")
        << Typings{{QStringLiteral("#c1"), QStringLiteral("Lima")},
                   {QStringLiteral("#c2"), QStringLiteral("Cork")},
                   {QStringLiteral("#l4"), QString()},
                   {QStringLiteral("#l3"), QString()}}
        << clickSubmitInput << false << QByteArray("/trip/plan") << true
        << QStringList{QStringLiteral("city=Lima"), QStringLiteral("city=Cork"), QStringLiteral("list=3"),
                       QStringLiteral("list=4")};
    QTest::newRow("two forms to one address, the second sent")
        << QByteArray("/letters") << QByteArray(R"(<html><body>
<form action="/letters/join" method="post"><input id="e1" type="email" name="email">
<input type="hidden" name="list" value="daily"><button id="b1">Join daily</button></form>
<form action="/letters/join" method="post"><input id="e2" type="email" name="email">
<input type="hidden" name="list" value="weekly"><button id="b2">Join weekly</button></form></body></html>)")
        << Typings{{QStringLiteral("#e2"), kEmail}} << QStringLiteral("#b2") << false << QByteArray("/letters/join") << true
        << QStringList{QStringLiteral("email=") + kEmail, QStringLiteral("list=weekly")};
    {
        QByteArray checkout = R"(<html><body><form action="/checkout/pay" method="post">)";
        QStringList pairs;
        // The user types into the first and the last; the others hold the page's values.
        for (int i = 1; i <= 75; ++i) {
            const bool typed = i == 1 || i == 75;
            checkout +=
                (typed ? QStringLiteral(R"(<input name="f%1">)") : QStringLiteral(R"(<input name="f%1" value="v%1">)"))
                    .arg(i)
                    .toUtf8();
            pairs << (typed ? QStringLiteral("f%1=v%1 typed") : QStringLiteral("f%1=v%1")).arg(i);
        }
        checkout += R"(<input type="submit" value="Pay"></form></body></html>)";
        QTest::newRow("75 fields") << QByteArray("/checkout") << checkout
                                   << Typings{{QStringLiteral("[name=f1]"), QStringLiteral("v1 typed")},
                                              {QStringLiteral("[name=f75]"), QStringLiteral("v75 typed")}}
                                   << clickSubmitInput << false << QByteArray("/checkout/pay") << true << pairs;
    }
    QTest::newRow("a box whose click handler changes its value")
        << QByteArray("/terms") << QByteArray(R"(<html><body><form action="/terms/accept" method="post">
<input name="user"><input type="checkbox" name="agree" value="no" onclick="this.value = this.checked ? 'yes' : 'no'">
<input type="submit" value="Accept"></form></body></html>)")
        << Typings{{QStringLiteral("[name=user]"), QStringLiteral("ann")}, {QStringLiteral("[name=agree]"), QString()}}
        << clickSubmitInput << false << QByteArray("/terms/accept") << true
        << QStringList{QStringLiteral("user=ann"), QStringLiteral("agree=yes")};
    QTest::newRow("plain button whose handler calls form.submit()")
        << QByteArray("/pay") << QByteArray(R"html(<html><body><form id="card" action="/pay/now" method="post">
<input name="holder"><input name="number"><button type="button" class="primary"
onclick="if (this.form.number.value) document.getElementById('card').submit()"><span>Pay now</span></button>
</form></body></html>)html")
        << Typings{{QStringLiteral("[name=holder]"), QStringLiteral("Ann Lee")},
                   {QStringLiteral("[name=number]"), QStringLiteral("4111")}}
        << QStringLiteral("button span") << false << QByteArray("/pay/now") << true
        << QStringList{QStringLiteral("holder=Ann Lee"), QStringLiteral("number=4111")};
    QTest::newRow("link whose handler calls requestSubmit()")
        << QByteArray("/books") << QByteArray(R"html(<html><body><form id="find" action="/books/find">
<input name="title"><input name="author"></form>
<p><a href="#" id="go" onclick="event.preventDefault(); document.getElementById('find').requestSubmit()">Find</a></p>
</body></html>)html")
        << Typings{{QStringLiteral("[name=title]"), QStringLiteral("Emma")},
                   {QStringLiteral("[name=author]"), QStringLiteral("Austen")}}
        << QStringLiteral("#go") << false << QByteArray("/books/find") << false
        << QStringList{QStringLiteral("title=Emma"), QStringLiteral("author=Austen")};
    // The read-back does not touch the hidden field, which comes last, after the query.
    QTest::newRow("GET form to action #, a hidden field last")
        << QByteArray("/shelf") << QByteArray(R"(<html><body><form action="#">
<input type="search" name="q"><input type="hidden" name="from" value="top"><button>Search</button></form></body></html>)")
        << Typings{{QStringLiteral("[name=q]"), QStringLiteral("blue cats")}} << clickButton << false << QByteArray("/shelf")
        << false << QStringList{QStringLiteral("q=blue cats"), QStringLiteral("from=top")};
    QTest::newRow("Enter in the only field of a form without a button")
        << QByteArray("/quick") << QByteArray(R"(<html><body><h1>Gift card</h1><form action="/quick/go" method="post">
<label>Code <input name="code"></label></form></body></html>)")
        << Typings{{QStringLiteral("[name=code]"), QStringLiteral("ab 12")}} << QString() << false << QByteArray("/quick/go")
        << true << QStringList{QStringLiteral("code=ab 12")};
    const QStringList frameworkSent = kLoginSent + QStringList{QStringLiteral("go=in")};
    QTest::newRow("React, controlled inputs")
        << QByteArray("/react") << reactLogin(ReactForm::SentByButton) << kLogin << clickButton << true
        << QByteArray("/react/session") << true << frameworkSent;
    // form.submit() sends no button.
    QTest::newRow("React, validated, then form.submit()")
        << QByteArray("/react") << reactLogin(ReactForm::SentByScript) << kLogin << clickButton << true
        << QByteArray("/react/session") << true << kLoginSent;
    QTest::newRow("React, form drawn after the page loaded")
        << QByteArray("/react") << reactLogin(ReactForm::DrawnLater) << kLogin << clickButton << true
        << QByteArray("/react/session") << true << frameworkSent;
    QTest::newRow("Vue, v-model") << QByteArray("/vue") << kVueLogin << kLogin << clickButton << true
                                  << QByteArray("/vue/session") << true << frameworkSent;
}

void tst_Forms::recordedAndSentAgain()
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, html);
    QFETCH(Typings, typings);
    QFETCH(QString, submit);
    QFETCH(bool, gated);
    QFETCH(QByteArray, destination);
    QFETCH(bool, isPost);
    QFETCH(QStringList, sent);
    if (html.contains("/frameworks/")) {
        QString missing;
        QVERIFY2(serveFrameworks(missing),
                 qPrintable(QStringLiteral("%1 is missing: run scripts/test.sh, which installs the npm packages of "
                                           "tests/frameworks into the build folder")
                                .arg(missing)));
    }
    server->page(destination, kReceived);
    servePage(page, html.replace("{other}", otherSite->url(QString()).toString().toUtf8()));

    // Typed and submitted by the user, recorded.
    BrowserWindow *browser = &harness->start(QStringLiteral("about:blank"));
    harness->menuItem(QStringLiteral("autoRecordAction"))->trigger();
    harness->go(url(page));
    QVERIFY(harness->waitForDocument(url(page)));
    const QString isDisabled = QStringLiteral("e.disabled");
    if (gated)
        QTRY_COMPARE_WITH_TIMEOUT(inPage(submit, isDisabled), QVariant(true), 20000);
    for (const Typing &typing : typings)
        QVERIFY2(type(typing), qPrintable(typing.selector));
    if (gated)
        QTRY_COMPARE_WITH_TIMEOUT(inPage(submit, isDisabled), QVariant(false), 20000);
    harness->messages.script({MessageSeam::Answer::No});
    harness->forgetCompleted();  // the page's frames
    if (submit.isEmpty())
        QTest::keyClick(browser->webView().focusProxy(), Qt::Key_Return);
    else
        QVERIFY(harness->clickElement(submit));
    QTRY_COMPARE_WITH_TIMEOUT(sentTo(destination).size(), 1, 20000);
    const QStringList typed = sentPairs(sentTo(destination).first());
    QCOMPARE(typed, sent);

    QVERIFY(BrowserHarness::waitUntil([this] { return harness->messages.texts().contains(kRecordQuestion); }));
    RecordList &temporary = browser->recordPanel().temporaryList();
    QCOMPARE(temporary.count(), 1);
    const RecordSession record = temporary.readRecordItem(0);
    QCOMPARE(record.type, RecordType::Form);
    QCOMPARE(record.url, url(page));
    // The address the engine went to (before its query), which names the destination; for a form
    // sent to "#" it ends in "#".
    QVERIFY(BrowserHarness::waitUntil([this] { return !harness->completedUrls().isEmpty(); }));
    // A post keeps the action's own query.
    const QString arrivedAt = harness->completedUrls().first().section(QLatin1Char('?'), 0, 0);
    QCOMPARE(QUrl(arrivedAt).adjusted(QUrl::RemoveFragment), server->url(QString::fromLatin1(destination)));
    QCOMPARE(record.action, isPost ? harness->completedUrls().first() : arrivedAt);
    QCOMPARE(sentPairs(record.postData.toLatin1()), typed);
    QCOMPARE(record.header, isPost ? kPostHeader : QString());
    QCOMPARE(record.frame, QString());

    QVERIFY(showRecordPanel(*harness));
    QVERIFY(clickRecordTab(*harness, 1));
    temporary.selectRow(0);
    QVERIFY(clickRecordButton(*harness, QStringLiteral("moveToPermanentButton")));
    QCOMPARE(temporary.count(), 0);

    // Loaded again after a restart: filled and sent by playback.
    harness->messages.clear();
    harness->messages.script({MessageSeam::Answer::Ok});
    browser = &harness->restart(url(page));
    const bool sentAgain = BrowserHarness::waitUntil([&] { return sentTo(destination).size() == 2; });
    QVERIFY2(sentAgain, qPrintable(QStringLiteral("not sent again; asked: %1; status: %2")
                                       .arg(harness->messages.texts().join(QStringLiteral(" | ")), browser->statusText())));
    QCOMPARE(sentPairs(sentTo(destination).last()), typed);
    QCOMPARE(harness->messages.texts(), QStringList{kFillQuestion});
}

QUILLSET_E2E_MAIN(tst_Forms)

#include "tst_e2e_forms.moc"
