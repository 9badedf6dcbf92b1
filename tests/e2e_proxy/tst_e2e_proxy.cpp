// SPDX-License-Identifier: MIT
// The proxy dialog against the real engine, with a proxy of the test's own on 127.0.0.1.
#include "BrowserHarness.h"
#include "Screenshot.h"
#include "settings/ProxyDialog.h"
#include "window/RecordPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// An HTTP proxy that keeps the request line of every request it is sent and answers each with a
// small page; a CONNECT (a tunnel for https) is kept too and refused. Asked to, it wants Basic
// credentials first (407) and counts the requests that bring them.
class CountingProxy : public QObject {
public:
    bool start()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return m_server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return m_server.serverPort(); }
    void requireCredentials(const QByteArray &userAndPassword) { m_credentials = "Basic " + userAndPassword.toBase64(); }
    int requestsWithCredentials() const { return m_withCredentials; }
    const QList<QByteArray> &requestLines() const { return m_lines; }
    bool saw(const QByteArray &part) const
    {
        for (const QByteArray &line : m_lines)
            if (line.contains(part))
                return true;
        return false;
    }

private:
    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray line = buffer.left(buffer.indexOf("\r\n"));
        const bool withCredentials =
            !m_credentials.isEmpty() && buffer.left(end).contains("\r\nProxy-Authorization: " + m_credentials + "\r\n");
        m_buffers.remove(socket);
        m_lines << line;
        m_withCredentials += withCredentials;
        if (!m_credentials.isEmpty() && !withCredentials) {
            const QByteArray body = "<html><head><title>proxy sign-in</title></head><body>sign in first</body></html>";
            socket->write(
                "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"Office proxy\"\r\n"
                "Content-Type: text/html\r\nConnection: close\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        } else if (line.startsWith("CONNECT ")) {
            socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        } else {
            const QByteArray body = "<html><head><title>via proxy</title></head><body>via proxy</body></html>";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                          + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        }
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QList<QByteArray> m_lines;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QByteArray m_credentials;
    int m_withCredentials = 0;
};

}  // namespace

class tst_e2e_proxy : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void plainHttpGoesThroughTheProxyHttpsDoesNot();
    void uncheckedGoesDirect();
    void exitSwitchesTheProxyOffEvenWhenTheAnswerIsNo();
    void proxyThatAsksForAPassword();

private:
    BrowserWindow &window() { return m_harness->browser(); }
    // Opens File > Proxy, fills it in and presses OK, as the user would.
    void applyThroughDialog(bool useProxy);
    bool navigate(const QString &url);

    std::unique_ptr<BrowserHarness> m_harness;
    std::unique_ptr<CountingProxy> m_proxy;
    // The window's proxy dialog, as the last File > Proxy showed it.
    QPointer<ProxyDialog> m_proxyDialog;
};

void tst_e2e_proxy::init()
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    m_proxy = std::make_unique<CountingProxy>();
    QVERIFY(m_proxy->start());
    m_harness = std::make_unique<BrowserHarness>();
    m_harness->start(QStringLiteral("about:blank"));
}

void tst_e2e_proxy::cleanup()
{
    m_harness.reset();
    m_proxy.reset();
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void tst_e2e_proxy::applyThroughDialog(bool useProxy)
{
    m_harness->messages.clear();
    bool opened = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        opened = true;
        m_proxyDialog = qobject_cast<ProxyDialog *>(&dialog);
        findNamed<QCheckBox>(dialog, QStringLiteral("useProxyBox"))->setChecked(useProxy);
        findNamed<QLineEdit>(dialog, QStringLiteral("proxyHostEdit"))->setText(QStringLiteral("127.0.0.1"));
        findNamed<QLineEdit>(dialog, QStringLiteral("proxyPortEdit"))->setText(QString::number(m_proxy->port()));
        QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("okButton")), Qt::LeftButton);
    });
    m_harness->menuItem(QStringLiteral("proxyAction"))->trigger();
    QVERIFY(opened);
    QVERIFY(m_proxyDialog);
    QCOMPARE(m_harness->messages.texts(), QStringList{useProxy ? kProxySetMessage : kProxyClearedMessage});
    // A user reads the message first; the test waits the same fraction of a second.
    QVERIFY(BrowserHarness::waitUntil([this] { return !m_proxyDialog->isApplying(); }));
}

