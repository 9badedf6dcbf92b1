// SPDX-License-Identifier: MIT
#include "PlaybackFixtures.h"
#include "PlaybackTests.h"

#include "playback/FormWalker.h"
#include "playback/HomeOrigin.h"

#include <QTest>

namespace {

const QString kRecordPage = QStringLiteral("http://127.0.0.1/frames.html");

// The frameset fixture (a login form in the top document and in frame 1), with frame 1's
// document now at `frameUrl`.
dom::Window framesetWithSecondFrameAt(const QString &frameUrl)
{
    dom::Window window = loadSnapshot(QStringLiteral("frameset.json"));
    auto document = std::make_shared<dom::Document>(*window.document);
    auto frame = std::make_shared<dom::Document>(*document->frames[1].document);
    frame->url = frameUrl;
    document->frames[1].url = frameUrl;
    document->frames[1].document = frame;
    window.document = document;
    return window;
}

// A login page at a.example whose form is matched by its action; its submit button may send it
// elsewhere with an action of its own.
dom::Document loginPage(const QString &formAction, const QString &buttonAction)
{
    dom::Document document;
    document.url = QStringLiteral("http://a.example/login");
    for (const char *kindAndName : {"text user", "password pass", "submit go"}) {
        dom::Element element;
        element.type = QString::fromLatin1(kindAndName).section(u' ', 0, 0);
        element.name = QString::fromLatin1(kindAndName).section(u' ', 1);
        document.elements.append(element);
    }
    dom::Form form;
    form.action = formAction;
    form.targets = {{formAction, -1}};
    form.elements = {0, 1, 2};
    if (!buttonAction.isEmpty())
        form.targets.append({buttonAction, 2});
    document.forms = {form};
    document.inputs = {0, 1, 2};
    return document;
}

}  // namespace

class TestHomeOrigin : public QObject {
    Q_OBJECT
private slots:
    void fillsAtHome_data();
    void fillsAtHome();
    void documentsOfOtherOriginsAreNotWalked_data();
    void documentsOfOtherOriginsAreNotWalked();
    void sendsHome_data();
    void sendsHome();
    void destinationIsWhereTheClickSends_data();
    void destinationIsWhereTheClickSends();
};

void TestHomeOrigin::fillsAtHome_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("fills");

    const QString login = QStringLiteral("http://127.0.0.1:8001/login");
    QTest::newRow("the recorded page") << login << login << login << true;
    QTest::newRow("in a frame of its own site") << login << login << "http://127.0.0.1:8001/home" << true;
    QTest::newRow("framed by another site") << login << login << "http://127.0.0.1:8002/page" << false;
    QTest::newRow("another site's look-alike") << login << "http://127.0.0.1:8002/login"
                                               << "http://127.0.0.1:8002/page" << false;
    QTest::newRow("recorded on https, page on http") << "https://a.example/login"
                                                     << "http://a.example/login"
                                                     << "http://a.example/login" << false;
    QTest::newRow("nothing known of the document") << login << QString() << login << false;
}

void TestHomeOrigin::fillsAtHome()
{
    QFETCH(QString, record);
    QFETCH(QString, document);
    QFETCH(QString, top);
    QFETCH(bool, fills);
    QCOMPARE(::fillsAtHome(record, document, top), fills);
}

void TestHomeOrigin::documentsOfOtherOriginsAreNotWalked_data()
{
    QTest::addColumn<QString>("recordPage");
    QTest::addColumn<QString>("secondFrame");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("edits");

    QTest::newRow("all of one site: the frame's form")
        << kRecordPage << "http://127.0.0.1/login.html" << true << QStringList{"[1] 0 value \"ann\"", "[1] 1 click"};
    QTest::newRow("the frame now holds another site's page: the top's form")
        << kRecordPage << "http://127.0.0.2/login.html" << true << QStringList{"[] 0 value \"ann\"", "[] 0 submit"};
    QTest::newRow("a frame of about:blank is not known to be of the site")
        << kRecordPage << "about:blank" << true << QStringList{"[] 0 value \"ann\"", "[] 0 submit"};
    QTest::newRow("recorded on another site: nothing") << "http://127.0.0.2/frames.html"
                                                       << "http://127.0.0.2/login.html" << false << QStringList{};
}

void TestHomeOrigin::documentsOfOtherOriginsAreNotWalked()
{
    QFETCH(QString, recordPage);
    QFETCH(QString, secondFrame);
    QFETCH(bool, found);
    QFETCH(QStringList, edits);
    const dom::Window window = framesetWithSecondFrameAt(secondFrame);
    WalkContext context{.autoClick = true};
    QString address = QStringLiteral("http://127.0.0.1/login.asp");
    QString postData = QStringLiteral("user=ann");

    QCOMPARE(walkFrames(homeDocuments(window, recordPage), WalkMode::Write, address, postData, context), found);
    QCOMPARE(describe(context.edits), edits);
    // The window given is left as it was.
    QCOMPARE(window.document->frames[1].document->url, secondFrame);
}

void TestHomeOrigin::sendsHome_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("home");

    QTest::newRow("the recorded action") << "http://a.example/check"
                                         << "http://a.example/check" << true;
    QTest::newRow("another page of the site") << "http://a.example/v2/check?x=1"
                                              << "http://a.example/check" << true;
    QTest::newRow("another host, same page name") << "http://b.example/check"
                                                  << "http://a.example/check" << false;
    QTest::newRow("another port") << "http://127.0.0.1:8002/check"
                                  << "http://127.0.0.1:8001/check" << false;
    QTest::newRow("https recorded, now http") << "http://a.example/check"
                                              << "https://a.example/check" << false;
    QTest::newRow("a script address") << "javascript:void(0)"
                                      << "http://a.example/check" << false;
    QTest::newRow("nowhere known") << QString() << "http://a.example/check" << false;
}

void TestHomeOrigin::sendsHome()
{
    QFETCH(QString, destination);
    QFETCH(QString, action);
    QFETCH(bool, home);
    QCOMPARE(::sendsHome(destination, action), home);
}

void TestHomeOrigin::destinationIsWhereTheClickSends_data()
{
    QTest::addColumn<QString>("formAction");
    QTest::addColumn<QString>("buttonAction");
    QTest::addColumn<bool>("autoClick");
    QTest::addColumn<QString>("destination");

    const QString check = QStringLiteral("http://a.example/check");
    const QString elsewhere = QStringLiteral("http://b.example/check");
    QTest::newRow("the form's own action") << check << QString() << true << check;
    QTest::newRow("the action moved to another host") << elsewhere << QString() << true << elsewhere;
    QTest::newRow("the button sends elsewhere") << check << elsewhere << true << elsewhere;
    QTest::newRow("manual click: the form by itself") << check << QString() << false << check;
    QTest::newRow("manual click: a button the user may click sends elsewhere") << check << elsewhere << false << elsewhere;
    QTest::newRow("manual click: the action moved, a button stays") << elsewhere << check << false << elsewhere;
}

void TestHomeOrigin::destinationIsWhereTheClickSends()
{
    QFETCH(QString, formAction);
    QFETCH(QString, buttonAction);
    QFETCH(bool, autoClick);
    QFETCH(QString, destination);
    WalkContext context{.autoClick = autoClick};
    QString address = QStringLiteral("http://a.example/check");
    QString postData = QStringLiteral("user=ann&pass=secret&go=Go");

    QVERIFY(walkForms(WalkMode::Write, loginPage(formAction, buttonAction), address, postData, context));
    QCOMPARE(context.destination, destination);
}

int runHomeOriginTests(int argc, char **argv)
{
    TestHomeOrigin test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HomeOrigin.moc"
