// SPDX-License-Identifier: MIT
// The browser's keys, pressed on the real window: each does what its command does.
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "Screenshot.h"
#include "window/RecordPanel.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWebEnginePage>

class tst_E2eKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reload_data();
    void reload();
    void stoppedLoadEndsAsACompletion_data();
    void stoppedLoadEndsAsACompletion();
    void backAndForward();
    void addressBox_data();
    void addressBox();
    void findInPage();
    void zoom();
    void closeAndQuitAsk_data();
    void closeAndQuitAsk();
    void menuMnemonics();

private:
    BrowserWindow &window() { return m_harness->browser(); }
    // Presses the keys where the user's focus is, in the active main window.
    void press(const QKeySequence &keys);

    LocalHttpServer m_server;
    std::unique_ptr<BrowserHarness> m_harness;
};

void tst_E2eKeys::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.page("/a.html", "<html><head><title>A</title></head><body>page a</body></html>");
    m_server.page("/b.html", "<html><head><title>B</title></head><body>page b</body></html>");
    m_server.page("/slow.html", "<html><head><title>Slow</title></head><body>slow</body></html>", 8000);
    m_server.page("/slow.png", "", 8000);
    // The page stops its own load while its picture is on the way.
    m_server.page("/stops.html", "<html><head><title>Stops</title></head><body><img src='/slow.png'>"
                                 "<script>window.stop()</script></body></html>");
    m_server.page("/fruit.html", "<html><body><p>apple pear apple</p><p>plum apple</p></body></html>");
}

void tst_E2eKeys::init()
{
    m_harness = std::make_unique<BrowserHarness>();
    m_harness->start(m_server.url("/a.html").toString());
    QVERIFY(m_harness->waitForDocument(m_server.url("/a.html")));
    window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void tst_E2eKeys::cleanup()
{
    m_harness.reset();
}

void tst_E2eKeys::press(const QKeySequence &keys)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window();
    QTest::keySequence(target, keys);
}

void tst_E2eKeys::reload_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("F5") << QKeySequence(Qt::Key_F5);
    QTest::newRow("Ctrl+R") << QKeySequence(Qt::CTRL | Qt::Key_R);
}

void tst_E2eKeys::reload()
{
    QFETCH(QKeySequence, keys);
    const qsizetype before = m_server.requestsTo("/a.html").size();
    window().webView().setFocus();
    press(keys);
    QVERIFY(m_harness->waitForDocument(m_server.url("/a.html")));
    QCOMPARE(m_server.requestsTo("/a.html").size(), before + 1);
    // A reload is a navigation like any other.
    QVERIFY(!window().statusText().startsWith(QStringLiteral("Going to")));
}

void tst_E2eKeys::stoppedLoadEndsAsACompletion_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("escape");       // pressed by the user; else the page stops itself
    QTest::addColumn<QByteArray>("shown");  // the page shown once the load ended
    QTest::newRow("Esc") << QByteArray("/slow.html") << true << QByteArray("/a.html");
    QTest::newRow("the page's own stop") << QByteArray("/stops.html") << false << QByteArray("/stops.html");
}

void tst_E2eKeys::stoppedLoadEndsAsACompletion()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, escape);
    QFETCH(QByteArray, shown);
    QPushButton *bookmark = m_harness->button(QStringLiteral("bookmarkButton"));
    QVERIFY(bookmark->isEnabled());
    m_harness->go(m_server.url(QString::fromLatin1(path)).toString());
    QVERIFY(BrowserHarness::waitUntil([this, &path] { return !m_server.requestsTo(path).isEmpty(); }));
    if (escape) {
        // The window shows a load once it has run a moment.
        QVERIFY(BrowserHarness::waitUntil([this] { return window().statusText().startsWith(QStringLiteral("Going to")); }));
        QVERIFY(!bookmark->isEnabled());
        window().webView().setFocus();
        press(QKeySequence(Qt::Key_Escape));
    }
    const QString shownUrl = m_server.url(QString::fromLatin1(shown)).toString();
    QVERIFY(BrowserHarness::waitUntil([&] {
        return window().statusText().isEmpty() && bookmark->isEnabled() && window().lastCompletedUrl() == shownUrl;
    }));
    QCOMPARE(window().webView().url(), m_server.url(QString::fromLatin1(shown)));
    QCOMPARE(window().lastCompletedUrl(), m_server.url(QString::fromLatin1(shown)).toString());
    QVERIFY(window().webView().title() != QLatin1String("Slow"));
    // The animation stopped with the load: a second later the panel still holds no dots.
    BrowserHarness::runEventsFor(1500);
    QCOMPARE(window().statusText(), QString());
}

void tst_E2eKeys::backAndForward()
{
    QVERIFY(m_harness->goAndWait(m_server.url("/b.html")));
    window().webView().setFocus();
    press(QKeySequence(Qt::ALT | Qt::Key_Left));
    QVERIFY(m_harness->waitForDocument(m_server.url("/a.html")));
    QCOMPARE(window().webView().title(), QStringLiteral("A"));
    // Back is the Back button's command: the address box stays as Go left it.
    QCOMPARE(m_harness->addressBox()->text(), m_server.url("/b.html").toString());
    press(QKeySequence(Qt::ALT | Qt::Key_Right));
    QVERIFY(m_harness->waitForDocument(m_server.url("/b.html")));
    QCOMPARE(window().webView().title(), QStringLiteral("B"));
}

