#include "BrowserHarness.h"
#include "LocalHttpServer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QWebEnginePage>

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
    frmBrowser &w = harness.start(start);
    QVERIFY(harness.waitForDocument(start));
    QCOMPARE(w.txtUrl->text(), start);
    QCOMPARE(w.strLastUrl, start);
    QVERIFY(w.cmdBookmark->isEnabled());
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
    frmBrowser &w = harness.start(m_server.url("/start.html").toString());
    QVERIFY(harness.waitForDocument(m_server.url("/start.html")));

    w.txtUrl->setText(typed);
    w.cmdPlayback->click();
    QVERIFY(harness.waitForDocument(m_server.url("/second.html")));
    QCOMPARE(w.txtUrl->text(), typed);
    QCOMPARE(m_server.requestsTo("/second.html").isEmpty(), false);
}

void tst_E2eNavigation::linkAndBackLeaveTheAddressBox()
{
    BrowserHarness harness;
    const QString start = m_server.url("/start.html").toString();
    frmBrowser &w = harness.start(start);
    QVERIFY(harness.waitForDocument(start));
    QVERIFY(!w.cmdBack->isEnabled());

    // A user's click: a navigation a script starts alone is one Back skips.
    QVERIFY(harness.clickElement(QStringLiteral("#next")));
    QVERIFY(harness.waitForDocument(m_server.url("/second.html")));
    QCOMPARE(w.txtUrl->text(), start);
    QTRY_VERIFY(w.cmdBack->isEnabled());

    w.cmdBack->click();
    QVERIFY(harness.waitForDocument(start));
    QCOMPARE(w.txtUrl->text(), start);
    QCOMPARE(w.strLastUrl, start);
}

void tst_E2eNavigation::statusTextWhileASlowPageLoads()
{
    BrowserHarness harness;
    frmBrowser &w = harness.start(m_server.url("/start.html").toString());
    QVERIFY(harness.waitForDocument(m_server.url("/start.html")));

    const QString slow = m_server.url("/slow.html").toString();
    w.txtUrl->setText(slow);
    w.cmdPlayback->click();
    const QString going = QStringLiteral("Going to ") + slow;
    QVERIFY(BrowserHarness::waitUntil([&] { return w.statusText().startsWith(going); }));
    QVERIFY(!w.cmdBookmark->isEnabled());
    QVERIFY(w.Timer1.isActive());
    // The timer adds two dots a second to the three the text starts with.
    const QRegularExpression dots(QStringLiteral("^") + QRegularExpression::escape(going) + QStringLiteral("(\\.{2})*\\.$"));
    QVERIFY2(dots.match(w.statusText()).hasMatch(), qPrintable(w.statusText()));
    QVERIFY(BrowserHarness::waitUntil([&] { return w.statusText().endsWith(QStringLiteral(".....")); }, 2500));

    QVERIFY(harness.waitForDocument(slow));
    QCOMPARE(w.statusText(), QString());
    QVERIFY(!w.Timer1.isActive());
    QVERIFY(w.cmdBookmark->isEnabled());
}

QUILLSET_E2E_MAIN(tst_E2eNavigation)
#include "tst_e2e_navigation.moc"
