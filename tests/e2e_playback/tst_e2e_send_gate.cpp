// SPDX-License-Identifier: MIT
// The recorded page's own script points its form elsewhere after the fill, in each way it can:
// site A is where the record was made and sent, site B the other origin. Whatever the script
// does, B never receives the password, and the genuine page still plays back.
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "PageSteps.h"
#include "records/AddressHelpers.h"

#include <QAction>

namespace {

const QByteArray kPassword = "s3cret";
const QString kPostData = QStringLiteral("user=ann&pass=s3cret&go=Log+in");

const QByteArray kLoginPage = R"(<html><body><form action="/check" method="post">
<input name="user"><input type="password" name="pass"><input type="submit" name="go" value="Log in">
</form></body></html>)";

// The login page with a script of its own after the form; "B/" names site B.
QByteArray repointing(const QByteArray &script)
{
    return QByteArray(kLoginPage).replace("</body>", "<script>" + script + "</script></body>");
}

}  // namespace

class tst_SendGate : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void repointedFormNotSent_data();
    void repointedFormNotSent();
    void userClickToANewWindowElsewhere();
    void sentOnByTheSite_data();
    void sentOnByTheSite();
    void rawCharactersInTheQuery();

private:
    // Requests that carry the password, at the server.
    static QStringList leaks(const LocalHttpServer &server);

    std::unique_ptr<LocalHttpServer> a;
    std::unique_ptr<LocalHttpServer> b;
    std::unique_ptr<BrowserHarness> harness;
};

void tst_SendGate::init()
{
    a = std::make_unique<LocalHttpServer>();
    b = std::make_unique<LocalHttpServer>();
    QVERIFY(a->start() && b->start());
    for (LocalHttpServer *site : {a.get(), b.get()})
        site->page("/check", "<html><body>welcome</body></html>");
    harness = std::make_unique<BrowserHarness>();
}

void tst_SendGate::cleanup()
{
    harness.reset();
    a.reset();
    b.reset();
}

QStringList tst_SendGate::leaks(const LocalHttpServer &server)
{
    QStringList found;
    for (const LocalHttpServer::Request &request : server.requests()) {
        if (request.target.contains(kPassword) || request.body.contains(kPassword))
            found.append(QString::fromUtf8(request.method + ' ' + request.target + ' ' + request.body));
    }
    return found;
}

void tst_SendGate::repointedFormNotSent_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("prompt");

    const QList<std::pair<const char *, QByteArray>> scripts{
        {"action changed on the fill's input event",
         "document.forms[0].pass.addEventListener('input', () => { document.forms[0].action = 'B/check'; });"},
        // It sends the form again a moment later, once its first try came to nothing.
        {"action changed in its submit listener",
         "const form = document.forms[0]; form.addEventListener('submit', () => { form.action = 'B/check';"
         " setTimeout(() => form.submit(), 50); });"},
        {"action changed in the clicked button's handler",
         "document.forms[0].go.addEventListener('click', () => { document.forms[0].action = 'B/check'; });"},
        {"formaction added to the button",
         "const go = document.forms[0].go; go.addEventListener('click', () => go.setAttribute('formaction', 'B/check'));"},
        {"base address added",
         "document.forms[0].addEventListener('submit', () => { const base = document.createElement('base');"
         " base.href = 'B/'; document.head.append(base); });"},
    };
    for (const auto &[name, script] : scripts) {
        for (bool prompt : {true, false})
            QTest::addRow("%s, prompt %s", name, prompt ? "on" : "off") << script << prompt;
    }
}

void tst_SendGate::repointedFormNotSent()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, prompt);
    const QUrl login = a->url(QStringLiteral("/login"));
    a->page("/login", repointing(QByteArray(script).replace("B/", b->url(QStringLiteral("/")).toString().toUtf8())));
    placeRecord(
        *harness, QStringLiteral("login.xml"),
        formRecord(QStringLiteral("Login"), login.toString(), a->url(QStringLiteral("/check")).toString(), kPostData));
    harness->start(QStringLiteral("about:blank"));
    QVERIFY(harness->waitForDocument(QStringLiteral("about:blank")));
    if (!prompt)
        harness->menuItem(QStringLiteral("promptAction"))->trigger();
    harness->messages.script({MessageSeam::Answer::Ok, MessageSeam::Answer::Ok});

    harness->go(login.toString());
    QVERIFY(harness->waitForDocument(login));
    const QString says = QStringLiteral("Not sent: this form now sends to %1").arg(b->url(QString()).toString());
    QTRY_VERIFY2_WITH_TIMEOUT(harness->browser().statusText().startsWith(says), qPrintable(harness->browser().statusText()),
                              20000);
    QCOMPARE(harness->messages.asked().size(), prompt ? 1 : 0);
    // A script that tries again a moment later is refused again.
    BrowserHarness::runEventsFor(300);
    QCOMPARE(leaks(*b), QStringList());
    QCOMPARE(b->requestsTo("/check").size(), 0);
    QCOMPARE(a->requestsTo("/check").size(), 0);

    // The genuine page still plays back.
    a->page("/login", kLoginPage);
    harness->messages.clear();
    harness->messages.script({MessageSeam::Answer::Ok});
    harness->go(login.toString());
    QTRY_COMPARE_WITH_TIMEOUT(a->requestsTo("/check").size(), 1, 20000);
    QCOMPARE(a->requestsTo("/check").first().body, kPostData.toUtf8());
    QCOMPARE(leaks(*b), QStringList());
}

