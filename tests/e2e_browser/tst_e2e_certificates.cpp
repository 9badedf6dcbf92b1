// SPDX-License-Identifier: MIT
// A site with a self-signed certificate, through the real window: the question explains it,
// refusing loads nothing and goes back, continuing loads the page but never fills it from a record.
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "PageSteps.h"
#include "Screenshot.h"
#include "SelfSignedCertificate.h"
#include "browser/PopupWindow.h"
#include "session/Player.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace {

const QByteArray kLoginPage = R"(<html><head><title>Login</title></head><body>
<form action="/check" method="post"><input name="user"><input type="password" name="pass">
<input type="submit" value="Sign in"></form></body></html>)";

const QString kFillQuestion = QStringLiteral("Do you want to auto fill-in this form");

}  // namespace

class tst_E2eCertificates : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusingLoadsNothingAndGoesBack_data();
    void refusingLoadsNothingAndGoesBack();
    void continuedSiteIsNeverFilled();
    void continuedInAPopupIsNeverFilled();
    void formSendingToAContinuedSiteIsNeverFilled();

private:
    // Goes to the https login page and answers the certificate question with this button.
    void goAndAnswer(const QString &button);

    LocalHttpServer m_secure;
    LocalHttpServer m_plain;
    std::unique_ptr<BrowserHarness> m_harness;
    QString m_heading;
    QString m_reason;
    bool m_goBackIsDefault = false;
    bool m_asked = false;
};

