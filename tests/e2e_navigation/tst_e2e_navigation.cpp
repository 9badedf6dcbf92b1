// SPDX-License-Identifier: MIT
#include "BrowserHarness.h"
#include "LocalHttpServer.h"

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

private:
    LocalHttpServer m_server;
};

void tst_E2eNavigation::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.page("/start.html", "<html><body><a id='next' href='/second.html'>next</a></body></html>");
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

QUILLSET_E2E_MAIN(tst_E2eNavigation)
#include "tst_e2e_navigation.moc"
