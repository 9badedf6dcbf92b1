// SPDX-License-Identifier: MIT
#include "BrowserHarness.h"
#include "LocalHttpServer.h"

#include "session/Recorder.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QWebEnginePage>

#include <optional>
#include <utility>

namespace {

// The status bar animation ticks once a second.
constexpr int kAnimationTickMs = 1000;

}  // namespace

// The real window and engine against a local server: addresses, links, Back and the status text.
class tst_E2eNavigation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startAddressReplacesHomePage();
    void goOpensTheAddressBox_data();
    void goOpensTheAddressBox();
    void linkAndBackLeaveTheAddressBox();
    void statusTextWhileASlowPageLoads();
    void addressBoxFollowsThePage_data();
    void addressBoxFollowsThePage();
    void enterInTheAddressBox_data();
    void enterInTheAddressBox();

private:
    LocalHttpServer m_server;
};

void tst_E2eNavigation::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.page("/start.html", R"(<html><body><a id="next" href="/second.html">next</a>
<a id="moved" href="/moved">moved</a><form action="/sent.html" method="post"><input name="q" value="x">
<input type="submit" id="send"></form></body></html>)");
    m_server.handle("/moved", [](const LocalHttpServer::Request &) {
        LocalHttpServer::Response moved;
        moved.status = 302;
        moved.headers = {{"Location", "/second.html"}};
        return moved;
    });
    m_server.page("/sent.html", "<html><body>sent</body></html>");
    m_server.page("/second.html", "<html><body>second</body></html>");
    m_server.page("/slow.html", "<html><body>slow</body></html>", 2600);
}

void tst_E2eNavigation::startAddressReplacesHomePage()
{
    BrowserHarness harness;
    const QString start = m_server.url("/start.html").toString();
    BrowserWindow &w = harness.start(start);
    QVERIFY(harness.waitForDocument(start));
    QCOMPARE(harness.addressBox()->text(), start);
    QCOMPARE(w.lastCompletedUrl(), start);
    QVERIFY(harness.button(QStringLiteral("bookmarkButton"))->isEnabled());
}

void tst_E2eNavigation::goOpensTheAddressBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("full address") << m_server.url("/second.html").toString();
    QTest::newRow("without scheme") << m_server.url("/second.html").toString().mid(int(qstrlen("http://")));
}

void tst_E2eNavigation::goOpensTheAddressBox()
{
    QFETCH(QString, typed);
    BrowserHarness harness;
    harness.start(m_server.url("/start.html").toString());
    QVERIFY(harness.waitForDocument(m_server.url("/start.html")));

    harness.go(typed);
    QVERIFY(harness.waitForDocument(m_server.url("/second.html")));
    QCOMPARE(harness.addressBox()->text(), typed);
    QCOMPARE(m_server.requestsTo("/second.html").isEmpty(), false);
}

