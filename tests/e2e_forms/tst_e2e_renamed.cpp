// SPDX-License-Identifier: MIT
// Records that outlive a site's redesign, the whole way with the real window and engine: a form
// typed and submitted with Auto Record on, kept, then played back on the same page served again
// with its fields renamed. A field found again by what it is gets its recorded value and the page
// sends it under its new name; a field that more than one control could be gets nothing.
#include "BrowserHarness.h"
#include "E2eFixture.h"
#include "LocalHttpServer.h"
#include "PageSteps.h"
#include "SentForm.h"
#include "dialogs/RecordEditDialog.h"
#include "records/FieldDescription.h"
#include "session/Player.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

struct Typing {
    QString selector;
    QString text;
};
using Typings = QList<Typing>;

const QByteArray kReceived = "<html><body>received</body></html>";
const QString kRecordQuestion = QStringLiteral("A temporary record is created, do you want to view/edit it now?");
const QString kEmail = QStringLiteral("ann@example.com");
const QString kPassword = QStringLiteral("s3cret pass+1");
const Typings kSignIn = {{QStringLiteral("[type=text]"), kEmail}, {QStringLiteral("[type=password]"), kPassword}};

// A sign-in form to /done of a text box and a password box, each with `attributes` ("{n}" the
// box's number), and a button.
QByteArray signIn(const QString &user, const QString &password, const QString &attributes)
{
    const auto box = [&attributes](const QString &type, const QString &name, int n) {
        return QStringLiteral(R"(<input type="%1" name="%2" %3>)")
            .arg(type, name, QString(attributes).replace(QStringLiteral("{n}"), QString::number(n)));
    };
    return QStringLiteral(R"(<html><body><form action="/done" method="post">%1%2<button name="go" value="in">Sign in</button>
</form></body></html>)")
        .arg(box(QStringLiteral("text"), user, 1), box(QStringLiteral("password"), password, 2))
        .toUtf8();
}

// The labels of the sign-in boxes: for box n, by its id.
QByteArray labelledSignIn(const QString &user, const QString &password, const QString &idPrefix)
{
    return QStringLiteral(R"(<html><body><form action="/done" method="post">
<label for="%3u">Email</label><input type="text" id="%3u" name="%1">
<label for="%3p">Password</label><input type="password" id="%3p" name="%2">
<button name="go" value="in">Sign in</button></form></body></html>)")
        .arg(user, password, idPrefix)
        .toUtf8();
}

// A React sign-in form whose field names the framework makes anew at each load.
const QByteArray kReactSignIn = R"(<html><body><div id="root"></div>
<script src="/frameworks/react.js"></script><script src="/frameworks/react-dom.js"></script><script>
const h = React.createElement;
const made = Math.random().toString(36).slice(2, 8);
function Login() {
  const [email, setEmail] = React.useState('');
  const [password, setPassword] = React.useState('');
  return h('form', {action: '/done', method: 'post'},
    h('label', null, 'Email', h('input', {type: 'text', name: 'e_' + made, value: email, onChange: (e) => setEmail(e.target.value)})),
    h('label', null, 'Password', h('input', {type: 'password', name: 'p_' + made, value: password,
      onChange: (e) => setPassword(e.target.value)})),
    h('button', {type: 'submit', name: 'go', value: 'in', disabled: !email || !password}, 'Sign in'));
}
ReactDOM.createRoot(document.getElementById('root')).render(h(Login));
</script></body></html>)";

// An icon-only button whose script sends the form; later another icon comes before it.
QByteArray iconSignIn(const QString &user, const QString &password, bool helpFirst)
{
    const QString help =
        helpFirst ? QStringLiteral(R"(<button type="button"><img src="/help.svg" alt=""></button>)") : QString();
    return QStringLiteral(R"html(<html><body><form id="f" action="/done" method="post">
<input type="text" name="%1" placeholder="Email"><input type="password" name="%2" placeholder="Password">%3
<button type="button" onclick="document.getElementById('f').submit()"><img src="/go.svg" alt=""></button>
</form></body></html>)html")
        .arg(user, password, help)
        .toUtf8();
}

