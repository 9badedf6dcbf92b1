// SPDX-License-Identifier: MIT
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
    void sameTarget_data();
    void sameTarget();
    void sameOrigin_data();
    void sameOrigin();
    void engineAddress_data();
    void engineAddress();
    void displayHost_data();
    void displayHost();
};

void tst_AddressHelpers::lastPart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part");
    QTest::newRow("ends with slash") << "a/b/"
                                     << "";
    QTest::newRow("no slash, case kept") << "Login.ASP"
                                         << "Login.ASP";
    QTest::newRow("after the last slash") << "a/b/Page.htm"
                                          << "Page.htm";
    QTest::newRow("empty") << ""
                           << "";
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
    QTest::newRow("path and query") << "http://host/dir/Login.asp?user=1"
                                    << "login.asp";
    QTest::newRow("host alone") << "http://WWW.Example.COM"
                                << "www.example.com";
    QTest::newRow("slash after host") << "https://example.com/"
                                      << "";
    QTest::newRow("folder path") << "http://example.com/dir/"
                                 << "";
    QTest::newRow("slash inside the query is cut") << "/cgi-bin/find.cgi?q=a/b"
                                                   << "find.cgi";
    QTest::newRow("relative") << "/cgi-bin/find.cgi?q=a"
                              << "find.cgi";
    QTest::newRow("bare page") << "search.asp"
                               << "search.asp";
    QTest::newRow("empty") << ""
                           << "";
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
    QTest::newRow("same page on other hosts") << "http://one.example/x/search.asp?q=1"
                                              << "http://two.example/search.asp" << true;
    QTest::newRow("host root and page under it") << "http://example.com/"
                                                 << "http://example.com/page.htm" << false;
    QTest::newRow("host case differs") << "http://EXAMPLE.com/"
                                       << "http://example.COM/" << true;
    QTest::newRow("page case differs") << "http://a/Login.ASP"
                                       << "/login.asp" << true;
    QTest::newRow("different pages") << "http://a/login.asp"
                                     << "http://a/logout.asp" << false;
    QTest::newRow("two folders") << "http://a/x/"
                                 << "http://b/y/" << false;
    QTest::newRow("both empty") << ""
                                << "" << true;
    QTest::newRow("empty and not") << ""
                                   << "http://a/page.htm" << false;
    QTest::newRow("not and empty") << "http://a/page.htm"
                                   << "" << false;
}

void tst_AddressHelpers::sameAddress()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QCOMPARE(isSameAddress(first, second), same);
    QCOMPARE(isSameAddress(second, first), same);
}

void tst_AddressHelpers::sameTarget_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("same");

    QTest::newRow("same address") << "http://h/account/"
                                  << "http://h/account/" << true;
    QTest::newRow("the address's fragment aside") << "http://h/login#"
                                                  << "http://h/login" << true;
    QTest::newRow("the target's query replaced") << "http://h/dir/"
                                                 << "http://h/dir/?lang=en" << true;
    QTest::newRow("another page") << "http://h/dir/"
                                  << "http://h/other/" << false;
    QTest::newRow("a fragment of the target still counts") << "http://h/dir/"
                                                           << "http://h/dir/#top" << false;
}

void tst_AddressHelpers::sameTarget()
{
    QFETCH(QString, address);
    QFETCH(QString, target);
    QFETCH(bool, same);
    QCOMPARE(isSameTarget(address, target), same);
}

void tst_AddressHelpers::sameOrigin_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("same page") << "http://127.0.0.1:8001/login"
                               << "http://127.0.0.1:8001/login" << true;
    QTest::newRow("other path and query") << "http://a.example/x?q=1"
                                          << "http://a.example/y/z#f" << true;
    QTest::newRow("host letter case") << "http://A.Example/x"
                                      << "http://a.example/y" << true;
    QTest::newRow("default port written") << "https://a.example:443/x"
                                          << "https://a.example/x" << true;
    QTest::newRow("other port") << "http://127.0.0.1:8001/login"
                                << "http://127.0.0.1:8002/login" << false;
    QTest::newRow("other host, same page name") << "http://a.example/login"
                                                << "http://b.example/login" << false;
    QTest::newRow("https against http") << "https://a.example/login"
                                        << "http://a.example/login" << false;
    QTest::newRow("subdomain") << "http://a.example/x"
                               << "http://www.a.example/x" << false;
    QTest::newRow("user info does not make a host") << "http://a.example@b.example/"
                                                    << "http://a.example/" << false;
    QTest::newRow("relative") << "/login"
                              << "/login" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("about:blank") << "about:blank"
                                 << "about:blank" << false;
    QTest::newRow("local files") << "file:///home/u/a.html"
                                 << "file:///tmp/b.html" << true;
    QTest::newRow("file against http") << "file:///login"
                                       << "http://localhost/login" << false;
    // The engine's own form.action and page addresses keep these raw in a query.
    QTest::newRow("raw | in a query") << "http://127.0.0.1:8001/check?a=1|2"
                                      << "http://127.0.0.1:8001/check" << true;
    QTest::newRow("raw { and } in a query") << "http://127.0.0.1:8001/login?q={x}"
                                            << "http://127.0.0.1:8001/check?q={y}" << true;
    QTest::newRow("raw ^ in a query") << "http://a.example/x?v=^1"
                                      << "http://a.example/y" << true;
    QTest::newRow("raw | in a query, other port") << "http://127.0.0.1:8001/check?a=1|2"
                                                  << "http://127.0.0.1:8002/check?a=1|2" << false;
    QTest::newRow("a space in the host makes no host") << "http://a example/x"
                                                       << "http://a example/x" << false;
}

void tst_AddressHelpers::sameOrigin()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QCOMPARE(isSameOrigin(first, second), same);
    QCOMPARE(isSameOrigin(second, first), same);
}

void tst_AddressHelpers::engineAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("written");
    QTest::newRow("raw in a query") << "http://127.0.0.1:8001/login?x=a|b{c}^d"
                                    << "http://127.0.0.1:8001/login?x=a%7Cb%7Bc%7D%5Ed";
    QTest::newRow("already encoded") << "http://127.0.0.1:8001/login?x=a%7Cb"
                                     << "http://127.0.0.1:8001/login?x=a%7Cb";
    QTest::newRow("fragment kept") << "http://a.example/x?q=1#top"
                                   << "http://a.example/x?q=1#top";
    QTest::newRow("about:blank") << "about:blank"
                                 << "about:blank";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_AddressHelpers::engineAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, written);
    QCOMPARE(::engineAddress(address), written);
}

void tst_AddressHelpers::displayHost_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    QTest::newRow("host alone") << "https://login.example.org/check?user=ann"
                                << "login.example.org";
    QTest::newRow("a port of its own") << "https://login.example.org:8443/check"
                                       << "login.example.org:8443";
    QTest::newRow("the scheme's own port") << "http://a.example:80/x"
                                           << "a.example";
    QTest::newRow("user info left out") << "https://ann:secret@a.example/x"
                                        << "a.example";
    QTest::newRow("an IPv6 host keeps its brackets") << "http://[::1]:8001/x"
                                                     << "[::1]:8001";
    QTest::newRow("a local file as it is") << "file:///tmp/form.html"
                                           << "file:///tmp/form.html";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_AddressHelpers::displayHost()
{
    QFETCH(QString, address);
    QFETCH(QString, shown);
    QCOMPARE(::displayHost(address), shown);
}

QTEST_GUILESS_MAIN(tst_AddressHelpers)
#include "tst_addresshelpers.moc"
