// SPDX-License-Identifier: MIT
#include "ProxyDatabaseFixture.h"
#include "ScriptedMessages.h"
#include "Widgets.h"
#include "settings/ProxyDatabase.h"
#include "settings/ProxyDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QCheckBox *useProxyBox(const ProxyDialog &dialog)
{
    return findNamed<QCheckBox>(dialog, QStringLiteral("useProxyBox"));
}

QLabel *useProxyCaption(const ProxyDialog &dialog)
{
    return findNamed<QLabel>(dialog, QStringLiteral("useProxyCaption"));
}

QLineEdit *hostEdit(const ProxyDialog &dialog)
{
    return findNamed<QLineEdit>(dialog, QStringLiteral("proxyHostEdit"));
}

QLineEdit *portEdit(const ProxyDialog &dialog)
{
    return findNamed<QLineEdit>(dialog, QStringLiteral("proxyPortEdit"));
}

QPushButton *button(const ProxyDialog &dialog, const char *objectName)
{
    return findNamed<QPushButton>(dialog, QLatin1String(objectName));
}

// The caption of a box: the label whose buddy it is.
QLabel *captionOf(const ProxyDialog &dialog, const QWidget *box)
{
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->buddy() == box)
            return label;
    qFatal("no caption for %s", qPrintable(box->objectName()));
    return nullptr;
}

// Shows the dialog, as the program does, and clicks Get Proxy. False when it could not be shown.
bool clickGetProxy(ProxyDialog &dialog)
{
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return false;
    QTest::mouseClick(button(dialog, "getProxyButton"), Qt::LeftButton);
    return true;
}

}  // namespace

class tst_ProxyDialog : public QObject {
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

void tst_ProxyDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_messages.clear();
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

void tst_ProxyDialog::initialValues()
{
    ProxyDialog dialog(m_messages, m_dir->path());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Proxy Setting"));
    QVERIFY(useProxyBox(dialog)->isChecked());
    QVERIFY(useProxyBox(dialog)->text().isEmpty());
    QVERIFY(hostEdit(dialog)->text().isEmpty());
    QVERIFY(portEdit(dialog)->text().isEmpty());
    QCOMPARE(useProxyCaption(dialog)->text(), QStringLiteral("Use Proxy Server"));
    QCOMPARE(captionOf(dialog, hostEdit(dialog))->text(), QStringLiteral("Proxy Server: "));
    QCOMPARE(captionOf(dialog, portEdit(dialog))->text(), QStringLiteral("Port No:"));
    QCOMPARE(button(dialog, "getProxyButton")->text(), QStringLiteral("Get Proxy"));
    QCOMPARE(button(dialog, "okButton")->text(), QStringLiteral("OK"));
    QCOMPARE(button(dialog, "cancelButton")->text(), QStringLiteral("Cancel"));
    for (QLabel *label :
         {captionOf(dialog, hostEdit(dialog)), captionOf(dialog, portEdit(dialog)), useProxyCaption(dialog)}) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text().trimmed()) <= label->width(),
                 qPrintable(label->text()));
        QVERIFY(!label->geometry().intersects(hostEdit(dialog)->geometry()));
        QVERIFY(!label->geometry().intersects(portEdit(dialog)->geometry()));
    }
}

void tst_ProxyDialog::ok_data()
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
    QTest::newRow("checked") << true << "192.0.2.10"
                             << "8080" << kProxySetMessage << info << int(QNetworkProxy::HttpCachingProxy);
    QTest::newRow("unchecked") << false << "192.0.2.10"
                               << "8080" << kProxyClearedMessage << info << int(QNetworkProxy::NoProxy);
    QTest::newRow("unchecked and empty") << false << ""
                                         << "" << kProxyClearedMessage << info << int(QNetworkProxy::NoProxy);
    QTest::newRow("empty host") << true << ""
                                << "8080" << kProxyFailedMessage << warn << before;
    QTest::newRow("blank host") << true << "  "
                                << "8080" << kProxyFailedMessage << warn << before;
    QTest::newRow("empty port") << true << "192.0.2.10"
                                << "" << kProxyFailedMessage << warn << before;
    QTest::newRow("port 0") << true << "192.0.2.10"
                            << "0" << kProxyFailedMessage << warn << before;
    QTest::newRow("port 65536") << true << "192.0.2.10"
                                << "65536" << kProxyFailedMessage << warn << before;
    QTest::newRow("port not a number") << true << "192.0.2.10"
                                       << "80a" << kProxyFailedMessage << warn << before;
    QTest::newRow("port 65535") << true << "proxy.example"
                                << "65535" << kProxySetMessage << info << int(QNetworkProxy::HttpCachingProxy);
}

