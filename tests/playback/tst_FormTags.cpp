#include "PlaybackTests.h"

#include "playback/FormTags.h"

#include <QTest>

class TestFormTags : public QObject {
    Q_OBJECT
private slots:
    void actionFromTag_data();
    void actionFromTag();
    void actionById_data();
    void actionById();
};

void TestFormTags::actionFromTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("action");

    QTest::newRow("unquoted, space after") << "<FORM id=f1 action=/cgi/find.cgi method=post>" << "/cgi/find.cgi";
    QTest::newRow("unquoted, > after") << "<form action=go.asp>" << "go.asp";
    QTest::newRow("double quotes, space inside") << R"(<form action="a b.asp">)" << "a b.asp";
    QTest::newRow("single quotes") << "<form action='x.asp' method=post>" << "x.asp";
    QTest::newRow("engine's form tag") << R"(<form action="/login.asp" method="post">)" << "/login.asp";
    QTest::newRow("attribute name in capitals") << R"(<form method="post" ACTION="/Login.asp">)" << "/Login.asp";
    QTest::newRow("quoted empty value") << R"(<form action="" id="f">)" << "";
    QTest::newRow("unquoted empty value") << "<form action=>" << "";
    QTest::newRow("no action") << R"(<form id="f">)" << "";
    QTest::newRow("unclosed quote read as unquoted") << R"(<form action="x.asp>)" << "\"x.asp";
    QTest::newRow("neither space nor >") << "<form action=x.asp" << "";
}

void TestFormTags::actionFromTag()
{
    QFETCH(QString, tag);
    QFETCH(QString, action);
    QCOMPARE(getActionFromTag(tag), action);
}

void TestFormTags::actionById_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("unclosed");

    const QString page = QStringLiteral(
        R"(<body><form id="search" action="/find.asp"></form><FORM method="post" ID="Login2" action="/login.asp"></FORM>)"
        "<form id=plain action=/plain.asp></form></body>");
    QTest::newRow("empty id: first form tag") << page << "" << "/find.asp" << false;
    QTest::newRow("quoted id") << page << "search" << "/find.asp" << false;
    QTest::newRow("id letter case ignored, later tag") << page << "login2" << "/login.asp" << false;
    QTest::newRow("quoted id must be the whole value") << page << "login" << "" << false;
    QTest::newRow("unquoted id") << page << "plain" << "/plain.asp" << false;
    QTest::newRow("unquoted id matches its beginning") << page << "pla" << "/plain.asp" << false;
    QTest::newRow("no tag with the id") << page << "other" << "" << false;
    QTest::newRow("no form at all") << "<body><p>formless</p></body>" << "f" << "" << false;
    QTest::newRow("unclosed tag before the id")
        << R"(<form id="a" action="/a.asp"><form id="b" action="/b.asp")" << "b" << "" << true;
    QTest::newRow("unclosed tag after the match")
        << R"(<form id="a" action="/a.asp"><form id="b")" << "a" << "/a.asp" << false;
}

void TestFormTags::actionById()
{
    QFETCH(QString, html);
    QFETCH(QString, id);
    QFETCH(QString, action);
    QFETCH(bool, unclosed);
    bool unclosedTag = false;
    QCOMPARE(getActionById(html, id, &unclosedTag), action);
    QCOMPARE(unclosedTag, unclosed);
}

int runFormTagTests(int argc, char **argv)
{
    TestFormTags test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FormTags.moc"