bool tst_e2e_proxy::navigate(const QString &url)
{
    m_harness->go(url);
    return m_harness->waitForDocument(url);
}

void tst_e2e_proxy::plainHttpGoesThroughTheProxyHttpsDoesNot()
{
    applyThroughDialog(true);
    QVERIFY(navigate(QStringLiteral("http://recorded.example/")));
    QVERIFY(m_proxy->saw("GET http://recorded.example/ "));
    QCOMPARE(window().webView().title(), QStringLiteral("via proxy"));

    QVERIFY(navigate(QStringLiteral("https://secure.example/")));
    QVERIFY(!m_proxy->saw("CONNECT"));
    QVERIFY(!m_proxy->saw("secure.example"));
}

void tst_e2e_proxy::uncheckedGoesDirect()
{
    applyThroughDialog(true);
    QVERIFY(navigate(QStringLiteral("http://recorded.example/")));
    QVERIFY(m_proxy->saw("recorded.example"));

    applyThroughDialog(false);
    QVERIFY(navigate(QStringLiteral("http://direct.example/")));
    QVERIFY(!m_proxy->saw("direct.example"));
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

void tst_e2e_proxy::exitSwitchesTheProxyOffEvenWhenTheAnswerIsNo()
{
    applyThroughDialog(true);
    window().recordPanel().temporaryList().addRecordItemWithKey(
        QStringLiteral("K1"), {RecordType::Form, "Session1", "http://a.example/", "", "", "", ""});
    m_harness->messages.clear();
    m_harness->messages.script({MessageSeam::Answer::Ok, MessageSeam::Answer::No});
    m_harness->menuItem(QStringLiteral("exitAction"))->trigger();

    QCOMPARE(m_harness->messages.texts(),
             QStringList({kProxyClearedMessage,
                          "You have temporary record not saved as permanent yet, do you really want to exit?"}));
    QVERIFY(window().isVisible());
    QVERIFY(!findNamed<QCheckBox>(*m_proxyDialog, QStringLiteral("useProxyBox"))->isChecked());
    QVERIFY(BrowserHarness::waitUntil([this] { return !m_proxyDialog->isApplying(); }));
    QVERIFY(navigate(QStringLiteral("http://after-exit.example/")));
    QVERIFY(!m_proxy->saw("after-exit.example"));
}

void tst_e2e_proxy::proxyThatAsksForAPassword()
{
    applyThroughDialog(true);
    m_proxy->requireCredentials("ann:office pass");
    QString question;
    QString realm;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        question = findNamed<QLabel>(dialog, QStringLiteral("signInQuestion"))->text();
        realm = findNamed<QLabel>(dialog, QStringLiteral("signInRealm"))->text();
        QTest::keyClicks(findNamed<QLineEdit>(dialog, QStringLiteral("userEdit")), QStringLiteral("ann"));
        QTest::keyClicks(findNamed<QLineEdit>(dialog, QStringLiteral("passwordEdit")), QStringLiteral("office pass"));
        saveScreenshot(dialog, QStringLiteral("proxy-sign-in"));
        QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("okButton")), Qt::LeftButton);
    });
    QVERIFY(navigate(QStringLiteral("http://recorded.example/")));
    QVERIFY(BrowserHarness::waitUntil([this] { return window().webView().title() == QLatin1String("via proxy"); }));
    QCOMPARE(question, QStringLiteral("The proxy 127.0.0.1 asks you to sign in, to reach recorded.example."));
    QCOMPARE(realm, QStringLiteral("Office proxy"));
    QCOMPARE(m_proxy->requestsWithCredentials(), 1);
}

int main(int argc, char *argv[])
{
    // Made-up host names never reach a real resolver: only the test proxy answers them.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1");
    prepareWebEngine();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    tst_e2e_proxy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_e2e_proxy.moc"