void tst_E2eCertificates::initTestCase()
{
    QString error;
    const QSslConfiguration configuration = selfSignedServerConfiguration(&error);
    QVERIFY2(!configuration.isNull(), qPrintable(error));
    QVERIFY(m_secure.startTls(configuration));
    QVERIFY(m_plain.start());
    for (LocalHttpServer *server : {&m_secure, &m_plain}) {
        server->page("/login.html", kLoginPage);
        server->page("/check", "<html><head><title>Welcome</title></head><body>welcome</body></html>");
    }
    m_plain.page("/opener.html", "<html><body><button id='open' onclick=\"window.open('"
                                     + m_secure.url("/login.html").toString().toUtf8()
                                     + "', '_blank', 'width=320,height=240')\">open</button></body></html>");
    // A plain page whose form sends to the https site.
    m_plain.page("/to-secure.html",
                 QByteArray(kLoginPage)
                     .replace(R"(action="/check")", R"(action=")" + m_secure.url("/check").toString().toUtf8() + '"'));
}

void tst_E2eCertificates::init()
{
    m_secure.clearRequests();
    m_plain.clearRequests();
    m_asked = false;
    m_harness = std::make_unique<BrowserHarness>();
    for (LocalHttpServer *server : {&m_secure, &m_plain}) {
        const QString page = server->url("/login.html").toString();
        placeRecord(*m_harness, server == &m_secure ? "secure.xml" : "plain.xml",
                    formRecord(QStringLiteral("Login"), page, server->url("/check").toString(),
                               QStringLiteral("user=ann&pass=secret")));
    }
    m_harness->start(QStringLiteral("about:blank"));
}

void tst_E2eCertificates::cleanup()
{
    m_harness.reset();
}

void tst_E2eCertificates::goAndAnswer(const QString &button)
{
    BrowserHarness::onNextModal([this, button](QDialog &dialog) {
        m_asked = true;
        m_heading = findNamed<QLabel>(dialog, QStringLiteral("certificateHeading"))->text();
        m_reason = findNamed<QLabel>(dialog, QStringLiteral("certificateReason"))->text();
        m_goBackIsDefault = findNamed<QPushButton>(dialog, QStringLiteral("goBackButton"))->isDefault();
        QVERIFY(!findNamed<QPushButton>(dialog, QStringLiteral("continueButton"))->isDefault());
        saveScreenshot(dialog, QStringLiteral("certificate-question"));
        QTest::mouseClick(findNamed<QPushButton>(dialog, button), Qt::LeftButton);
    });
    m_harness->go(m_secure.url("/login.html").toString());
    QVERIFY(BrowserHarness::waitUntil([this] { return m_asked; }));
    QVERIFY2(m_heading.contains(QStringLiteral("127.0.0.1:%1").arg(m_secure.port())), qPrintable(m_heading));
    QVERIFY2(m_reason.contains(QStringLiteral("not issued by an authority")), qPrintable(m_reason));
    QVERIFY(m_goBackIsDefault);
}

void tst_E2eCertificates::refusingLoadsNothingAndGoesBack_data()
{
    QTest::addColumn<bool>("pageBefore");  // a page of another site was open
    QTest::newRow("back to the page before") << true;
    QTest::newRow("no page before") << false;
}

void tst_E2eCertificates::refusingLoadsNothingAndGoesBack()
{
    QFETCH(bool, pageBefore);
    BrowserWindow &window = m_harness->browser();
    const QUrl before = m_plain.url("/check");
    if (pageBefore)
        QVERIFY(m_harness->goAndWait(before));
    m_harness->forgetCompleted();
    goAndAnswer(QStringLiteral("goBackButton"));
    QCOMPARE(m_secure.requests().size(), 0);
    if (pageBefore) {
        QVERIFY(m_harness->waitForDocument(before));
        QCOMPARE(window.webView().url(), before);
        QCOMPARE(window.webView().title(), QStringLiteral("Welcome"));
        return;
    }
    // The program's own page, not the engine's "cannot be reached".
    QVERIFY(BrowserHarness::waitUntil([&] { return window.webView().title() == QLatin1String("Certificate refused"); }));
    const QString text = runInPage(window, QStringLiteral("document.body.innerText")).toString();
    QVERIFY2(
        text.contains(
            QStringLiteral("The certificate of 127.0.0.1:%1 could not be trusted and was refused").arg(m_secure.port())),
        qPrintable(text));
    QVERIFY(window.webView().url().scheme() != QLatin1String("https"));
    BrowserHarness::runEventsFor(500);
    saveScreenshot(window, QStringLiteral("certificate-refused"));
}

void tst_E2eCertificates::continuedSiteIsNeverFilled()
{
    BrowserWindow &window = m_harness->browser();
    // The same record on a plain page is played: the record itself is sound.
    m_harness->messages.script({MessageSeam::Answer::Cancel});
    m_harness->go(m_plain.url("/login.html").toString());
    QVERIFY(m_harness->waitForDocument(m_plain.url("/login.html")));
    QCOMPARE(m_harness->messages.texts(), QStringList{kFillQuestion});
    m_harness->messages.clear();

    goAndAnswer(QStringLiteral("continueButton"));
    QVERIFY(m_harness->waitForDocument(m_secure.url("/login.html")));
    QCOMPARE(window.webView().title(), QStringLiteral("Login"));
    QCOMPARE(m_secure.requestsTo("/login.html").size(), 1);
    QCOMPARE(window.statusText(), kUntrustedPageText);
    QCOMPARE(m_harness->messages.texts(), QStringList());  // not even asked
    QCOMPARE(runInPage(window, QStringLiteral("document.querySelector('[name=user]').value")).toString(), QString());

    // Loaded again in this run: the engine asks nothing more, and the page is still not filled.
    m_harness->go(m_secure.url("/login.html").toString());
    QVERIFY(m_harness->waitForDocument(m_secure.url("/login.html")));
    QCOMPARE(window.statusText(), kUntrustedPageText);
    QCOMPARE(m_harness->messages.texts(), QStringList());
    QCOMPARE(m_secure.requestsTo("/check").size(), 0);
}

// Continuing in a pop-up passes the certificate over for the whole profile, as the engine does:
// the main window then loads the site without a question, and still never fills it.
void tst_E2eCertificates::continuedInAPopupIsNeverFilled()
{
    BrowserWindow &window = m_harness->browser();
    m_harness->messages.script({MessageSeam::Answer::No});  // the pop-up is not blocked
    QVERIFY(m_harness->goAndWait(m_plain.url("/opener.html")));
    BrowserHarness::onNextModal([this](QDialog &dialog) {
        m_asked = true;
        QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("continueButton")), Qt::LeftButton);
    });
    QVERIFY(m_harness->clickElement(QStringLiteral("#open")));
    QVERIFY(BrowserHarness::waitUntil([this] { return m_asked; }));
    QTRY_COMPARE_WITH_TIMEOUT(m_secure.requestsTo("/login.html").size(), 1, 20000);
    const QList<PopupWindow *> popups = window.findChildren<PopupWindow *>();
    QCOMPARE(popups.size(), 1);
    popups.first()->close();
    m_harness->messages.clear();

    // No question: a question left open would hold the load.
    QVERIFY(m_harness->goAndWait(m_secure.url("/login.html")));
    QCOMPARE(window.webView().title(), QStringLiteral("Login"));
    QCOMPARE(window.statusText(), kUntrustedPageText);
    QCOMPARE(m_harness->messages.texts(), QStringList());
    QCOMPARE(runInPage(window, QStringLiteral("document.querySelector('[name=user]').value")).toString(), QString());
    QCOMPARE(m_secure.requestsTo("/check").size(), 0);
}

// A plain page whose form sends to a site whose certificate was passed over: not filled, not sent.
void tst_E2eCertificates::formSendingToAContinuedSiteIsNeverFilled()
{
    placeRecord(*m_harness, "to-secure.xml",
                formRecord(QStringLiteral("To secure"), m_plain.url("/to-secure.html").toString(),
                           m_secure.url("/check").toString(), QStringLiteral("user=ann&pass=secret")));
    BrowserWindow &window = m_harness->restart(QStringLiteral("about:blank"));
    goAndAnswer(QStringLiteral("continueButton"));
    QVERIFY(m_harness->waitForDocument(m_secure.url("/login.html")));

    m_harness->messages.script({MessageSeam::Answer::Ok});
    QVERIFY(m_harness->goAndWait(m_plain.url("/to-secure.html")));
    const QString says = QStringLiteral("Not filled: this form sends to %1").arg(m_secure.url(QString()).toString());
    QTRY_VERIFY2_WITH_TIMEOUT(window.statusText().startsWith(says), qPrintable(window.statusText()), 20000);
    QCOMPARE(runInPage(window, QStringLiteral("document.querySelector('[name=pass]').value")).toString(), QString());
    BrowserHarness::runEventsFor(300);
    QCOMPARE(m_secure.requestsTo("/check").size(), 0);
}

QUILLSET_E2E_MAIN(tst_E2eCertificates)

#include "tst_e2e_certificates.moc"
