// SPDX-License-Identifier: MIT
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "Screenshot.h"
#include "browser/PopupBlocker.h"
#include "browser/PopupWindow.h"
#include "window/StatusPanel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

// Pop-ups asked for by a real page, decided by the main window.
class tst_E2ePopup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void blockingOnBlocksWithoutAsking();
    void askedAnswer_data();
    void askedAnswer();
    void countSurvivesSwitchingBlockingOffAndOn();
    void closingAPopupClosesOnlyIt();
    void popupSignsIn();
    void counterPanelShowsItsTextWhole_data();
    void counterPanelShowsItsTextWhole();
    void statusPanelsAreStatusText();
    void linkMenuOpensAWindowWithoutAsking_data();
    void linkMenuOpensAWindowWithoutAsking();

private:
    void openPopup();
    // Opens the context menu of the element; null when none showed.
    QMenu *contextMenuOf(const QString &selector);
    QList<PopupWindow *> popups() { return m_harness->browser().findChildren<PopupWindow *>(); }
    QAction *blockItem() { return m_harness->menuItem(QStringLiteral("blockAction")); }

    LocalHttpServer m_server;
    std::unique_ptr<BrowserHarness> m_harness;
};

const QString kQuestion = QStringLiteral("Pop-up window is required, do you want to block pop-up?");

void tst_E2ePopup::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.page("/opener.html", "<html><body><button id='open' onclick=\"window.open('/popup.html', '_blank',"
                                  " 'width=320,height=240')\">open</button></body></html>");
    m_server.page("/popup.html", "<html><head><title>Pop-up</title></head><body>pop-up</body></html>");
    m_server.page("/links.html", "<html><body><a id='link' href='/popup.html' style='font-size:40px'>a link</a>"
                                 "</body></html>");
    m_server.page("/sign-in-opener.html", "<html><body><button id='open' onclick=\"window.open('/members.html',"
                                          " '_blank', 'width=320,height=240')\">sign in</button></body></html>");
    m_server.handle("/members.html", [](const LocalHttpServer::Request &request) {
        LocalHttpServer::Response response;
        if (request.headers.value("authorization") == "Basic " + QByteArray("ann:pw").toBase64()) {
            response.body = "<html><head><title>Members</title></head><body>welcome</body></html>";
            return response;
        }
        response.status = 401;
        response.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"Members\"")));
        return response;
    });
}

void tst_E2ePopup::init()
{
    m_server.clearRequests();
    m_harness = std::make_unique<BrowserHarness>();
    m_harness->start(m_server.url("/opener.html").toString());
    QVERIFY(m_harness->waitForDocument(m_server.url("/opener.html")));
    m_harness->messages.clear();
}

void tst_E2ePopup::cleanup()
{
    m_harness.reset();
}

// The page's own button, clicked as a user would.
void tst_E2ePopup::openPopup()
{
    const QString before = m_harness->browser().popupStatusText();
    const qsizetype asked = m_harness->messages.asked().size();
    const qsizetype open = popups().size();
    QVERIFY(m_harness->clickElement(QStringLiteral("#open")));
    QVERIFY(BrowserHarness::waitUntil([&] {
        return m_harness->messages.asked().size() > asked || m_harness->browser().popupStatusText() != before
               || popups().size() > open;
    }));
}

void tst_E2ePopup::blockingOnBlocksWithoutAsking()
{
    BrowserWindow &w = m_harness->browser();
    blockItem()->trigger();
    QVERIFY(blockItem()->isChecked());
    for (int i = 1; i <= 3; ++i) {
        openPopup();
        QCOMPARE(w.popupStatusText(), QString::number(i) + QStringLiteral(" Pop-up is blocked"));
    }
    QCOMPARE(w.popupBlocker().blockedCount(), 3);
    QVERIFY(m_harness->messages.asked().isEmpty());
    QTest::qWait(300);
    QVERIFY(popups().isEmpty());
    QVERIFY(m_server.requestsTo("/popup.html").isEmpty());
}

void tst_E2ePopup::askedAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("status");

    QTest::newRow("no lets it open") << int(MessageSeam::Answer::No) << true << "Pop-up is not blocked";
    QTest::newRow("yes blocks it") << int(MessageSeam::Answer::Yes) << false << "1 Pop-up is blocked";
}

