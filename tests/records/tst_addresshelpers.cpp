#include "records/AddressHelpers.h"

#include <QTest>

class tst_AddressHelpers : public QObject {
    Q_OBJECT
private slots:
    void lastPart_data();
    void lastPart();
    void pageName_data();
    void pageName();
    void sameAddress_data();
    void sameAddress();
};

void tst_AddressHelpers::lastPart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part");
    QTest::newRow("ends with slash") << "a/b/" << "";
    QTest::newRow("no slash, case kept") << "Login.ASP" << "Login.ASP";
    QTest::newRow("after the last slash") << "a/b/Page.htm" << "Page.htm";
    QTest::newRow("empty") << "" << "";
}

void tst_AddressHelpers::lastPart()
{
    QFETCH(QString, text);
    QFETCH(QString, part);
    QCOMPARE(getLastPart(text), part);
}

void tst_AddressHelpers::pageName_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("page");
    QTest::newRow("path and query") << "http://host/dir/Login.asp?user=1" << "login.asp";
    QTest::newRow("host alone") << "http://WWW.Example.COM" << "www.example.com";
    QTest::newRow("slash after host") << "https://example.com/" << "";
    QTest::newRow("folder path") << "http://example.com/dir/" << "";
    QTest::newRow("slash inside the query is cut") << "/cgi-bin/find.cgi?q=a/b" << "find.cgi";
    QTest::newRow("relative") << "/cgi-bin/find.cgi?q=a" << "find.cgi";
    QTest::newRow("bare page") << "search.asp" << "search.asp";
    QTest::newRow("empty") << "" << "";
}

void tst_AddressHelpers::pageName()
{
    QFETCH(QString, address);
    QFETCH(QString, page);
    QCOMPARE(getPageName(address), page);
}

void tst_AddressHelpers::sameAddress_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("same page on other hosts") << "http://one.example/x/search.asp?q=1" << "http://two.example/search.asp" << true;
    QTest::newRow("host root and page under it") << "http://example.com/" << "http://example.com/page.htm" << false;
    QTest::newRow("host case differs") << "http://EXAMPLE.com/" << "http://example.COM/" << true;
    QTest::newRow("page case differs") << "http://a/Login.ASP" << "/login.asp" << true;
    QTest::newRow("different pages") << "http://a/login.asp" << "http://a/logout.asp" << false;
    QTest::newRow("two folders") << "http://a/x/" << "http://b/y/" << false;
    QTest::newRow("both empty") << "" << "" << true;
    QTest::newRow("empty and not") << "" << "http://a/page.htm" << false;
    QTest::newRow("not and empty") << "http://a/page.htm" << "" << false;
}

void tst_AddressHelpers::sameAddress()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QCOMPARE(isSameAddress(first, second), same);
    QCOMPARE(isSameAddress(second, first), same);
}

QTEST_GUILESS_MAIN(tst_AddressHelpers)
#include "tst_addresshelpers.moc"