// "*=value" stands for a pair of that value under a name that none of the recorded pairs has.
bool samePairs(const QStringList &sent, const QStringList &expected, const QStringList &recorded)
{
    QStringList recordedNames;
    for (const QString &pair : recorded)
        recordedNames << pair.section(u'=', 0, 0);
    if (sent.size() != expected.size())
        return false;
    for (int i = 0; i < sent.size(); ++i) {
        const bool anyName = expected.at(i).startsWith(u"*=");
        if (anyName ? sent.at(i).section(u'=', 1) != expected.at(i).mid(2)
                          || recordedNames.contains(sent.at(i).section(u'=', 0, 0))
                    : sent.at(i) != expected.at(i))
            return false;
    }
    return true;
}

QString quoted(const QString &text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

}  // namespace

Q_DECLARE_METATYPE(Typings)

class tst_Renamed : public QObject, protected E2eFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void foundAgain_data();
    void foundAgain();
    void editDialogTakesTheNewNames();
    void oldRecordDescribedByItsFirstFill();

private:
    QString url(const QByteArray &path) const { return server->url(QString::fromLatin1(path)).toString(); }
    QList<QByteArray> sentToDone() const;
    QVariant inPage(const QString &selector, const QString &expression);
    bool type(const Typing &typing);
    // Records the page as the user fills and submits it, keeps the record, and serves `after`.
    bool recordAndKeep(const QByteArray &before, const Typings &typings, const QString &submit, QStringList &sent);
    void serve(const QByteArray &html);

    QByteArray m_page;
};

void tst_Renamed::init()
{
    QVERIFY(startFixture());
    server->page("/done", kReceived);
    for (const QByteArray path : {"/go.svg", "/help.svg"}) {
        server->handle(path, [](const LocalHttpServer::Request &) {
            LocalHttpServer::Response response;
            response.body = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"/>)";
            response.contentType = "image/svg+xml";
            return response;
        });
    }
    const QDir modules(QStringLiteral(QUILLSET_FRAMEWORKS_DIR));
    server->file("/frameworks/react.js", modules.filePath(QStringLiteral("react/umd/react.production.min.js")),
                 "text/javascript");
    server->file("/frameworks/react-dom.js", modules.filePath(QStringLiteral("react-dom/umd/react-dom.production.min.js")),
                 "text/javascript");
    server->handle("/page", [this](const LocalHttpServer::Request &) {
        LocalHttpServer::Response response;
        response.body = m_page;
        return response;
    });
}

void tst_Renamed::cleanup()
{
    stopFixture();
}

void tst_Renamed::serve(const QByteArray &html)
{
    m_page = html;
}

QList<QByteArray> tst_Renamed::sentToDone() const
{
    QList<QByteArray> sent;
    for (const LocalHttpServer::Request &request : server->requestsTo("/done")) {
        if (request.method == "POST")
            sent << request.body;
    }
    return sent;
}

QVariant tst_Renamed::inPage(const QString &selector, const QString &expression)
{
    return runInPage(harness->browser(), QStringLiteral("(function(e){ return e ? %2 : null; })(document.querySelector(%1))")
                                             .arg(quoted(selector), expression));
}

bool tst_Renamed::type(const Typing &typing)
{
    if (!BrowserHarness::waitUntil([&] { return !inPage(typing.selector, QStringLiteral("true")).isNull(); }))
        return false;
    if (!harness->clickElement(typing.selector))
        return false;
    QTest::keyClicks(harness->browser().webView().focusProxy(), typing.text);
    return BrowserHarness::waitUntil(
        [&] { return inPage(typing.selector, QStringLiteral("e.value")).toString() == typing.text; });
}

bool tst_Renamed::recordAndKeep(const QByteArray &before, const Typings &typings, const QString &submit, QStringList &sent)
{
    serve(before);
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    harness->menuItem(QStringLiteral("autoRecordAction"))->trigger();
    harness->go(url("/page"));
    if (!harness->waitForDocument(url("/page")))
        return false;
    for (const Typing &typing : typings) {
        if (!type(typing))
            return false;
    }
    if (!BrowserHarness::waitUntil([&] { return !inPage(submit, QStringLiteral("e.disabled")).toBool(); }))
        return false;
    harness->messages.script({MessageSeam::Answer::No});
    if (!harness->clickElement(submit) || !BrowserHarness::waitUntil([this] { return sentToDone().size() == 1; }))
        return false;
    sent = sentPairs(sentToDone().first());
    if (!BrowserHarness::waitUntil([this] { return harness->messages.texts().contains(kRecordQuestion); }))
        return false;
    RecordList &temporary = browser.recordPanel().temporaryList();
    if (temporary.count() != 1 || !showRecordPanel(*harness) || !clickRecordTab(*harness, 1))
        return false;
    temporary.selectRow(0);
    return clickRecordButton(*harness, QStringLiteral("moveToPermanentButton")) && temporary.count() == 0;
}

