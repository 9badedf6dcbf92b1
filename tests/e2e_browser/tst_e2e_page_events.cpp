// SPDX-License-Identifier: MIT
// What a page does to the browser, through the real window: its process crashes, it asks leave
// for a feature of the computer, it goes full screen.
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "PageSteps.h"
#include "Screenshot.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QWebEnginePage>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/types.h>
#endif

class tst_E2ePageEvents : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void crashedPageShowsSoAndReloads();
    void crashEndsAWaitForAForm();
    void permissionsAreAskedAndDeniedByDefault_data();
    void permissionsAreAskedAndDeniedByDefault();
    void fullScreenIsGrantedAndEscLeavesIt();

private:
    BrowserWindow &window() { return m_harness->browser(); }
    // Ends the page's process, as a crash would.
    void crashPage();

    LocalHttpServer m_server;
    std::unique_ptr<BrowserHarness> m_harness;
};

void tst_E2ePageEvents::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.page("/a.html", "<html><head><title>A</title></head><body>page a</body></html>");
    m_server.page("/late.html", "<html><head><title>Late</title></head><body>the form comes later</body></html>");
    m_server.page("/location.html",
                  "<html><body><script>navigator.geolocation.getCurrentPosition("
                  "() => document.title = 'granted', e => document.title = 'denied');</script></body></html>");
    m_server.page("/notify.html", "<html><body><script>Notification.requestPermission()"
                                  ".then(p => document.title = p);</script></body></html>");
    m_server.page("/video.html", "<html><body style='margin:0'><button id='full' style='width:200px;height:80px'"
                                 " onclick='document.documentElement.requestFullscreen()'>Full screen</button>"
                                 "</body></html>");
}

void tst_E2ePageEvents::init()
{
    m_harness = std::make_unique<BrowserHarness>();
}

void tst_E2ePageEvents::cleanup()
{
    m_harness.reset();
}

void tst_E2ePageEvents::crashPage()
{
#if defined(Q_OS_UNIX)
    const qint64 pid = window().webView().page()->renderProcessPid();
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
#else
    m_harness->go(QStringLiteral("chrome://crash"));
#endif
}

void tst_E2ePageEvents::crashedPageShowsSoAndReloads()
{
    m_harness->start(QStringLiteral("about:blank"));
    QVERIFY(m_harness->goAndWait(m_server.url("/a.html")));
    auto *crash = findNamed<QWidget>(window(), QStringLiteral("crashPage"));
    QVERIFY(!crash->isVisible());
    crashPage();
    QVERIFY(BrowserHarness::waitUntil([crash] { return crash->isVisible(); }));
    QCOMPARE(crash->geometry(), window().webView().geometry());
    const QString text = findNamed<QLabel>(*crash, QStringLiteral("crashText"))->text();
    QVERIFY2(text.contains(m_server.url("/a.html").toString()), qPrintable(text));
    QVERIFY2(window().statusText().startsWith(QStringLiteral("The page stopped working")),
             qPrintable(window().statusText()));
    saveScreenshot(window(), QStringLiteral("crash-page"));

    const qsizetype before = m_server.requestsTo("/a.html").size();
    QTest::mouseClick(findNamed<QPushButton>(*crash, QStringLiteral("crashReload")), Qt::LeftButton);
    QVERIFY(m_harness->waitForDocument(m_server.url("/a.html")));
    QVERIFY(!crash->isVisible());
    QCOMPARE(m_server.requestsTo("/a.html").size(), before + 1);
    QCOMPARE(window().webView().title(), QStringLiteral("A"));
}

void tst_E2ePageEvents::crashEndsAWaitForAForm()
{
    const QString page = m_server.url("/late.html").toString();
    placeRecord(*m_harness, QStringLiteral("late.xml"),
                formRecord(QStringLiteral("Late"), page, m_server.url("/check").toString(), QStringLiteral("user=ann")));
    m_harness->messages.script({MessageSeam::Answer::Ok});
    m_harness->start(page);
    QVERIFY(m_harness->waitForDocument(page));
    QVERIFY(BrowserHarness::waitUntil([this] { return window().player().isWaitingForForm(); }));
    crashPage();
    QVERIFY(BrowserHarness::waitUntil([this] { return !window().player().isWaitingForForm(); }, 2000));
    QVERIFY(window().statusText() != kFormNotFoundText);
}

void tst_E2ePageEvents::permissionsAreAskedAndDeniedByDefault_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("wants");
    QTest::addColumn<QString>("deniedTitle");
    QTest::newRow("location") << QByteArray("/location.html") << "know your location"
                              << "denied";
    QTest::newRow("notifications") << QByteArray("/notify.html") << "show you notifications"
                                   << "denied";
}

void tst_E2ePageEvents::permissionsAreAskedAndDeniedByDefault()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, wants);
    QFETCH(QString, deniedTitle);
    m_harness->start(QStringLiteral("about:blank"));
    QVERIFY(m_harness->goAndWait(m_server.url(QString::fromLatin1(path))));
    QVERIFY(BrowserHarness::waitUntil([this, &deniedTitle] { return window().webView().title() == deniedTitle; }));
    const QString site = m_server.url(QString()).toString();
    QCOMPARE(m_harness->messages.texts(),
             QStringList{QStringLiteral("The site %1 wants to %2. Allow it?").arg(site, wants)});
    QCOMPARE(m_harness->messages.asked().constFirst().buttons, MessageSeam::Buttons::YesNo);
    // Enter on the question denies too.
    QCOMPARE(m_harness->messages.asked().constFirst().defaultAnswer, MessageSeam::Answer::No);
}

void tst_E2ePageEvents::fullScreenIsGrantedAndEscLeavesIt()
{
    m_harness->start(QStringLiteral("about:blank"));
    QVERIFY(m_harness->goAndWait(m_server.url("/video.html")));
    const QRect viewGeometry = window().webView().geometry();
    QVERIFY(m_harness->clickElement(QStringLiteral("#full")));
    QVERIFY(BrowserHarness::waitUntil([this] { return window().isFullScreen(); }));
    QVERIFY(!window().menuBar()->isVisible());
    QVERIFY(!window().statusBar()->isVisible());
    QVERIFY(!findNamed<QWidget>(window(), QStringLiteral("addressBox"))->isVisible());
    QVERIFY(BrowserHarness::waitUntil([this] { return window().webView().geometry() == window().centralWidget()->rect(); }));

    window().webView().setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(BrowserHarness::waitUntil([this] { return !window().isFullScreen(); }));
    QVERIFY(window().menuBar()->isVisible());
    QVERIFY(window().statusBar()->isVisible());
    QVERIFY(findNamed<QWidget>(window(), QStringLiteral("addressBox"))->isVisible());
    QVERIFY(BrowserHarness::waitUntil([&] { return window().webView().geometry().topLeft() == viewGeometry.topLeft(); }));
    QVERIFY(BrowserHarness::waitUntil(
        [this] { return runInPage(window(), QStringLiteral("document.fullscreenElement === null")).toBool(); }));
}

QUILLSET_E2E_MAIN(tst_E2ePageEvents)

#include "tst_e2e_page_events.moc"
