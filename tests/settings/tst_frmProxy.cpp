#include "settings/frmProxy.h"
#include "settings/ProxyDatabase.h"
#include "ProxyDatabaseFixture.h"
#include "ScriptedMessages.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class tst_frmProxy : public QObject {
    Q_OBJECT
private slots:
    void init();
    void initialValues();
    void ok_data();
    void ok();
    void cancelKeepsWhatWasTyped();
    void getProxySplitsAtTheFirstColon();
    void getProxyWithNothingLeftChangesNothing();
    void getProxyWithoutDatabaseSaysSo();
    void labelTogglesTheBox();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedMessages m_messages;
};

void tst_frmProxy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_messages.clear();
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void tst_frmProxy::initialValues()
{
    frmProxy dialog(m_messages, m_dir->path());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Proxy Setting"));
    QVERIFY(dialog.chkUseProxy->isChecked());
    QVERIFY(dialog.chkUseProxy->text().isEmpty());
    QVERIFY(dialog.txtIP->text().isEmpty());
    QVERIFY(dialog.txtPort->text().isEmpty());
    QCOMPARE(dialog.Label3->text(), QStringLiteral("Use Proxy Server"));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("Proxy Server: "));
    QCOMPARE(dialog.Label2->text(), QStringLiteral("Port No:"));
    QCOMPARE(dialog.cmdProxy->text(), QStringLiteral("Get Proxy"));
    QCOMPARE(dialog.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.cmdCancel->text(), QStringLiteral("Cancel"));
    for (QLabel *label : {dialog.Label1, dialog.Label2, dialog.Label3}) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text().trimmed()) <= label->width(), qPrintable(label->text()));
        QVERIFY(!label->geometry().intersects(dialog.txtIP->geometry()));
        QVERIFY(!label->geometry().intersects(dialog.txtPort->geometry()));
    }
}

void tst_frmProxy::ok_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("proxyType");  // the application proxy afterwards
    const int info = int(MessageSeam::Icon::Information);
    const int warn = int(MessageSeam::Icon::Exclamation);
    // Each case starts from a proxy already in use, 198.51.100.1:3128, to show what stays.
    const int before = QNetworkProxy::HttpCachingProxy;
    QTest::newRow("checked") << true << "192.0.2.10" << "8080" << kProxySetMessage << info << int(QNetworkProxy::HttpCachingProxy);
    QTest::newRow("unchecked") << false << "192.0.2.10" << "8080" << kProxyClearedMessage << info << int(QNetworkProxy::NoProxy);
    QTest::newRow("unchecked and empty") << false << "" << "" << kProxyClearedMessage << info << int(QNetworkProxy::NoProxy);
    QTest::newRow("empty host") << true << "" << "8080" << kProxyFailedMessage << warn << before;
    QTest::newRow("blank host") << true << "  " << "8080" << kProxyFailedMessage << warn << before;
    QTest::newRow("empty port") << true << "192.0.2.10" << "" << kProxyFailedMessage << warn << before;
    QTest::newRow("port 0") << true << "192.0.2.10" << "0" << kProxyFailedMessage << warn << before;
    QTest::newRow("port 65536") << true << "192.0.2.10" << "65536" << kProxyFailedMessage << warn << before;
    QTest::newRow("port not a number") << true << "192.0.2.10" << "80a" << kProxyFailedMessage << warn << before;
    QTest::newRow("port 65535") << true << "proxy.example" << "65535" << kProxySetMessage << info << int(QNetworkProxy::HttpCachingProxy);
}