void tst_Renamed::foundAgain_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<Typings>("typings");
    QTest::addColumn<QString>("submit");
    QTest::addColumn<QStringList>("sentAgain");  // empty: nothing is sent
    QTest::addColumn<QString>("told");           // the status text of what was found again

    const QString button = QStringLiteral("button");
    const QStringList signInSent{QStringLiteral("login=") + kEmail, QStringLiteral("passwd=") + kPassword,
                                 QStringLiteral("go=in")};
    const QString bothTold = QStringLiteral("Found again under new names: user is now login, pw is now passwd.");
    QTest::newRow("every name changed, labels kept")
        << labelledSignIn(QStringLiteral("user"), QStringLiteral("pw"), QStringLiteral("a"))
        << labelledSignIn(QStringLiteral("login"), QStringLiteral("passwd"), QStringLiteral("b")) << kSignIn << button
        << signInSent << bothTold;
    QTest::newRow("names changed, ids kept")
        << signIn(QStringLiteral("user"), QStringLiteral("pw"), QStringLiteral(R"(id="box{n}")"))
        << signIn(QStringLiteral("login"), QStringLiteral("passwd"), QStringLiteral(R"(id="box{n}")")) << kSignIn << button
        << signInSent << bothTold;
    QTest::newRow("autocomplete tokens only")
        << signIn(QStringLiteral("user"), QStringLiteral("pw"), QStringLiteral(R"(autocomplete="token-{n}")"))
               .replace("token-1", "username")
               .replace("token-2", "current-password")
        << signIn(QStringLiteral("login"), QStringLiteral("passwd"), QStringLiteral(R"(autocomplete="token-{n}")"))
               .replace("token-1", "username")
               .replace("token-2", "current-password")
        << kSignIn << button << signInSent << bothTold;
    QTest::newRow("placeholders only") << signIn(QStringLiteral("user"), QStringLiteral("pw"),
                                                 QStringLiteral(R"(placeholder="Field {n}")"))
                                       << signIn(QStringLiteral("login"), QStringLiteral("passwd"),
                                                 QStringLiteral(R"(placeholder="field  {n}")"))
                                       << kSignIn << button << signInSent << bothTold;
    QTest::newRow("aria-label only") << signIn(QStringLiteral("user"), QStringLiteral("pw"),
                                               QStringLiteral(R"(aria-label="Box {n}")"))
                                     << signIn(QStringLiteral("login"), QStringLiteral("passwd"),
                                               QStringLiteral(R"(aria-label="Box {n}")"))
                                     << kSignIn << button << signInSent << bothTold;
    const auto wrapped = [](const QString &user, const QString &password) {
        return QStringLiteral(R"(<html><body><form action="/done" method="post">
<label>Email <input type="text" name="%1"></label><label><span>Password</span> <input type="password" name="%2"></label>
<button name="go" value="in">Sign in</button></form></body></html>)")
            .arg(user, password)
            .toUtf8();
    };
    QTest::newRow("a wrapping label") << wrapped(QStringLiteral("user"), QStringLiteral("pw"))
                                      << wrapped(QStringLiteral("login"), QStringLiteral("passwd")) << kSignIn << button
                                      << signInSent << bothTold;
    const auto newPassword = [](const QString &first, const QString &second) {
        return QStringLiteral(R"(<html><body><form action="/done" method="post">
<input type="text" name="user" autocomplete="username">
<input type="password" name="%1" autocomplete="new-password"><input type="password" name="%2" autocomplete="new-password">
<button name="go" value="in">Change</button></form></body></html>)")
            .arg(first, second)
            .toUtf8();
    };
    QTest::newRow("a new password and its confirmation both match")
        << newPassword(QStringLiteral("np"), QStringLiteral("np2"))
        << newPassword(QStringLiteral("pass1"), QStringLiteral("pass2"))
        << Typings{{QStringLiteral("[type=text]"), kEmail},
                   {QStringLiteral("[name=np]"), kPassword},
                   {QStringLiteral("[name=np2]"), kPassword}}
        << button << QStringList() << QStringLiteral("Not sent: this page no longer has the recorded fields np, np2.");
    const auto names =
        [](const QString &first, const QString &firstLabel, const QString &second, const QString &secondLabel) {
        return QStringLiteral(R"(<html><body><form action="/done" method="post">
<label for="box-%1">%2</label><input type="text" id="box-%1" name="%1">
<label for="box-%3">%4</label><input type="text" id="box-%3" name="%3">
<button name="go" value="in">Save</button></form></body></html>)")
            .arg(first, firstLabel, second, secondLabel)
            .toUtf8();
    };
    QTest::newRow("two text boxes swapped in place")
        << names(QStringLiteral("first"), QStringLiteral("First name"), QStringLiteral("last"), QStringLiteral("Last name"))
        << names(QStringLiteral("n1"), QStringLiteral("Last name"), QStringLiteral("n2"), QStringLiteral("First name"))
        << Typings{{QStringLiteral("#box-first"), QStringLiteral("Ann")},
                   {QStringLiteral("#box-last"), QStringLiteral("Lee")}}
        << button << QStringList{QStringLiteral("n1=Lee"), QStringLiteral("n2=Ann"), QStringLiteral("go=in")}
        << QStringLiteral("Found again under new names: first is now n2, last is now n1.");
    QTest::newRow("React, names made at each load")
        << kReactSignIn << kReactSignIn << kSignIn << button
        << QStringList{QStringLiteral("*=") + kEmail, QStringLiteral("*=") + kPassword, QStringLiteral("go=in")}
        << QString();
    QTest::newRow("an icon-only button as the recorded click")
        << iconSignIn(QStringLiteral("user"), QStringLiteral("pw"), false)
        << iconSignIn(QStringLiteral("login"), QStringLiteral("passwd"), true) << kSignIn
        << QStringLiteral("img[src='/go.svg']")
        << QStringList{QStringLiteral("login=") + kEmail, QStringLiteral("passwd=") + kPassword} << bothTold;
}