void tst_E2ePopup::askedAnswer()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    QFETCH(QString, status);

    BrowserWindow &w = m_harness->browser();
    m_harness->messages.script({MessageSeam::Answer(answer)});
    openPopup();
    QCOMPARE(m_harness->messages.asked().size(), 1);
    const ScriptedMessages::Asked &q = m_harness->messages.asked().first();
    QCOMPARE(q.text, kQuestion);
    QCOMPARE(q.title, QStringLiteral("Quillset"));
    QCOMPARE(q.buttons, MessageSeam::Buttons::YesNo);
    QCOMPARE(q.icon, MessageSeam::Icon::None);
    QCOMPARE(w.popupStatusText(), status);
    QCOMPARE(w.popupBlocker().blockedCount(), opens ? 0 : 1);
    if (!opens) {
        QTest::qWait(300);
        QVERIFY(popups().isEmpty());
        return;
    }
    QVERIFY(BrowserHarness::waitUntil([&] { return !m_server.requestsTo("/popup.html").isEmpty(); }));
    QCOMPARE(popups().size(), 1);
    PopupWindow *popup = popups().first();
    QVERIFY(popup->isVisible());
    const QLineEdit *address = findNamed<QLineEdit>(*popup, QStringLiteral("popupAddress"));
    QTRY_COMPARE(address->text(), m_server.url("/popup.html").toString());
    QVERIFY(address->isReadOnly());
}

void tst_E2ePopup::countSurvivesSwitchingBlockingOffAndOn()
{
    BrowserWindow &w = m_harness->browser();
    blockItem()->trigger();
    openPopup();
    QCOMPARE(w.popupStatusText(), QStringLiteral("1 Pop-up is blocked"));

    blockItem()->trigger();
    QVERIFY(!blockItem()->isChecked());
    QCOMPARE(w.popupStatusText(), QStringLiteral("1 Pop-up is blocked"));
    openPopup();  // asked; No lets it open and leaves the count
    QCOMPARE(w.popupStatusText(), QStringLiteral("Pop-up is not blocked"));
    QVERIFY(BrowserHarness::waitUntil([&] { return popups().size() == 1; }));

    blockItem()->trigger();
    openPopup();
    QCOMPARE(w.popupStatusText(), QStringLiteral("2 Pop-up is blocked"));
    QCOMPARE(w.popupBlocker().blockedCount(), 2);
}

void tst_E2ePopup::closingAPopupClosesOnlyIt()
{
    BrowserWindow &w = m_harness->browser();
    openPopup();
    QVERIFY(BrowserHarness::waitUntil([&] { return popups().size() == 1; }));
    QPointer<PopupWindow> popup = popups().first();
    popup->close();
    QTRY_VERIFY(popup.isNull());
    QVERIFY(w.isVisible());
    // The main window goes on working.
    m_harness->go(m_server.url("/popup.html").toString());
    QVERIFY(m_harness->waitForDocument(m_server.url("/popup.html")));
}

// A pop-up that asks for a sign-in gets the sign-in dialog, as the main window does.
void tst_E2ePopup::popupSignsIn()
{
    m_harness->go(m_server.url("/sign-in-opener.html").toString());
    QVERIFY(m_harness->waitForDocument(m_server.url("/sign-in-opener.html")));
    m_harness->messages.script({MessageSeam::Answer::No});
    bool asked = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        asked = dialog.objectName() == QLatin1String("authenticationDialog");
        QTest::keyClicks(findNamed<QLineEdit>(dialog, QStringLiteral("userEdit")), QStringLiteral("ann"));
        QTest::keyClicks(findNamed<QLineEdit>(dialog, QStringLiteral("passwordEdit")), QStringLiteral("pw"));
        QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("okButton")), Qt::LeftButton);
    });
    openPopup();
    QVERIFY(BrowserHarness::waitUntil(
        [&] { return popups().size() == 1 && popups().first()->page()->title() == QLatin1String("Members"); }));
    QVERIFY(asked);
}

void tst_E2ePopup::counterPanelShowsItsTextWhole_data()
{
    QTest::addColumn<int>("width");  // of the window; 0: as narrow as it goes
    QTest::addColumn<int>("answer");
    QTest::newRow("narrowest, blocked") << 0 << int(MessageSeam::Answer::Yes);
    QTest::newRow("narrowest, not blocked") << 0 << int(MessageSeam::Answer::No);
    QTest::newRow("as designed, blocked") << -1 << int(MessageSeam::Answer::Yes);
    QTest::newRow("wide, blocked") << 1600 << int(MessageSeam::Answer::Yes);
}