void tst_E2eKeys::addressBox_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Ctrl+L") << QKeySequence(Qt::CTRL | Qt::Key_L);
    QTest::newRow("F6") << QKeySequence(Qt::Key_F6);
    QTest::newRow("Alt+D") << QKeySequence(Qt::ALT | Qt::Key_D);
}

void tst_E2eKeys::addressBox()
{
    QFETCH(QKeySequence, keys);
    QLineEdit *box = m_harness->addressBox();
    window().webView().setFocus();
    QVERIFY(BrowserHarness::waitUntil([box] { return !box->hasFocus(); }));
    press(keys);
    QVERIFY(BrowserHarness::waitUntil([box] { return box->hasFocus(); }));
    QCOMPARE(box->selectedText(), box->text());
    QVERIFY(!box->text().isEmpty());
    // Enter in it starts nothing.
    m_harness->forgetCompleted();
    const qsizetype before = m_server.requestsTo("/a.html").size();
    QTest::keyClick(box, Qt::Key_Return);
    BrowserHarness::runEventsFor(300);
    QCOMPARE(m_server.requestsTo("/a.html").size(), before);
    QCOMPARE(m_harness->completedUrls(), QStringList());
}

void tst_E2eKeys::findInPage()
{
    QVERIFY(m_harness->goAndWait(m_server.url("/fruit.html")));
    auto *bar = findNamed<QWidget>(window(), QStringLiteral("findBar"));
    QVERIFY(!bar->isVisible());
    window().webView().setFocus();
    press(QKeySequence(Qt::CTRL | Qt::Key_F));
    QVERIFY(bar->isVisible());
    auto *text = findNamed<QLineEdit>(*bar, QStringLiteral("findText"));
    QVERIFY(text->hasFocus());
    auto *count = findNamed<QLabel>(*bar, QStringLiteral("findCount"));
    QTest::keyClicks(text, QStringLiteral("apple"));
    QVERIFY(BrowserHarness::waitUntil([count] { return count->text() == QLatin1String("1 of 3"); }));
    saveScreenshot(window(), QStringLiteral("find-bar"));
    QTest::mouseClick(findNamed<QPushButton>(*bar, QStringLiteral("findNext")), Qt::LeftButton);
    QVERIFY(BrowserHarness::waitUntil([count] { return count->text() == QLatin1String("2 of 3"); }));
    QVERIFY(text->hasFocus());
    QTest::mouseClick(findNamed<QPushButton>(*bar, QStringLiteral("findPrevious")), Qt::LeftButton);
    QVERIFY(BrowserHarness::waitUntil([count] { return count->text() == QLatin1String("1 of 3"); }));
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(BrowserHarness::waitUntil([count] { return count->text() == QLatin1String("2 of 3"); }));
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("cherry"));
    QVERIFY(BrowserHarness::waitUntil([count] { return count->text() == QLatin1String("No matches"); }));
    press(QKeySequence(Qt::Key_Escape));
    QVERIFY(!bar->isVisible());
}

void tst_E2eKeys::zoom()
{
    WebView &view = window().webView();
    view.setFocus();
    QCOMPARE(view.zoomFactor(), 1.0);
    press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(view.zoomFactor(), 1.1);
    press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(view.zoomFactor(), 1.25);
    press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(view.zoomFactor(), 0.9);
    press(QKeySequence(Qt::CTRL | Qt::Key_0));
    QCOMPARE(view.zoomFactor(), 1.0);
}

void tst_E2eKeys::closeAndQuitAsk_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("close, Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    QTest::newRow("quit, Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q);
}

void tst_E2eKeys::closeAndQuitAsk()
{
    QFETCH(QKeySequence, keys);
    window().recordPanel().temporaryList().addRecordItemWithKey(
        QStringLiteral("K1"), {RecordType::Form, "Session1", "http://a.example/", "", "", "", ""});
    const QString question =
        QStringLiteral("You have temporary record not saved as permanent yet, do you really want to exit?");
    m_harness->messages.script({MessageSeam::Answer::No});
    press(keys);
    QCOMPARE(m_harness->messages.texts(), QStringList{question});
    QVERIFY(window().isVisible());

    m_harness->messages.clear();
    m_harness->messages.script({MessageSeam::Answer::Yes});
    press(keys);
    QCOMPARE(m_harness->messages.texts(), QStringList{question});
    QVERIFY(!window().isVisible());
}

// Alt and a menu's underlined letter open it; its items' letters choose them.
void tst_E2eKeys::menuMnemonics()
{
    QAction *about = m_harness->menuItem(QStringLiteral("aboutAction"));
    bool aboutShown = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        aboutShown = dialog.windowTitle() == QLatin1String("About Quillset");
        dialog.accept();
    });
    QTest::keyClick(&window(), Qt::Key_H, Qt::AltModifier);
    QVERIFY(BrowserHarness::waitUntil([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu->actions().contains(about));
    QTest::keyClick(menu, Qt::Key_A);
    QVERIFY(BrowserHarness::waitUntil([&] { return aboutShown; }));
}

QUILLSET_E2E_MAIN(tst_E2eKeys)

#include "tst_e2e_keys.moc"