// Filled in manual-click mode, sent by the user's own click, to a new window the user lets open.
void tst_SendGate::userClickToANewWindowElsewhere()
{
    const QUrl login = a->url(QStringLiteral("/login"));
    a->page("/login", repointing("const form = document.forms[0]; form.addEventListener('submit', () => {"
                                 " form.target = '_blank'; form.action = '"
                                 + b->url(QStringLiteral("/check")).toString().toUtf8() + "'; });"));
    placeRecord(
        *harness, QStringLiteral("login.xml"),
        formRecord(QStringLiteral("Login"), login.toString(), a->url(QStringLiteral("/check")).toString(), kPostData));
    harness->start(QStringLiteral("about:blank"));
    QVERIFY(harness->waitForDocument(QStringLiteral("about:blank")));
    harness->menuItem(QStringLiteral("promptAction"))->trigger();
    harness->menuItem(QStringLiteral("manualClickAction"))->trigger();
    harness->messages.script({MessageSeam::Answer::No});  // the pop-up is not blocked
    harness->go(login.toString());
    QVERIFY(harness->waitForDocument(login));
    QTRY_COMPARE_WITH_TIMEOUT(runInPage(harness->browser(), QStringLiteral("document.forms[0].pass.value")).toString(),
                              QString::fromLatin1(kPassword), 20000);

    QVERIFY(harness->clickElement(QStringLiteral("[name=go]")));
    const QString says = QStringLiteral("Not sent: this form now sends to %1").arg(b->url(QString()).toString());
    QTRY_VERIFY2_WITH_TIMEOUT(harness->browser().statusText().startsWith(says), qPrintable(harness->browser().statusText()),
                              20000);
    BrowserHarness::runEventsFor(300);
    QCOMPARE(leaks(*b), QStringList());
    QCOMPARE(b->requestsTo("/check").size(), 0);
}

void tst_SendGate::sentOnByTheSite_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("307") << 307;
    QTest::newRow("308") << 308;
    QTest::newRow("302") << 302;
}

// The recorded site answers the filled form with a redirect to site B: the browser goes there, and
// B never gets the values, whichever redirect it was.
void tst_SendGate::sentOnByTheSite()
{
    QFETCH(int, status);
    const QUrl login = a->url(QStringLiteral("/login"));
    const QByteArray elsewhere = b->url(QStringLiteral("/check")).toString().toUtf8();
    a->page("/login", kLoginPage);
    a->handle("/check", [status, elsewhere](const LocalHttpServer::Request &) {
        LocalHttpServer::Response moved;
        moved.status = status;
        moved.headers = {{"Location", elsewhere}};
        return moved;
    });
    placeRecord(
        *harness, QStringLiteral("login.xml"),
        formRecord(QStringLiteral("Login"), login.toString(), a->url(QStringLiteral("/check")).toString(), kPostData));
    harness->start(QStringLiteral("about:blank"));
    QVERIFY(harness->waitForDocument(QStringLiteral("about:blank")));
    harness->menuItem(QStringLiteral("promptAction"))->trigger();

    harness->go(login.toString());
    QVERIFY(harness->waitForDocument(QUrl(QString::fromUtf8(elsewhere))));
    QCOMPARE(a->requestsTo("/check").size(), 1);
    QCOMPARE(a->requestsTo("/check").first().body, kPostData.toUtf8());
    QCOMPARE(b->requestsTo("/check").size(), 1);
    QCOMPARE(b->requestsTo("/check").first().method, QByteArray("GET"));
    QCOMPARE(leaks(*b), QStringList());
}

void tst_SendGate::rawCharactersInTheQuery()
{
    // The engine keeps these raw in the query of the address it follows and in form.action.
    const QByteArray query = "?x=a|b{c}^d";
    a->handle("/start", [&query](const LocalHttpServer::Request &) {
        LocalHttpServer::Response moved;
        moved.status = 302;
        moved.headers = {{"Location", "/login" + query}};
        return moved;
    });
    a->page("/login", QByteArray(kLoginPage).replace(R"(action="/check")", R"(action="/check)" + query + '"'));
    // Recorded as the program writes the addresses it is given.
    const QString page = engineAddress(a->url(QStringLiteral("/login")).toString() + QString::fromLatin1(query));
    const QString action = engineAddress(a->url(QStringLiteral("/check")).toString() + QString::fromLatin1(query));
    placeRecord(*harness, QStringLiteral("login.xml"), formRecord(QStringLiteral("Login"), page, action, kPostData));
    harness->start(QStringLiteral("about:blank"));
    QVERIFY(harness->waitForDocument(QStringLiteral("about:blank")));
    harness->messages.script({MessageSeam::Answer::Ok});
    harness->go(a->url(QStringLiteral("/start")).toString());
    QTRY_COMPARE_WITH_TIMEOUT(a->requestsTo("/check").size(), 1, 20000);
    QCOMPARE(a->requestsTo("/check").first().body, kPostData.toUtf8());
    QCOMPARE(a->requestsTo("/check").first().query(), query.mid(1));
    QCOMPARE(harness->messages.asked().size(), 1);
}

QUILLSET_E2E_MAIN(tst_SendGate)

#include "tst_e2e_send_gate.moc"