void tst_E2ePopup::counterPanelShowsItsTextWhole()
{
    QFETCH(int, width);
    QFETCH(int, answer);
    BrowserWindow &w = m_harness->browser();
    if (width >= 0)
        w.resize(width, w.height());
    m_harness->messages.script({MessageSeam::Answer(answer)});
    openPopup();
    QVERIFY(!w.popupStatusText().isEmpty());
    auto *panel = findNamed<StatusPanel>(w, QStringLiteral("popupStatusPanel"));
    auto *status = findNamed<StatusPanel>(w, QStringLiteral("statusPanel"));
    QVERIFY(BrowserHarness::waitUntil([&] {
        return panel->width() >= panel->widthFor(w.popupStatusText()) && panel->geometry().right() < w.statusBar()->width()
               && status->geometry().right() < panel->x();
    }));
    QVERIFY2(panel->width() >= panel->fontMetrics().horizontalAdvance(w.popupStatusText()),
             qPrintable(QStringLiteral("%1 px for %2").arg(panel->width()).arg(w.popupStatusText())));
    saveScreenshot(w, QStringLiteral("popup-counter-%1").arg(QTest::currentDataTag()));
}

// Screen readers find the panels as the status bar's text: named, with the text shown as value
// and description.
void tst_E2ePopup::statusPanelsAreStatusText()
{
    BrowserWindow &w = m_harness->browser();
    blockItem()->trigger();
    openPopup();
    const struct {
        const char *panel, *name;
        QString text;
    } panels[] = {{"popupStatusPanel", "Pop-ups", w.popupStatusText()}, {"statusPanel", "Status", w.statusText()}};
    for (const auto &expected : panels) {
        QAccessibleInterface *panel =
            QAccessible::queryAccessibleInterface(findNamed<QWidget>(w, QLatin1String(expected.panel)));
        QVERIFY(panel);
        QCOMPARE(panel->role(), QAccessible::StaticText);
        QCOMPARE(panel->text(QAccessible::Name), QLatin1String(expected.name));
        QCOMPARE(panel->text(QAccessible::Value), expected.text);
        QCOMPARE(panel->text(QAccessible::Description), expected.text);
    }
    QCOMPARE(w.popupStatusText(), QStringLiteral("1 Pop-up is blocked"));
}

QMenu *tst_E2ePopup::contextMenuOf(const QString &selector)
{
    if (!m_harness->clickElement(selector, Qt::RightButton))
        return nullptr;
    BrowserHarness::waitUntil([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); });
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// What the user asks for from the menu opens with no question, whether pop-ups are blocked or not;
// the engine's items that would come back as a pop-up request are not offered.
void tst_E2ePopup::linkMenuOpensAWindowWithoutAsking_data()
{
    QTest::addColumn<bool>("blocking");
    QTest::newRow("blocking off") << false;
    QTest::newRow("blocking on") << true;
}

void tst_E2ePopup::linkMenuOpensAWindowWithoutAsking()
{
    QFETCH(bool, blocking);
    BrowserWindow &w = m_harness->browser();
    if (blocking)
        blockItem()->trigger();
    QVERIFY(m_harness->goAndWait(m_server.url("/links.html")));
    m_harness->messages.clear();
    QMenu *menu = contextMenuOf(QStringLiteral("#link"));
    QVERIFY(menu);
    for (QWebEnginePage::WebAction opening : {QWebEnginePage::OpenLinkInNewWindow, QWebEnginePage::OpenLinkInNewTab,
                                              QWebEnginePage::OpenLinkInNewBackgroundTab, QWebEnginePage::ViewSource})
        QVERIFY(!menu->actions().contains(w.webView().pageAction(opening)));
    QAction *open = menu->findChild<QAction *>(QStringLiteral("openLinkInWindow"));
    QVERIFY(open);
    QVERIFY(menu->actions().contains(open));
    open->trigger();
    menu->close();
    QVERIFY(BrowserHarness::waitUntil(
        [&] { return popups().size() == 1 && popups().first()->page()->title() == QLatin1String("Pop-up"); }));
    QCOMPARE(popups().first()->page()->url(), m_server.url("/popup.html"));
    QVERIFY(m_harness->messages.asked().isEmpty());
    QCOMPARE(w.popupBlocker().blockedCount(), 0);
}

QUILLSET_E2E_MAIN(tst_E2ePopup)
#include "tst_e2e_popup.moc"