void tst_frmProxy::ok()
{
    QFETCH(bool, checked);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(int, proxyType);
    const QNetworkProxy before(QNetworkProxy::HttpCachingProxy, QStringLiteral("198.51.100.1"), 3128);
    QNetworkProxy::setApplicationProxy(before);

    frmProxy dialog(m_messages, m_dir->path());
    QTimer::singleShot(0, &dialog, [&] {
        dialog.chkUseProxy->setChecked(checked);
        QTest::keyClicks(dialog.txtIP, host);
        QTest::keyClicks(dialog.txtPort, port);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    });
    dialog.exec();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_messages.asked().size(), 1);
    QTEST(m_messages.asked()[0].text, "message");
    QCOMPARE(m_messages.asked()[0].title, QStringLiteral("IE Proxy Settings"));
    QCOMPARE(m_messages.asked()[0].buttons, MessageSeam::Buttons::Ok);
    QTEST(int(m_messages.asked()[0].icon), "icon");

    const QNetworkProxy now = QNetworkProxy::applicationProxy();
    QCOMPARE(int(now.type()), proxyType);
    if (m_messages.asked()[0].text == kProxySetMessage) {
        QCOMPARE(now.hostName(), host);
        QCOMPARE(QString::number(now.port()), port);
    } else if (m_messages.asked()[0].text == kProxyFailedMessage) {
        QCOMPARE(now, before);
    }
    // What was typed stays for the next opening, whatever the outcome.
    QCOMPARE(dialog.txtIP->text(), host);
    QCOMPARE(dialog.txtPort->text(), port);
    QCOMPARE(dialog.chkUseProxy->isChecked(), checked);
}

void tst_frmProxy::cancelKeepsWhatWasTyped()
{
    frmProxy dialog(m_messages, m_dir->path());
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClicks(dialog.txtIP, QStringLiteral("192.0.2.10"));
        QTest::keyClicks(dialog.txtPort, QStringLiteral("8080"));
        QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    });
    dialog.exec();
    QVERIFY(!dialog.isVisible());
    QVERIFY(m_messages.asked().isEmpty());
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    QCOMPARE(dialog.txtIP->text(), QStringLiteral("192.0.2.10"));
    QCOMPARE(dialog.txtPort->text(), QStringLiteral("8080"));
}

void tst_frmProxy::getProxySplitsAtTheFirstColon()
{
    QVERIFY(makeProxyDatabase(QDir(m_dir->path()).filePath(kProxyDatabaseName),
                              {kProxyTable, "INSERT INTO tblProxy (ip, port, used) VALUES ('10.0.0.1:3128', '8080', 'N')"}));
    frmProxy dialog(m_messages, m_dir->path());
    dialog.chkUseProxy->setChecked(false);
    dialog.cmdProxy_Click();
    QCOMPARE(dialog.txtIP->text(), QStringLiteral("10.0.0.1"));
    QCOMPARE(dialog.txtPort->text(), QStringLiteral("3128:8080"));
    QVERIFY(!dialog.chkUseProxy->isChecked());
    QVERIFY(m_messages.asked().isEmpty());
    // Nothing is applied until OK.
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

void tst_frmProxy::getProxyWithNothingLeftChangesNothing()
{
    QVERIFY(makeProxyDatabase(QDir(m_dir->path()).filePath(kProxyDatabaseName),
                              {kProxyTable, "INSERT INTO tblProxy (ip, port, used) VALUES ('a', '1', 'Y')"}));
    frmProxy dialog(m_messages, m_dir->path());
    dialog.txtIP->setText(QStringLiteral("typed"));
    dialog.txtPort->setText(QStringLiteral("99"));
    dialog.cmdProxy_Click();
    QCOMPARE(dialog.txtIP->text(), QStringLiteral("typed"));
    QCOMPARE(dialog.txtPort->text(), QStringLiteral("99"));
    QVERIFY(m_messages.asked().isEmpty());
}

void tst_frmProxy::getProxyWithoutDatabaseSaysSo()
{
    frmProxy dialog(m_messages, m_dir->path());
    dialog.txtIP->setText(QStringLiteral("typed"));
    dialog.cmdProxy_Click();
    QCOMPARE(dialog.txtIP->text(), QStringLiteral("typed"));
    QCOMPARE(m_messages.asked().size(), 1);
    QVERIFY(m_messages.asked()[0].text.contains(kProxyDatabaseName));
    QCOMPARE(m_messages.asked()[0].icon, MessageSeam::Icon::Exclamation);
    QVERIFY(!QFile::exists(QDir(m_dir->path()).filePath(kProxyDatabaseName)));
}

void tst_frmProxy::labelTogglesTheBox()
{
    frmProxy dialog(m_messages, m_dir->path());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.Label3, Qt::LeftButton);
    QVERIFY(!dialog.chkUseProxy->isChecked());
    QTest::mouseClick(dialog.chkUseProxy, Qt::LeftButton);
    QVERIFY(dialog.chkUseProxy->isChecked());
}

QTEST_MAIN(tst_frmProxy)
#include "tst_frmProxy.moc"
