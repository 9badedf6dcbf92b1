#include "PlaybackFixtures.h"
#include "PlaybackTests.h"

#include "playback/PageFormList.h"

#include <QTest>

namespace {

dom::Window pageOfHtml(const QString &html)
{
    auto document = std::make_shared<dom::Document>();
    document->html = html;
    return dom::Window{{}, {}, document};
}

QStringList pageUrls(const PageFormList &list)
{
    QStringList out;
    for (const PageFormList::Entry &entry : list.entries())
        out << entry.pageUrl;
    return out;
}

QStringList actions(const PageFormList &list)
{
    QStringList out;
    for (const PageFormList::Entry &entry : list.entries())
        out << entry.action;
    return out;
}

} // namespace

class TestPageFormList : public QObject {
    Q_OBJECT
private slots:
    void documentsAppendedInOrder();
    void framesetReplacesTheList();
    void unclosedFormTagEndsTheList();
    void startsAgainAfterClear();
    void unreachableDocumentAddsNothing();
};

void TestPageFormList::documentsAppendedInOrder()
{
    PageFormList list;
    list.addDocument(loadSnapshot(QStringLiteral("login.json")), QStringLiteral("http://127.0.0.1/login.asp"));
    list.addDocument(pageOfHtml(QStringLiteral("<p>no forms</p>")), QStringLiteral("http://127.0.0.1/empty.html"));
    list.addDocument(pageOfHtml(QStringLiteral("<FORM action=find.cgi method=get></FORM><form id=x></form>")),
             QStringLiteral("http://127.0.0.1/find.html"));
    QCOMPARE(list.count(), 4);
    QCOMPARE(pageUrls(list), QStringList({"http://127.0.0.1/login.asp", "http://127.0.0.1/login.asp",
                                          "http://127.0.0.1/find.html", "http://127.0.0.1/find.html"}));
    QCOMPARE(actions(list), QStringList({"/search.asp", "/login.asp", "find.cgi", ""}));
}

void TestPageFormList::framesetReplacesTheList()
{
    PageFormList list;
    list.addDocument(loadSnapshot(QStringLiteral("login.json")), QStringLiteral("http://127.0.0.1/login.asp"));
    list.addDocument(loadSnapshot(QStringLiteral("frameset.json")), QStringLiteral("http://127.0.0.1/frames.html"));
    QCOMPARE(list.count(), 1);
    QCOMPARE(pageUrls(list), QStringList{"http://127.0.0.1/frames.html"});
    QCOMPARE(actions(list), QStringList{kFrameMarker});
}

void TestPageFormList::unclosedFormTagEndsTheList()
{
    PageFormList list;
    list.addDocument(pageOfHtml(QStringLiteral(R"(<form action="/a.asp"></form><form action="/b.asp")")),
             QStringLiteral("http://127.0.0.1/a.html"));
    QCOMPARE(list.count(), 1);
    QCOMPARE(actions(list), QStringList{"/a.asp"});
}

void TestPageFormList::startsAgainAfterClear()
{
    PageFormList list;
    list.addDocument(pageOfHtml(QStringLiteral("<form action=a1><form action=a2><form action=a3>")), QStringLiteral("old"));
    list.clear();
    list.addDocument(loadSnapshot(QStringLiteral("login.json")), QStringLiteral("new"));
    QCOMPARE(list.count(), 2);
    QCOMPARE(pageUrls(list), QStringList({"new", "new"}));
    QCOMPARE(actions(list), QStringList({"/search.asp", "/login.asp"}));
}

void TestPageFormList::unreachableDocumentAddsNothing()
{
    PageFormList list;
    list.addDocument(pageOfHtml(QStringLiteral("<form action=\"/kept.asp\">")), QStringLiteral("kept"));
    list.addDocument(dom::Window{QStringLiteral("http://elsewhere/"), {1}, nullptr}, QStringLiteral("http://elsewhere/"));
    QCOMPARE(list.count(), 1);
    QCOMPARE(pageUrls(list), QStringList{"kept"});
}

int runPageFormListTests(int argc, char **argv)
{
    TestPageFormList test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PageFormList.moc"
