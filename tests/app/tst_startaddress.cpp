// SPDX-License-Identifier: MIT
#include "app/StartAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// What a desktop or a shell hands over as the address argument, and what the window then opens.
class tst_StartAddress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void argumentBecomesStartAddress_data();
    void argumentBecomesStartAddress();

private:
    QTemporaryDir m_folder;
};

void tst_StartAddress::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("sub")));
    for (const QString &name : {QStringLiteral("page.html"), QStringLiteral("sub/form.html"), QStringLiteral("a b #1.html"),
                                QStringLiteral("100%.html")}) {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body>local</body></html>");
    }
}

void tst_StartAddress::argumentBecomesStartAddress_data()
{
    // openedFile: the file the window opens, relative to the folder; empty when the argument stays as given.
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("openedFile");
    const QString folder = m_folder.path();

    QTest::newRow("https address") << QStringLiteral("https://example.org/") << QString();
    QTest::newRow("address without scheme") << QStringLiteral("example.org") << QString();
    QTest::newRow("host and port") << QStringLiteral("localhost:8080/login.asp") << QString();
    QTest::newRow("file address") << QUrl::fromLocalFile(folder + QStringLiteral("/page.html")).toString()
                                  << QStringLiteral("page.html");
    QTest::newRow("absolute path") << folder + QStringLiteral("/sub/form.html") << QStringLiteral("sub/form.html");
    QTest::newRow("relative path") << QStringLiteral("page.html") << QStringLiteral("page.html");
    QTest::newRow("relative path in a folder") << QStringLiteral("sub/form.html") << QStringLiteral("sub/form.html");
    QTest::newRow("relative path through ..") << QStringLiteral("sub/../page.html") << QStringLiteral("page.html");
    QTest::newRow("name with space and #") << QStringLiteral("a b #1.html") << QStringLiteral("a b #1.html");
    QTest::newRow("name with %") << QStringLiteral("100%.html") << QStringLiteral("100%.html");
    QTest::newRow("missing relative file") << QStringLiteral("missing.html") << QString();
    QTest::newRow("missing absolute file") << folder + QStringLiteral("/missing.html") << QString();
}

void tst_StartAddress::argumentBecomesStartAddress()
{
    QFETCH(QString, argument);
    QFETCH(QString, openedFile);
    const QString startAddress = startAddressFromArgument(argument, m_folder.path());
    if (openedFile.isEmpty()) {
        QCOMPARE(startAddress, argument);
        return;
    }
    // Go reads the address box the same way.
    const QUrl opened = QUrl::fromUserInput(startAddress);
    QVERIFY2(opened.isLocalFile(), qPrintable(startAddress));
    QCOMPARE(QFileInfo(opened.toLocalFile()).canonicalFilePath(),
             QFileInfo(m_folder.filePath(openedFile)).canonicalFilePath());
}

QTEST_GUILESS_MAIN(tst_StartAddress)
#include "tst_startaddress.moc"