void tst_Renamed::foundAgain()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(Typings, typings);
    QFETCH(QString, submit);
    QFETCH(QStringList, sentAgain);
    QFETCH(QString, told);
    if (before.contains("/frameworks/"))
        QVERIFY2(QFile::exists(QStringLiteral(QUILLSET_FRAMEWORKS_DIR "/react/umd/react.production.min.js")),
                 "the npm packages of tests/frameworks are missing: run scripts/test.sh");
    QStringList recorded;
    QVERIFY(recordAndKeep(before, typings, submit, recorded));

    serve(after);
    harness->messages.clear();
    harness->messages.script({MessageSeam::Answer::Ok});
    BrowserWindow &browser = harness->restart(QStringLiteral("about:blank"));
    QStringList status;
    connect(&browser.player(), &Player::statusMessage, this, [&status](const QString &text) { status << text; });
    harness->go(url("/page"));
    if (sentAgain.isEmpty()) {
        QVERIFY2(BrowserHarness::waitUntil([&] { return status.contains(told); }),
                 qPrintable(status.join(QStringLiteral(" | "))));
        QCOMPARE(sentToDone().size(), 1);
        return;
    }
    QVERIFY2(BrowserHarness::waitUntil([this] { return sentToDone().size() == 2; }),
             qPrintable(status.join(QStringLiteral(" | "))));
    const QStringList sent = sentPairs(sentToDone().last());
    QVERIFY2(samePairs(sent, sentAgain, recorded), qPrintable(sent.join(u'&')));
    if (!told.isEmpty())
        QVERIFY2(status.contains(told), qPrintable(status.join(QStringLiteral(" | "))));
}