void tst_E2eNavigation::linkAndBackLeaveTheAddressBox()
{
    BrowserHarness harness;
    const QString start = m_server.url("/start.html").toString();
    BrowserWindow &w = harness.start(start);
    QVERIFY(harness.waitForDocument(start));
    QPushButton *back = harness.button(QStringLiteral("backButton"));
    QVERIFY(!back->isEnabled());

    // A user's click: a navigation a script starts alone is one Back skips.
    QVERIFY(harness.clickElement(QStringLiteral("#next")));
    QVERIFY(harness.waitForDocument(m_server.url("/second.html")));
    QCOMPARE(harness.addressBox()->text(), start);
    QTRY_VERIFY(back->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    QVERIFY(harness.waitForDocument(start));
    QCOMPARE(harness.addressBox()->text(), start);
    QCOMPARE(w.lastCompletedUrl(), start);
}

void tst_E2eNavigation::statusTextWhileASlowPageLoads()
{
    BrowserHarness harness;
    BrowserWindow &w = harness.start(m_server.url("/start.html").toString());
    QVERIFY(harness.waitForDocument(m_server.url("/start.html")));
    QPushButton *bookmark = harness.button(QStringLiteral("bookmarkButton"));

    // As the navigation starts, the window shows nothing of it yet: a load that ends within a
    // moment never shows it.
    std::optional<std::pair<QString, bool>> atStart;
    const QMetaObject::Connection starting = connect(&w.webView(), &WebView::navigationStarting, this, [&] {
        if (!atStart)
            atStart.emplace(w.statusText(), bookmark->isEnabled());
    });
    const QString slow = m_server.url("/slow.html").toString();
    harness.go(slow);
    const QString going = QStringLiteral("Going to ") + slow;
    QVERIFY(BrowserHarness::waitUntil([&] { return w.statusText().startsWith(going); }));
    disconnect(starting);
    QVERIFY(atStart);
    QCOMPARE(atStart->first, QString());
    QVERIFY(atStart->second);
    QVERIFY(!bookmark->isEnabled());
    // The animation runs: it adds two dots a second to the three the text starts with.
    const QRegularExpression dots(QStringLiteral("^") + QRegularExpression::escape(going) + QStringLiteral("(\\.{2})*\\.$"));
    QVERIFY2(dots.match(w.statusText()).hasMatch(), qPrintable(w.statusText()));
    QVERIFY(BrowserHarness::waitUntil([&] { return w.statusText().endsWith(QStringLiteral(".....")); }, 2500));

    QVERIFY(harness.waitForDocument(slow));
    QCOMPARE(w.statusText(), QString());
    // The animation stopped: a tick would have put dots in the empty text.
    BrowserHarness::runEventsFor(kAnimationTickMs + 200);
    QCOMPARE(w.statusText(), QString());
    QVERIFY(bookmark->isEnabled());
}

// With "Address Box Follows the Page" on, the box shows the page the user is on after a link, a
// redirect, a sent form and Back; off, it keeps what was typed.
void tst_E2eNavigation::addressBoxFollowsThePage_data()
{
    QTest::addColumn<bool>("follows");
    QTest::addColumn<QString>("clicked");  // the element the user clicks
    QTest::addColumn<bool>("thenBack");
    QTest::addColumn<QByteArray>("shown");  // the page the box shows at the end, while it follows

    for (const bool follows : {true, false}) {
        const char *option = follows ? "on" : "off";
        QTest::addRow("link, option %s", option) << follows << "#next" << false << QByteArray("/second.html");
        QTest::addRow("redirect, option %s", option) << follows << "#moved" << false << QByteArray("/second.html");
        QTest::addRow("sent form, option %s", option) << follows << "#send" << false << QByteArray("/sent.html");
        QTest::addRow("link then Back, option %s", option) << follows << "#next" << true << QByteArray("/start.html");
    }
}

void tst_E2eNavigation::addressBoxFollowsThePage()
{
    QFETCH(bool, follows);
    QFETCH(QString, clicked);
    QFETCH(bool, thenBack);
    QFETCH(QByteArray, shown);
    BrowserHarness harness;
    harness.start(QStringLiteral("about:blank"));
    QAction *option = harness.menuItem(QStringLiteral("addressFollowsAction"));
    QVERIFY(!option->isChecked());
    if (follows)
        option->trigger();
    // Typed without its scheme: a box that follows shows the whole address of the page.
    const QString typed = m_server.url("/start.html").toString().mid(int(qstrlen("http://")));
    harness.go(typed);
    QVERIFY(harness.waitForDocument(m_server.url("/start.html")));
    QLineEdit *box = harness.addressBox();
    QCOMPARE(box->text(), follows ? m_server.url("/start.html").toString() : typed);

    QVERIFY(harness.clickElement(clicked));
    const QByteArray reached = clicked == QLatin1String("#send") ? "/sent.html" : "/second.html";
    QVERIFY(harness.waitForDocument(m_server.url(QString::fromLatin1(reached))));
    QTRY_COMPARE(box->text(), follows ? m_server.url(QString::fromLatin1(reached)).toString() : typed);
    if (thenBack) {
        QTRY_VERIFY(harness.button(QStringLiteral("backButton"))->isEnabled());
        QTest::mouseClick(harness.button(QStringLiteral("backButton")), Qt::LeftButton);
        QVERIFY(harness.waitForDocument(m_server.url("/start.html")));
    }
    QTRY_COMPARE(box->text(), follows ? m_server.url(QString::fromLatin1(shown)).toString() : typed);
}

// Enter in the address box goes there as Go does while the box follows the page, and starts
// nothing while it does not.
void tst_E2eNavigation::enterInTheAddressBox_data()
{
    QTest::addColumn<bool>("follows");
    QTest::newRow("option on") << true;
    QTest::newRow("option off") << false;
}

void tst_E2eNavigation::enterInTheAddressBox()
{
    QFETCH(bool, follows);
    BrowserHarness harness;
    BrowserWindow &w = harness.start(m_server.url("/start.html").toString());
    QVERIFY(harness.waitForDocument(m_server.url("/start.html")));
    if (follows)
        harness.menuItem(QStringLiteral("addressFollowsAction"))->trigger();
    // The panel shown, as Go's auto-hide step finds it.
    QTest::mouseClick(harness.button(QStringLiteral("hideRecordButton")), Qt::LeftButton);
    QVERIFY(harness.menuItem(QStringLiteral("autoHideAction"))->isChecked());
    w.recorder().disarm();
    m_server.clearRequests();

    QLineEdit *box = harness.addressBox();
    box->setFocus();
    box->selectAll();
    const QString second = m_server.url("/second.html").toString();
    QTest::keyClicks(box, second);
    QTest::keyClick(box, Qt::Key_Return);
    if (follows) {
        QVERIFY(harness.waitForDocument(second));
        QCOMPARE(box->text(), second);
        QVERIFY(w.recorder().isArmed());
        QVERIFY(harness.menuItem(QStringLiteral("hideRecordAction"))->isChecked());
    } else {
        // A navigation would have asked the server long before this.
        BrowserHarness::runEventsFor(500);
        QVERIFY(m_server.requestsTo("/second.html").isEmpty());
        QCOMPARE(w.webView().url(), m_server.url("/start.html"));
        QVERIFY(!w.recorder().isArmed());
        QVERIFY(!harness.menuItem(QStringLiteral("hideRecordAction"))->isChecked());
    }
}

QUILLSET_E2E_MAIN(tst_E2eNavigation)
#include "tst_e2e_navigation.moc"
