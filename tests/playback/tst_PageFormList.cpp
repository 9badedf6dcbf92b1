// SPDX-License-Identifier: MIT
#include "PlaybackFixtures.h"
#include "PlaybackTests.h"

#include "playback/PageFormList.h"

#include <QTest>

namespace {

dom::Form formWithAction(const QString &action)
{
    dom::Form form;
    form.actionAttribute = action;
    return form;
}

// A page of forms whose tags write these actions ("" for a tag without one).
dom::Window pageOfForms(const QStringList &actions)
{
    auto document = std::make_shared<dom::Document>();
    for (const QString &action : actions)
        document->forms.append(formWithAction(action));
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

}  // namespace

class TestPageFormList : public QObject {
    Q_OBJECT
private slots:
    void documentsAppendedInOrder();
    void framesetReplacesTheList();
    void windowListedWhole();
    void formsAppearingLaterJoinInOrder();
    void startsAgainAfterClear();
    void unreachableDocumentAddsNothing();
};

void TestPageFormList::documentsAppendedInOrder()
{
    PageFormList list;
    list.addDocument(loadSnapshot(QStringLiteral("login.json")), QStringLiteral("http://127.0.0.1/login.asp"));
    list.addDocument(pageOfForms({}), QStringLiteral("http://127.0.0.1/empty.html"));
    list.addDocument(pageOfForms({"find.cgi", ""}), QStringLiteral("http://127.0.0.1/find.html"));
    QCOMPARE(list.count(), 4);
    QCOMPARE(pageUrls(list), QStringList({"http://127.0.0.1/login.asp", "http://127.0.0.1/login.asp",
                                          "http://127.0.0.1/find.html", "http://127.0.0.1/find.html"}));
    QCOMPARE(actions(list), QStringList({"/search.asp", "/login.asp", "find.cgi", ""}));
}

// The page's own forms follow its marker: a page with an advert or captcha frame keeps them.
void TestPageFormList::framesetReplacesTheList()
{
    PageFormList list;
    list.addDocument(loadSnapshot(QStringLiteral("login.json")), QStringLiteral("http://127.0.0.1/login.asp"));
    list.addDocument(loadSnapshot(QStringLiteral("frameset.json")), QStringLiteral("http://127.0.0.1/frames.html"));
    QCOMPARE(list.count(), 2);
    QCOMPARE(pageUrls(list), QStringList({"http://127.0.0.1/frames.html", "http://127.0.0.1/frames.html"}));
    QCOMPARE(actions(list), QStringList({kFrameMarker, "/login.asp"}));
}

// A window listed whole, once recording began on it, lists as its completions do: its frames'
// forms first, which the frameset's marker then replaces, under the frameset's own address.
void TestPageFormList::windowListedWhole()
{
    PageFormList list;
    list.addWindow(loadSnapshot(QStringLiteral("frameset.json")));
    QCOMPARE(pageUrls(list), QStringList({"http://127.0.0.1/frames.html", "http://127.0.0.1/frames.html"}));
    QCOMPARE(actions(list), QStringList({kFrameMarker, "/login.asp"}));

    // A page without frames appends its forms to what is listed.
    list.addWindow(pageOfForms({"/search.asp"}));
    QCOMPARE(actions(list), QStringList({kFrameMarker, "/login.asp", "/search.asp"}));
}

// A form a script builds after the page completed is listed once it appears, under the address
// the page had then, after the forms listed before it; where the engine sends it comes too.
void TestPageFormList::formsAppearingLaterJoinInOrder()
{
    PageFormList list;
    list.addDocument(pageOfForms({"/search.asp"}), QStringLiteral("http://127.0.0.1/app"));
    dom::Form login = formWithAction({});
    login.targets = {{QStringLiteral("http://127.0.0.1/app/login"), -1}};
    list.addForms(QStringLiteral("http://127.0.0.1/app/login"), {login, formWithAction(QStringLiteral("/step2"))});
    QCOMPARE(pageUrls(list),
             QStringList({"http://127.0.0.1/app", "http://127.0.0.1/app/login", "http://127.0.0.1/app/login"}));
    QCOMPARE(actions(list), QStringList({"/search.asp", "", "/step2"}));
    QCOMPARE(list.entries().at(1).targets.value(0).url, QStringLiteral("http://127.0.0.1/app/login"));

    // Also after a frameset's marker, which only a completed frameset replaces the list with.
    list.addDocument(loadSnapshot(QStringLiteral("frameset.json")), QStringLiteral("http://127.0.0.1/frames.html"));
    list.addForms(QStringLiteral("http://127.0.0.1/menu.html"), {formWithAction(QStringLiteral("/late.asp"))});
    QCOMPARE(actions(list), QStringList({kFrameMarker, "/login.asp", "/late.asp"}));
}

void TestPageFormList::startsAgainAfterClear()
{
    PageFormList list;
    list.addDocument(pageOfForms({"a1", "a2", "a3"}), QStringLiteral("old"));
    list.clear();
    list.addDocument(loadSnapshot(QStringLiteral("login.json")), QStringLiteral("new"));
    QCOMPARE(list.count(), 2);
    QCOMPARE(pageUrls(list), QStringList({"new", "new"}));
    QCOMPARE(actions(list), QStringList({"/search.asp", "/login.asp"}));
}

void TestPageFormList::unreachableDocumentAddsNothing()
{
    PageFormList list;
    list.addDocument(pageOfForms({"/kept.asp"}), QStringLiteral("kept"));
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