void tst_ProxyDialog::ok()
{
    QFETCH(bool, checked);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(int, proxyType);
    const QNetworkProxy before(QNetworkProxy::HttpCachingProxy, QStringLiteral("198.51.100.1"), 3128);
    QNetworkProxy::setApplicationProxy(before);

    ProxyDialog dialog(m_messages, m_dir->path());
    QTimer::singleShot(0, &dialog, [&] {
        useProxyBox(dialog)->setChecked(checked);
        QTest::keyClicks(hostEdit(dialog), host);
        QTest::keyClicks(portEdit(dialog), port);
        QTest::mouseClick(button(dialog, "okButton"), Qt::LeftButton);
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
    QCOMPARE(hostEdit(dialog)->text(), host);
    QCOMPARE(portEdit(dialog)->text(), port);
    QCOMPARE(useProxyBox(dialog)->isChecked(), checked);
}

void tst_ProxyDialog::cancelKeepsWhatWasTyped()
{
    ProxyDialog dialog(m_messages, m_dir->path());
    QTimer::singleShot(0, &dialog, [&] {
        QTest::keyClicks(hostEdit(dialog), QStringLiteral("192.0.2.10"));
        QTest::keyClicks(portEdit(dialog), QStringLiteral("8080"));
        QTest::mouseClick(button(dialog, "cancelButton"), Qt::LeftButton);
    });
    dialog.exec();
    QVERIFY(!dialog.isVisible());
    QVERIFY(m_messages.asked().isEmpty());
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
    QCOMPARE(hostEdit(dialog)->text(), QStringLiteral("192.0.2.10"));
    QCOMPARE(portEdit(dialog)->text(), QStringLiteral("8080"));
}

void tst_ProxyDialog::getProxySplitsAtTheFirstColon()
{
    QVERIFY(makeProxyDatabase(QDir(m_dir->path()).filePath(kProxyDatabaseName),
                              {kProxyTable, "INSERT INTO tblProxy (ip, port, used) VALUES ('10.0.0.1:3128', '8080', 'N')"}));
    ProxyDialog dialog(m_messages, m_dir->path());
    useProxyBox(dialog)->setChecked(false);
    QVERIFY(clickGetProxy(dialog));
    QCOMPARE(hostEdit(dialog)->text(), QStringLiteral("10.0.0.1"));
    QCOMPARE(portEdit(dialog)->text(), QStringLiteral("3128:8080"));
    QVERIFY(!useProxyBox(dialog)->isChecked());
    QVERIFY(m_messages.asked().isEmpty());
    // Nothing is applied until OK.
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

void tst_ProxyDialog::getProxyWithNothingLeftChangesNothing()
{
    QVERIFY(makeProxyDatabase(QDir(m_dir->path()).filePath(kProxyDatabaseName),
                              {kProxyTable, "INSERT INTO tblProxy (ip, port, used) VALUES ('a', '1', 'Y')"}));
    ProxyDialog dialog(m_messages, m_dir->path());
    hostEdit(dialog)->setText(QStringLiteral("typed"));
    portEdit(dialog)->setText(QStringLiteral("99"));
    QVERIFY(clickGetProxy(dialog));
    QCOMPARE(hostEdit(dialog)->text(), QStringLiteral("typed"));
    QCOMPARE(portEdit(dialog)->text(), QStringLiteral("99"));
    QVERIFY(m_messages.asked().isEmpty());
}

void tst_ProxyDialog::getProxyWithoutDatabaseSaysSo()
{
    ProxyDialog dialog(m_messages, m_dir->path());
    hostEdit(dialog)->setText(QStringLiteral("typed"));
    QVERIFY(clickGetProxy(dialog));
    QCOMPARE(hostEdit(dialog)->text(), QStringLiteral("typed"));
    QCOMPARE(m_messages.asked().size(), 1);
    QVERIFY(m_messages.asked()[0].text.contains(kProxyDatabaseName));
    QCOMPARE(m_messages.asked()[0].icon, MessageSeam::Icon::Exclamation);
    QVERIFY(!QFile::exists(QDir(m_dir->path()).filePath(kProxyDatabaseName)));
}

void tst_ProxyDialog::labelTogglesTheBox()
{
    ProxyDialog dialog(m_messages, m_dir->path());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(useProxyCaption(dialog), Qt::LeftButton);
    QVERIFY(!useProxyBox(dialog)->isChecked());
    QTest::mouseClick(useProxyBox(dialog), Qt::LeftButton);
    QVERIFY(useProxyBox(dialog)->isChecked());
}

QTEST_MAIN(tst_ProxyDialog)
#include "tst_proxydialog.moc"
