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

// The page form list of the main window.
struct PageForms {
    qint32 count = 0;
    QStringList addresses;
    QStringList actions;

    void add(const dom::Window &window, const QString &address)
    {
        BuildPageFormList(window, address, count, addresses, actions);
    }
};

} // namespace

class TestPageFormList : public QObject {
    Q_OBJECT
private slots:
    void documentsAppendedInOrder();
    void framesetReplacesTheList();
    void unclosedFormTagEndsTheList();
    void writesAtTheCountAfterReset();
    void unreachableDocumentAddsNothing();
};

void TestPageFormList::documentsAppendedInOrder()
{
    PageForms list;
    list.add(loadSnapshot(QStringLiteral("login.json")), QStringLiteral("http://127.0.0.1/login.asp"));
    list.add(pageOfHtml(QStringLiteral("<p>no forms</p>")), QStringLiteral("http://127.0.0.1/empty.html"));
    list.add(pageOfHtml(QStringLiteral("<FORM action=find.cgi method=get></FORM><form id=x></form>")),
             QStringLiteral("http://127.0.0.1/find.html"));
    QCOMPARE(list.count, 4);
    QCOMPARE(list.addresses, QStringList({"http://127.0.0.1/login.asp", "http://127.0.0.1/login.asp",
                                          "http://127.0.0.1/find.html", "http://127.0.0.1/find.html"}));
    QCOMPARE(list.actions, QStringList({"/search.asp", "/login.asp", "find.cgi", ""}));
}

void TestPageFormList::framesetReplacesTheList()
{
    PageForms list;
    list.add(loadSnapshot(QStringLiteral("login.json")), QStringLiteral("http://127.0.0.1/login.asp"));
    list.add(loadSnapshot(QStringLiteral("frameset.json")), QStringLiteral("http://127.0.0.1/frames.html"));
    QCOMPARE(list.count, 1);
    QCOMPARE(list.addresses, QStringList{"http://127.0.0.1/frames.html"});
    QCOMPARE(list.actions, QStringList{kFrameMarker});
}

void TestPageFormList::unclosedFormTagEndsTheList()
{
    PageForms list;
    list.add(pageOfHtml(QStringLiteral(R"(<form action="/a.asp"></form><form action="/b.asp")")),
             QStringLiteral("http://127.0.0.1/a.html"));
    QCOMPARE(list.count, 1);
    QCOMPARE(list.actions, QStringList{"/a.asp"});
}

void TestPageFormList::writesAtTheCountAfterReset()
{
    // Go empties the list by its count only; new entries overwrite the old ones from index 0.
    PageForms list{0, {"old1", "old2", "old3"}, {"a1", "a2", "a3"}};
    list.add(loadSnapshot(QStringLiteral("login.json")), QStringLiteral("new"));
    QCOMPARE(list.count, 2);
    QCOMPARE(list.addresses, QStringList({"new", "new", "old3"}));
    QCOMPARE(list.actions, QStringList({"/search.asp", "/login.asp", "a3"}));
}

void TestPageFormList::unreachableDocumentAddsNothing()
{
    PageForms list{1, {"kept"}, {"/kept.asp"}};
    list.add(dom::Window{QStringLiteral("http://elsewhere/"), {1}, nullptr}, QStringLiteral("http://elsewhere/"));
    QCOMPARE(list.count, 1);
    QCOMPARE(list.addresses, QStringList{"kept"});
}

int runPageFormListTests(int argc, char **argv)
{
    TestPageFormList test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_PageFormList.moc"
