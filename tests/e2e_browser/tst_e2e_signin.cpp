// SPDX-License-Identifier: MIT
// A page behind HTTP Basic sign-in, through the real window: the dialog names the site and the
// realm, OK sends the credentials once, Cancel shows the server's own page.
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "Screenshot.h"

#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QByteArray kCredentials = "Basic " + QByteArray("ann:s3cret pass").toBase64();

}  // namespace

class tst_E2eSignIn : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void protectedPage_data();
    void protectedPage();
    void refusedSignInAsksAgainSayingSo();

private:
    int requestsWithCredentials() const;

    LocalHttpServer m_server;
};

void tst_E2eSignIn::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.handle("/members/index.html", [](const LocalHttpServer::Request &request) {
        LocalHttpServer::Response response;
        if (request.headers.value("authorization") == kCredentials) {
            response.body = "<html><head><title>Members</title></head><body>welcome, ann</body></html>";
            return response;
        }
        response.status = 401;
        response.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"Members area\"")));
        response.body = "<html><head><title>Sign-in needed</title></head><body>no entry</body></html>";
        return response;
    });
}

int tst_E2eSignIn::requestsWithCredentials() const
{
    int count = 0;
    for (const LocalHttpServer::Request &request : m_server.requestsTo("/members/index.html"))
        count += request.headers.value("authorization") == kCredentials;
    return count;
}

void tst_E2eSignIn::protectedPage_data()
{
    QTest::addColumn<bool>("signIn");
    QTest::addColumn<QString>("title");
    QTest::newRow("OK") << true << "Members";
    QTest::newRow("Cancel") << false << "Sign-in needed";
}

void tst_E2eSignIn::protectedPage()
{
    QFETCH(bool, signIn);
    QFETCH(QString, title);
    m_server.clearRequests();
    BrowserHarness harness;
    harness.start(QStringLiteral("about:blank"));

    QString question;
    QString warning;
    QString realm;
    bool masked = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        question = findNamed<QLabel>(dialog, QStringLiteral("signInQuestion"))->text();
        realm = findNamed<QLabel>(dialog, QStringLiteral("signInRealm"))->text();
        warning = findNamed<QLabel>(dialog, QStringLiteral("signInWarning"))->text();
        auto *password = findNamed<QLineEdit>(dialog, QStringLiteral("passwordEdit"));
        masked = password->echoMode() == QLineEdit::Password;
        QTest::keyClicks(findNamed<QLineEdit>(dialog, QStringLiteral("userEdit")), QStringLiteral("ann"));
        QTest::keyClicks(password, QStringLiteral("s3cret pass"));
        saveScreenshot(dialog, QStringLiteral("sign-in"));
        QTest::mouseClick(
            findNamed<QPushButton>(dialog, signIn ? QStringLiteral("okButton") : QStringLiteral("cancelButton")),
            Qt::LeftButton);
    });
    const QString page = m_server.url("/members/index.html").toString();
    harness.go(page);
    QVERIFY(harness.waitForDocument(page));
    QVERIFY(BrowserHarness::waitUntil([&] { return harness.browser().webView().title() == title; }));

    QCOMPARE(question, QStringLiteral("The site 127.0.0.1:%1 asks you to sign in.").arg(m_server.port()));
    QVERIFY2(warning.contains(QStringLiteral("not encrypted")), qPrintable(warning));
    QCOMPARE(realm, QStringLiteral("Members area"));
    QVERIFY(masked);
    QCOMPARE(requestsWithCredentials(), signIn ? 1 : 0);

    // Nothing of the sign-in is kept: no file of the data folder holds the password.
    const QString dataDir = harness.dataDir();
    harness.stop();
    QDirIterator files(dataDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY2(!content.contains("s3cret pass") && !content.contains(kCredentials.mid(6)), qPrintable(file.fileName()));
    }
}

// A wrong password: the server answers 401 again, and the second dialog says the first try failed.
void tst_E2eSignIn::refusedSignInAsksAgainSayingSo()
{
    m_server.clearRequests();
    BrowserHarness harness;
    harness.start(QStringLiteral("about:blank"));
    QList<bool> saidRefused;
    std::function<void(QDialog &)> answer = [&](QDialog &dialog) {
        saidRefused << (dialog.findChild<QLabel *>(QStringLiteral("signInRefused")) != nullptr);
        const bool first = saidRefused.size() == 1;
        if (first) {
            QTest::keyClicks(findNamed<QLineEdit>(dialog, QStringLiteral("userEdit")), QStringLiteral("ann"));
            QTest::keyClicks(findNamed<QLineEdit>(dialog, QStringLiteral("passwordEdit")), QStringLiteral("wrong"));
            BrowserHarness::onNextModal(answer);
        } else {
            saveScreenshot(dialog, QStringLiteral("sign-in-refused"));
        }
        QTest::mouseClick(
            findNamed<QPushButton>(dialog, first ? QStringLiteral("okButton") : QStringLiteral("cancelButton")),
            Qt::LeftButton);
    };
    BrowserHarness::onNextModal(answer);
    const QString page = m_server.url("/members/index.html").toString();
    harness.go(page);
    QVERIFY(harness.waitForDocument(page));
    QVERIFY(BrowserHarness::waitUntil([&] { return harness.browser().webView().title() == "Sign-in needed"; }));
    QCOMPARE(saidRefused, (QList<bool>{false, true}));
    QCOMPARE(requestsWithCredentials(), 0);
}

QUILLSET_E2E_MAIN(tst_E2eSignIn)

#include "tst_e2e_signin.moc"