// After a fill that found fields under new names, the record's edit dialog offers them; taken,
// the record fits the page by name again.
void tst_Renamed::editDialogTakesTheNewNames()
{
    QStringList recorded;
    QVERIFY(recordAndKeep(labelledSignIn(QStringLiteral("user"), QStringLiteral("pw"), QStringLiteral("a")), kSignIn,
                          QStringLiteral("button"), recorded));
    serve(labelledSignIn(QStringLiteral("user"), QStringLiteral("passwd"), QStringLiteral("b")));
    harness->messages.clear();
    harness->messages.script({MessageSeam::Answer::Ok});
    // Manual click: the form is filled and waits for the user.
    BrowserWindow &browser = harness->restart(QStringLiteral("about:blank"));
    harness->menuItem(QStringLiteral("manualClickAction"))->trigger();
    QStringList status;
    connect(&browser.player(), &Player::statusMessage, this, [&status](const QString &text) { status << text; });
    harness->go(url("/page"));
    QVERIFY(BrowserHarness::waitUntil([&] { return !status.isEmpty(); }));
    QCOMPARE(status.first(), QStringLiteral("Found again under new names: pw is now passwd."));

    QVERIFY(showRecordPanel(*harness));
    QVERIFY(clickRecordTab(*harness, 0));
    RecordList &permanent = browser.recordPanel().permanentList();
    permanent.selectRow(0);
    QString offered;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        auto *take = findNamed<QCheckBox>(dialog, QStringLiteral("takeNewNamesBox"));
        offered = take->isVisible() ? take->text() : QString();
        take->setChecked(true);
        QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("saveButton")), Qt::LeftButton);
    });
    QVERIFY(clickRecordButton(*harness, QStringLiteral("editButton")));
    QCOMPARE(offered, QStringLiteral("Take the page's new names: pw is now passwd"));
    const RecordSession updated = permanent.readRecordItem(0);
    QCOMPARE(
        sentPairs(updated.postData.toUtf8()),
        (QStringList{QStringLiteral("user=") + kEmail, QStringLiteral("passwd=") + kPassword, QStringLiteral("go=in")}));
    QCOMPARE(decodeFieldDescriptions(updated.fields).at(1).id, QStringLiteral("bp"));
    QString file;
    QVERIFY(
        readTextFile(QDir(harness->sessionDir()).filePath(makeSessionFileName(updated.url) + QStringLiteral(".xml")), file));
    QVERIFY(file.contains(QStringLiteral("passwd=")));

    // Opened again, it has nothing more to offer.
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        offered = findNamed<QCheckBox>(dialog, QStringLiteral("takeNewNamesBox"))->isVisible() ? QStringLiteral("shown")
                                                                                               : QString();
        dialog.reject();
    });
    QVERIFY(clickRecordButton(*harness, QStringLiteral("editButton")));
    QCOMPARE(offered, QString());
}

// A record kept before fields were described gets its descriptions from its first fill that finds
// every field by name; its file takes them with its next save.
void tst_Renamed::oldRecordDescribedByItsFirstFill()
{
    serve(labelledSignIn(QStringLiteral("user"), QStringLiteral("pw"), QStringLiteral("a")));
    const RecordSession old =
        formRecord(QStringLiteral("Old"), url("/page"), url("/done"), QStringLiteral("user=ann&pw=x&go=in"));
    placeRecord(*harness, QStringLiteral("old.xml"), old);
    harness->messages.script({MessageSeam::Answer::Ok});
    BrowserWindow &browser = harness->start(QStringLiteral("about:blank"));
    harness->menuItem(QStringLiteral("manualClickAction"))->trigger();
    RecordList &permanent = browser.recordPanel().permanentList();
    harness->go(url("/page"));
    QVERIFY(BrowserHarness::waitUntil([&] { return !permanent.readRecordItem(0).fields.isEmpty(); }));
    const QList<FieldDescription> described = decodeFieldDescriptions(permanent.readRecordItem(0).fields);
    QCOMPARE(described.size(), 3);
    QCOMPARE(described.at(0).label, QStringLiteral("Email"));
    QCOMPARE(described.at(1).kind, FieldDescription::Kind::Password);
    QString file;
    QVERIFY(readTextFile(QDir(harness->sessionDir()).filePath(QStringLiteral("old.xml")), file));
    QVERIFY(!file.contains(QStringLiteral("<Fields>")));

    QVERIFY(showRecordPanel(*harness));
    QVERIFY(clickRecordTab(*harness, 0));
    permanent.selectRow(0);
    BrowserHarness::onNextModal([](QDialog &dialog) {
        QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("saveButton")), Qt::LeftButton);
    });
    QVERIFY(clickRecordButton(*harness, QStringLiteral("editButton")));
    QVERIFY(readTextFile(QDir(harness->sessionDir()).filePath(QStringLiteral("old.xml")), file));
    QVERIFY(file.contains(QStringLiteral("<Fields>") + permanent.readRecordItem(0).fields + QStringLiteral("</Fields>")));
}

QUILLSET_E2E_MAIN(tst_Renamed)

#include "tst_e2e_renamed.moc"
