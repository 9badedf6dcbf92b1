// SPDX-License-Identifier: MIT
#include "PlaybackFixtures.h"
#include "PlaybackTests.h"

#include "playback/AutoClick.h"
#include "playback/FormWalker.h"

#include <QTest>

namespace {

// The main window's state a walk works on, with the status texts it was given.
struct Walk {
    QStringList statusTexts;
    WalkContext context;

    explicit Walk(bool autoClick = false)
    {
        context.autoClick = autoClick;
        context.showStatus = [this](const QString &text) { statusTexts.append(text); };
    }
    bool forms(WalkMode mode, const dom::Window &window, QString address, QString &postData)
    {
        return walkForms(mode, *window.document, address, postData, context);
    }
};

const QString kLogin = QStringLiteral("http://127.0.0.1/login.asp");
const QString kFit = QStringLiteral("http://127.0.0.1/fit");

// A record's descriptions of its fields, by the control types they came from ("" for a field
// described as unknown).
QList<FieldDescription> describedAs(const QStringList &types)
{
    QList<FieldDescription> descriptions;
    for (const QString &type : types)
        descriptions.append(FieldDescription{fieldKindOf(type)});
    return descriptions;
}

// Two forms that start with an unrecorded button, then one whose action a control shadows, so
// that its tag's action is found through its id; its only element is "user".
dom::Window shadowedActionPage(const QString &id)
{
    auto document = std::make_shared<dom::Document>();
    document->elements = {dom::Element{QStringLiteral("text"), QStringLiteral("user")},
                          dom::Element{QStringLiteral("button"), QStringLiteral("help")}};
    document->forms = {
        dom::Form{QStringLiteral("http://127.0.0.1/other.asp"), QStringLiteral("/other.asp"), QStringLiteral("f1"), {}, {1}},
        dom::Form{QStringLiteral("http://127.0.0.1/login.asp"), QStringLiteral("/login.asp"), QStringLiteral("f2"), {}, {1}},
        dom::Form{QStringLiteral("[object]"), {}, id, {}, {0}}};
    return dom::Window{{}, {}, document};
}

}  // namespace

class TestFormWalker : public QObject {
    Q_OBJECT
private slots:
    void earliestMatchingFormWithRecordedFirstElement();
    void formChoice_data();
    void formChoice();
    void formWithOnlyUnrecordedControlsPassedOver();
    void readsTheFormSent_data();
    void readsTheFormSent();
    void repeatedNames_data();
    void repeatedNames();
    void repeatedNamesRead_data();
    void repeatedNamesRead();
    void writeRules_data();
    void writeRules();
    void textBoxesEmptiedCheckBoxesKept();
    void readRules_data();
    void readRules();
    void readDescribesEachField();
    void modes_data();
    void modes();
    void clickAfterWrite_data();
    void clickAfterWrite();
    void clickForScriptSentForms_data();
    void clickForScriptSentForms();
    void shadowedAction_data();
    void shadowedAction();
    void noMatchingForm();
    void everyFieldReadBack();
    void frames_data();
    void frames();
    void unreachableWindow();
    void todaysShapes_data();
    void todaysShapes();
    void searchBoxReadBack();
    void checkOnly_data();
    void checkOnly();
    void fitGate_data();
    void fitGate();
    void listOptionOfTheRecordedValue_data();
    void listOptionOfTheRecordedValue();
};

void TestFormWalker::earliestMatchingFormWithRecordedFirstElement()
{
    // Form 0 starts with an unnamed button, which sends nothing: its first control that does is
    // "user", so it holds the record as well as forms 1 and 2, and comes first. Its one text
    // box and no button: Enter in that box sends it.
    const dom::Window page = loadSnapshot(QStringLiteral("two_forms.json"));
    Walk walk(true);
    QString postData = QStringLiteral("user=ann");
    QVERIFY(walk.forms(WalkMode::Write, page, kLogin, postData));
    QCOMPARE(describe(walk.context.edits), QStringList({"[] 1 value \"ann\"", "[] 1 submit"}));
    QCOMPARE(postData, QStringLiteral("user=ann"));
}

void TestFormWalker::formChoice_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("postData");
    QTest::addColumn<QStringList>("edits");

    QTest::newRow("nameless provider button first")
        << "http://127.0.0.1/login"
        << "email=a&password=p" << QStringList{"[] 1 value \"a\"", "[] 2 value \"p\"", "[] 3 click"};
    QTest::newRow("disabled field first, and not written") << "http://127.0.0.1/disabled-first"
                                                           << "email=a" << QStringList{"[] 5 value \"a\"", "[] 6 click"};
    QTest::newRow("nameless hidden input first") << "http://127.0.0.1/hidden-first"
                                                 << "q=x" << QStringList{"[] 8 value \"x\"", "[] 9 click"};
    QTest::newRow("two forms to one address: the second by its hidden value")
        << "http://127.0.0.1/subscribe"
        << "email=a&list=weekly" << QStringList{"[] 13 value \"a\"", "[] 15 click"};
    QTest::newRow("two forms to one address: alike, the first")
        << "http://127.0.0.1/subscribe"
        << "email=a&list=daily" << QStringList{"[] 10 value \"a\"", "[] 12 click"};
    QTest::newRow("the form holding the most recorded names")
        << "http://127.0.0.1/login2"
        << "email=a&password=p" << QStringList{"[] 18 value \"a\"", "[] 19 value \"p\"", "[] 20 click"};
}

void TestFormWalker::formChoice()
{
    QFETCH(QString, address);
    QFETCH(QString, postData);
    QFETCH(QStringList, edits);
    const dom::Window page = loadSnapshot(QStringLiteral("choice.json"));
    Walk walk(true);
    QVERIFY(walk.forms(WalkMode::Write, page, address, postData));
    QCOMPARE(describe(walk.context.edits), edits);
}

void TestFormWalker::formWithOnlyUnrecordedControlsPassedOver()
{
    // The help button is the only control of the first form that sends anything, and is not recorded.
    const dom::Window page = loadSnapshot(QStringLiteral("choice.json"));
    page.document->forms[5].elements = {23};
    Walk walk(true);
    QString postData = QStringLiteral("email=a");
    QVERIFY(walk.forms(WalkMode::Write, page, QStringLiteral("http://127.0.0.1/login2"), postData));
    QCOMPARE(describe(walk.context.edits), QStringList({"[] 18 value \"a\"", "[] 19 value \"\"", "[] 20 click"}));
}

void TestFormWalker::readsTheFormSent_data()
{
    QTest::addColumn<int>("submittedForm");
    QTest::addColumn<QString>("postData");

    // Both forms hold the name alike; without a word from the page the first is read.
    QTest::newRow("not told: the first") << -1 << "email=";
    QTest::newRow("told: the second") << 8 << "email=b%40x.org";
}

void TestFormWalker::readsTheFormSent()
{
    QFETCH(int, submittedForm);
    QFETCH(QString, postData);
    const dom::Window page = loadSnapshot(QStringLiteral("choice.json"));
    page.document->submittedForm = submittedForm;
    page.document->frames.append(
        dom::Window{QStringLiteral("about:blank"), {0}, loadSnapshot(QStringLiteral("choice.json")).document});
    Walk walk;
    QString read = QStringLiteral("email=b%40x.org");
    QString address = QStringLiteral("http://127.0.0.1/news");
    QVERIFY(walkFrames(page, WalkMode::Read, address, read, walk.context));
    QCOMPARE(read, postData);
}

void TestFormWalker::repeatedNames_data()
{
    QTest::addColumn<QString>("postData");
    QTest::addColumn<QStringList>("edits");

    const QStringList cities{"[] 0 value \"Lima\"", "[] 1 value \"Cork\""};
    // Boxes 4 and 6 are ticked on the page, and their values are not in the record: unticked.
    QTest::newRow("two texts, two boxes of one name")
        << "city=Lima&city=Cork&list=4&list=1"
        << cities + QStringList{"[] 2 check", "[] 4 uncheck", "[] 5 check", "[] 6 uncheck"};
    QTest::newRow("box whose value its click changes: by its place")
        << "city=Lima&city=Cork&agree=yes" << cities + QStringList{"[] 7 check"};
    QTest::newRow("hidden field before a box of its name, box not sent") << "city=Lima&city=Cork&x=0" << cities;
    QTest::newRow("hidden field before a box of its name, box sent")
        << "city=Lima&city=Cork&x=0&x=1" << cities + QStringList{"[] 9 check"};
    QTest::newRow("radio group: one value") << "city=Lima&city=Cork&size=s&size=m" << cities + QStringList{"[] 10 check"};
    QTest::newRow("two lists of one name")
        << "city=Lima&city=Cork&day=Tue&day=Mon" << cities + QStringList{"[] 12 select 1", "[] 13 select 0"};
}

void TestFormWalker::repeatedNames()
{
    QFETCH(QString, postData);
    QFETCH(QStringList, edits);
    const dom::Window page = loadSnapshot(QStringLiteral("repeated.json"));
    Walk walk;
    QVERIFY(walk.forms(WalkMode::Write, page, QStringLiteral("http://127.0.0.1/move"), postData));
    QCOMPARE(describe(walk.context.edits), edits);
}

void TestFormWalker::repeatedNamesRead_data()
{
    QTest::addColumn<QString>("postData");
    QTest::addColumn<QString>("read");

    QTest::newRow("each control into its own field") << "city=&city=&list=9&list=9&size=&day=x&day=y"
                                                     << "city=Oslo&city=Rome&list=3&list=5&size=m&day=Mon&day=Tue";
    QTest::newRow("equal fields keep their encoding") << "city=Osl%6F&city=Rome"
                                                      << "city=Osl%6F&city=Rome";
}

void TestFormWalker::repeatedNamesRead()
{
    QFETCH(QString, postData);
    QFETCH(QString, read);
    const dom::Window page = loadSnapshot(QStringLiteral("repeated.json"));
    Walk walk;
    QVERIFY(walk.forms(WalkMode::Read, page, QStringLiteral("http://127.0.0.1/move"), postData));
    QCOMPARE(postData, read);
}

void TestFormWalker::writeRules_data()
{
    QTest::addColumn<QString>("postData");
    QTest::addColumn<int>("element");
    QTest::addColumn<QStringList>("edits");

    QTest::newRow("text gets the decoded value") << "user=a%20b+c" << 0 << QStringList{"value \"a b c\""};
    QTest::newRow("unrecorded text emptied") << "user=a" << 1 << QStringList{"value \"\""};
    QTest::newRow("checkbox of equal value") << "user=a&news=yes" << 2 << QStringList{"check"};
    // A page script may change a box's value on click: a box of the name is ticked by its place.
    QTest::newRow("checkbox of other value, by its place") << "user=a&news=no" << 2 << QStringList{"check"};
    QTest::newRow("unrecorded checkbox kept") << "user=a" << 2 << QStringList{};
    QTest::newRow("radio: first recorded value only") << "user=a&size=m&size=s" << 4 << QStringList{"check"};
    QTest::newRow("radio: later value ignored") << "user=a&size=m&size=s" << 3 << QStringList{};
    QTest::newRow("select-one by option text") << "user=a&n=One" << 6 << QStringList{"select 0"};
    QTest::newRow("select-one not by value") << "user=a&n=1" << 6 << QStringList{};
    QTest::newRow("select-multiple by values") << "user=a&m=c&m=a" << 7 << QStringList{"select 2", "select 0"};
    QTest::newRow("select-multiple not by text") << "user=a&m=A" << 7 << QStringList{};
    QTest::newRow("textarea") << "user=a&note=x%0D%0Ay" << 8 << QStringList{"value \"x\r\ny\""};
    QTest::newRow("hidden never written") << "user=a&token=t2" << 9 << QStringList{};
    QTest::newRow("password") << "user=a&pin=1234" << 10 << QStringList{"value \"1234\""};
}

void TestFormWalker::writeRules()
{
    QFETCH(QString, postData);
    QFETCH(int, element);
    QFETCH(QStringList, edits);
    const dom::Window page = loadSnapshot(QStringLiteral("kinds.json"));
    Walk walk;
    QVERIFY(walk.forms(WalkMode::Write, page, QStringLiteral("http://127.0.0.1/prefs.asp"), postData));
    QCOMPARE(describeElement(walk.context.edits, element), edits);
    QVERIFY(walk.context.form >= 0);
}

void TestFormWalker::textBoxesEmptiedCheckBoxesKept()
{
    const dom::Window page = loadSnapshot(QStringLiteral("kinds.json"));
    Walk walk;
    QString postData = QStringLiteral("user=ann");
    QVERIFY(walk.forms(WalkMode::Write, page, QStringLiteral("http://127.0.0.1/prefs.asp"), postData));
    // Every text-like box is written (emptied when unrecorded); the checked boxes get no edit.
    QCOMPARE(describe(walk.context.edits),
             QStringList({"[] 0 value \"ann\"", "[] 1 value \"\"", "[] 8 value \"\"", "[] 10 value \"\""}));
}

void TestFormWalker::readRules_data()
{
    QTest::addColumn<QString>("recorded");
    QTest::addColumn<QString>("read");

    QTest::newRow("text differs") << "user=bob"
                                  << "user=ann";
    QTest::newRow("equal text keeps its encoding") << "user=%61nn"
                                                   << "user=%61nn";
    QTest::newRow("unread field kept as recorded") << "user=ann&token=a%2eb"
                                                   << "user=ann&token=a%2eb";
    QTest::newRow("text encoded when replaced") << "user=ann&note=x"
                                                << "user=ann&note=hi%20there";
    QTest::newRow("password") << "user=ann&pin="
                              << "user=ann&pin=secret";
    QTest::newRow("select-one by option text") << "user=ann&n=2"
                                               << "user=ann&n=Two";
    QTest::newRow("checked radio") << "user=ann&size=s"
                                   << "user=ann&size=m";
    QTest::newRow("checked checkbox") << "user=ann&news="
                                      << "user=ann&news=yes";
    QTest::newRow("checkbox compared lower-cased") << "user=ann&tos=on"
                                                   << "user=ann&tos=on";
    QTest::newRow("checkbox stored in own case") << "user=ann&tos=x"
                                                 << "user=ann&tos=On";
    QTest::newRow("three selected, two fields") << "user=ann&m=x&m=y"
                                                << "user=ann&m=a&m=b";
    QTest::newRow("field absent from page unchanged") << "user=ann&extra=1"
                                                      << "user=ann&extra=1";
}

void TestFormWalker::readRules()
{
    QFETCH(QString, recorded);
    QFETCH(QString, read);
    const dom::Window page = loadSnapshot(QStringLiteral("kinds.json"));
    Walk walk;
    QString postData = recorded;
    QVERIFY(walk.forms(WalkMode::Read, page, QStringLiteral("http://127.0.0.1/prefs.asp"), postData));
    QCOMPARE(postData, read);
    QVERIFY(walk.context.edits.isEmpty());
    QCOMPARE(walk.context.form, -1);
}

// Each field of the post data read back is told by the control that sent it: its kind, its place
// among the form's controls of that kind, and a list's option value beside the text kept.
void TestFormWalker::readDescribesEachField()
{
    const dom::Window page = loadSnapshot(QStringLiteral("kinds.json"));
    Walk walk;
    QString postData =
        QStringLiteral("user=ann&nick=old&news=yes&size=m&tos=On&n=Two&m=a&m=b&note=hi&token=t1&pin=s&extra=1");
    QVERIFY(walk.forms(WalkMode::Read, page, QStringLiteral("http://127.0.0.1/prefs.asp"), postData));
    using Kind = FieldDescription::Kind;
    const QList<std::pair<Kind, int>> expected{{Kind::Text, 0},         {Kind::Text, 1},         {Kind::CheckBox, 0},
                                               {Kind::Radio, 1},        {Kind::CheckBox, 1},     {Kind::List, 0},
                                               {Kind::MultipleList, 0}, {Kind::MultipleList, 0}, {Kind::TextArea, 0},
                                               {Kind::Hidden, 0},       {Kind::Password, 0},     {Kind::Unknown, -1}};
    const QList<FieldDescription> &read = walk.context.descriptions;
    QCOMPARE(read.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(read.at(i).kind, expected.at(i).first);
        QCOMPARE(read.at(i).place, expected.at(i).second);
    }
    QCOMPARE(read.at(5).optionValue, QStringLiteral("2"));
    QVERIFY(read.at(10).isSecret());
    QVERIFY(!read.at(9).isGiven());
}

void TestFormWalker::modes_data()
{
    QTest::addColumn<WalkMode>("mode");
    QTest::addColumn<bool>("writes");

    QTest::newRow("write") << WalkMode::Write << true;
    QTest::newRow("read") << WalkMode::Read << false;
}

void TestFormWalker::modes()
{
    QFETCH(WalkMode, mode);
    QFETCH(bool, writes);
    const dom::Window page = loadSnapshot(QStringLiteral("login.json"));
    Walk walk(true);
    QString postData = QStringLiteral("user=bob&pass=x");
    QVERIFY(walk.forms(mode, page, kLogin, postData));
    if (writes) {
        QCOMPARE(postData, QStringLiteral("user=bob&pass=x"));
        QCOMPARE(describe(walk.context.edits), QStringList({"[] 2 value \"bob\"", "[] 3 value \"x\"", "[] 4 click"}));
    } else {
        QCOMPARE(postData, QStringLiteral("user=ann&pass=secret"));
        QVERIFY(walk.context.edits.isEmpty());
    }
    QCOMPARE(walk.context.form >= 0, writes);
}

void TestFormWalker::clickAfterWrite_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("postData");
    QTest::addColumn<bool>("autoClick");
    QTest::addColumn<bool>("emptyForm");
    QTest::addColumn<QStringList>("edits");

    QTest::newRow("submit element clicked") << kLogin << "user=ann&pass=pw" << true << false
                                            << QStringList{"[] 2 value \"ann\"", "[] 3 value \"pw\"", "[] 4 click"};
    QTest::newRow("auto click off: filled only")
        << kLogin << "user=ann&pass=pw" << false << false << QStringList{"[] 2 value \"ann\"", "[] 3 value \"pw\""};
    QTest::newRow("no submit element: image input")
        << "http://127.0.0.1/search.asp"
        << "q=x" << true << false << QStringList{"[] 0 value \"x\"", "[] 1 click"};
    // The record holds no value that the empty form lost.
    QTest::newRow("form without elements: image input") << "http://127.0.0.1/search.asp"
                                                        << "q=" << true << true << QStringList{"[] 1 click"};
}

void TestFormWalker::clickAfterWrite()
{
    QFETCH(QString, address);
    QFETCH(QString, postData);
    QFETCH(bool, autoClick);
    QFETCH(bool, emptyForm);
    QFETCH(QStringList, edits);
    const dom::Window page = loadSnapshot(QStringLiteral("login.json"));
    if (emptyForm)
        page.document->forms[0].elements.clear();
    Walk walk(autoClick);
    QVERIFY(walk.forms(WalkMode::Write, page, address, postData));
    QCOMPARE(describe(walk.context.edits), edits);
    QVERIFY(walk.context.form >= 0);
    QVERIFY(walk.statusTexts.isEmpty());
}

// A form sent by the page's script when the user clicked an element: that element is clicked
// again, even where the form has a submit button. Without one, Enter in the only field sends it.
void TestFormWalker::clickForScriptSentForms_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("postData");
    QTest::addColumn<QString>("recordedClick");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("statusTexts");

    const QString link = QStringLiteral("tag=a&id=go&name=&text=Continue&index=3");
    QTest::newRow("recorded click") << kLogin << "User=ann&pass=pw" << link
                                    << QStringList{"[] 2 value \"ann\"", "[] 3 value \"pw\"",
                                                   "[] -1 clickDescribed \"" + link + "\""}
                                    << QStringList{};
    QTest::newRow("no button, one field: Enter in it")
        << "http://127.0.0.1/one"
        << "code=x" << QString() << QStringList{"[] 5 value \"x\"", "[] 5 submit"} << QStringList{};
    // A record that no longer fits is not sent, whatever would send it.
    QTest::newRow("recorded click, a field lost: not clicked")
        << kLogin << "User=ann&pass=pw&pin=1" << link << QStringList{"[] 2 value \"ann\"", "[] 3 value \"pw\""}
        << QStringList{};
    QTest::newRow("no button, one field, a field lost: no Enter")
        << "http://127.0.0.1/one"
        << "code=x&lost=1" << QString() << QStringList{"[] 5 value \"x\""} << QStringList{};
    QTest::newRow("no button, two fields: the click is the user's")
        << "http://127.0.0.1/two"
        << "a=1&b=2" << QString() << QStringList{"[] 6 value \"1\"", "[] 7 value \"2\""}
        << QStringList{kAutoClickFailedText};
}

void TestFormWalker::clickForScriptSentForms()
{
    QFETCH(QString, address);
    QFETCH(QString, postData);
    QFETCH(QString, recordedClick);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, statusTexts);
    const dom::Window page = loadSnapshot(QStringLiteral("login.json"));
    dom::Document &document = *page.document;
    document.elements.append({dom::Element{QStringLiteral("text"), QStringLiteral("code")},
                              dom::Element{QStringLiteral("text"), QStringLiteral("a")},
                              dom::Element{QStringLiteral("password"), QStringLiteral("b")}});
    document.forms.append({dom::Form{QStringLiteral("http://127.0.0.1/one"), {}, {}, {}, {5}},
                           dom::Form{QStringLiteral("http://127.0.0.1/two"), {}, {}, {}, {6, 7}}});
    Walk walk(true);
    walk.context.recordedClick = recordedClick;
    QVERIFY(walk.forms(WalkMode::Write, page, address, postData));
    QCOMPARE(describe(walk.context.edits), edits);
    QCOMPARE(walk.statusTexts, statusTexts);
}

void TestFormWalker::shadowedAction_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("matches");

    QTest::newRow("action found by id") << "f2" << kLogin << true;
    QTest::newRow("id not in the page: stays [object]") << "f3" << kLogin << false;
    QTest::newRow("[object] matches its own page name") << "f3"
                                                        << "http://127.0.0.1/[object]" << true;
    QTest::newRow("no id: first form tag") << ""
                                           << "http://127.0.0.1/other.asp" << true;
}

void TestFormWalker::shadowedAction()
{
    QFETCH(QString, id);
    QFETCH(QString, address);
    QFETCH(bool, matches);
    Walk walk;
    QString postData = QStringLiteral("user=ann");
    QCOMPARE(walk.forms(WalkMode::Write, shadowedActionPage(id), address, postData), matches);
    QCOMPARE(walk.context.edits.size(), matches ? 1 : 0);
}

void TestFormWalker::noMatchingForm()
{
    const dom::Window page = loadSnapshot(QStringLiteral("login.json"));
    Walk walk(true);
    QString postData = QStringLiteral("user=bob");
    QVERIFY(!walk.forms(WalkMode::Read, page, QStringLiteral("http://127.0.0.1/elsewhere.asp"), postData));
    QVERIFY(!walk.forms(WalkMode::Write, page, QStringLiteral("http://127.0.0.1/elsewhere.asp"), postData));
    QCOMPARE(postData, QStringLiteral("user=bob"));
    QVERIFY(walk.context.edits.isEmpty());
    QCOMPARE(walk.context.form, -1);
    QCOMPARE(walk.context.fields.names(), QStringList{"user"});
}

void TestFormWalker::everyFieldReadBack()
{
    // A checkout form holds more fields than the edit dialog has slots: each is kept.
    QStringList pieces{QStringLiteral("user=bob")};
    for (int i = 1; i <= 75; ++i)
        pieces.append(QStringLiteral("f%1=%1").arg(i));
    QString postData = pieces.join(u'&');
    const dom::Window page = loadSnapshot(QStringLiteral("login.json"));
    Walk walk;
    QVERIFY(walk.forms(WalkMode::Read, page, kLogin, postData));
    QVERIFY(walk.statusTexts.isEmpty());
    QCOMPARE(walk.context.fields.count(), 76);
    QVERIFY(postData.startsWith(u"user=ann&f1=1&"));
    QVERIFY(postData.endsWith(u"&f75=75"));
}

void TestFormWalker::frames_data()
{
    QTest::addColumn<QString>("firstFrame");
    QTest::newRow("first frame has another form") << "reachable";
    QTest::newRow("first frame cannot be reached") << "unreachable";
    QTest::newRow("frame inside the first frame not walked") << "nested";
}

void TestFormWalker::frames()
{
    QFETCH(QString, firstFrame);
    const dom::Window page = loadSnapshot(QStringLiteral("frameset.json"));
    dom::Window &first = page.document->frames[0];
    if (firstFrame == u"unreachable") {
        first.document.reset();
    } else if (firstFrame == u"nested") {
        auto nested = std::make_shared<dom::Document>(*page.document->frames[1].document);
        nested->framePath = {0, 0};
        first.document->frames.append(dom::Window{nested->url, nested->framePath, nested});
    }
    Walk walk(true);
    QString address = kLogin;
    QString postData = QStringLiteral("user=ann");
    walkFrames(page, WalkMode::Write, address, postData, walk.context);
    // The second frame's form is filled and submitted; the top document's own form is not walked.
    QCOMPARE(describe(walk.context.edits), QStringList({"[1] 0 value \"ann\"", "[1] 1 click"}));
    QVERIFY(walk.context.form >= 0);
    QCOMPARE(address, kLogin);
}

void TestFormWalker::unreachableWindow()
{
    Walk walk(true);
    QString address = kLogin;
    QString postData = QStringLiteral("user=ann");
    walkFrames(dom::Window{kLogin, {}, nullptr}, WalkMode::Write, address, postData, walk.context);
    QVERIFY(walk.context.edits.isEmpty());
    QCOMPARE(walk.context.form, -1);
}

void TestFormWalker::todaysShapes_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("postData");
    QTest::addColumn<QStringList>("edits");

    const QString page = QStringLiteral("http://127.0.0.1/account/login");
    // Kinds HTML 4 did not know (email, search, tel) are text boxes.
    QTest::newRow("email and password login, no action: its own page")
        << page << "user=ann%40example.org&pass=pw&signin=1"
        << QStringList{"[] 4 value \"ann@example.org\"", "[] 5 value \"pw\"", "[] 6 click"};
    // The tag's action (the search form's) is matched before where a form is sent: the quick
    // form, earlier and sent to the same address by its button, is left alone.
    QTest::newRow("tag's action before the address a button sends to")
        << "http://127.0.0.1/search"
        << "q=boots" << QStringList{"[] 2 value \"boots\"", "[] 3 click"};
    QTest::newRow("button with its own action is the one clicked")
        << "http://127.0.0.1/elsewhere"
        << "user=ann&pass=pw&other=x" << QStringList{"[] 4 value \"ann\"", "[] 5 value \"pw\"", "[] 7 click"};
    QTest::newRow("action \"#\", an email box, then an image button")
        << page << "mail=a%40b.org" << QStringList{"[] 8 value \"a@b.org\"", "[] 9 click"};
    QTest::newRow("action \"./\", a phone box, a button joined from outside")
        << "http://127.0.0.1/account/"
        << "nick=Ann&phone=%2B44" << QStringList{"[] 10 value \"Ann\"", "[] 11 value \"+44\"", "[] 12 click"};
}

void TestFormWalker::todaysShapes()
{
    QFETCH(QString, address);
    QFETCH(QString, postData);
    QFETCH(QStringList, edits);
    const dom::Window page = loadSnapshot(QStringLiteral("today.json"));
    Walk walk(true);
    QVERIFY(walk.forms(WalkMode::Write, page, address, postData));
    QCOMPARE(describe(walk.context.edits), edits);
    QVERIFY(walk.context.form >= 0);
    QVERIFY(walk.statusTexts.isEmpty());
}

void TestFormWalker::searchBoxReadBack()
{
    const dom::Window page = loadSnapshot(QStringLiteral("today.json"));
    Walk walk;
    QString postData = QStringLiteral("q=typed+before");
    QVERIFY(walk.forms(WalkMode::Read, page, QStringLiteral("http://127.0.0.1/search"), postData));
    QCOMPARE(postData, QStringLiteral("q=shoes"));
}

void TestFormWalker::checkOnly_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("postData");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("clickTarget");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("newFields");

    const QString prefs = QStringLiteral("http://127.0.0.1/prefs.asp");
    QTest::newRow("fits") << "login.json" << kLogin << "user=ann&pass=pw&go=Log+in" << 1 << 4 << QStringList{}
                          << QStringList{};
    QTest::newRow("lost fields, decoded, once each; a gained one")
        << "login.json" << kLogin << "user=ann&go=Log+in&remember=on&Card%20No=1&remember=on" << 1 << 4
        << QStringList{"remember", "Card No"} << QStringList{"pass"};
    QTest::newRow("an image button sends its click's coordinates")
        << "login.json"
        << "http://127.0.0.1/search.asp"
        << "q=x&x=1&y=2" << 0 << 1 << QStringList{} << QStringList{};
    QTest::newRow("boxes left unchosen and hidden fields are not new; nothing to click")
        << "kinds.json" << prefs << "user=a&nick=b&n=One&note=&pin=" << 0 << -1 << QStringList{} << QStringList{};
    QTest::newRow("a single-choice list and a text area are new")
        << "kinds.json" << prefs << "user=a&nick=b&pin=" << 0 << -1 << QStringList{} << QStringList{"n", "note"};
}

void TestFormWalker::checkOnly()
{
    QFETCH(QString, page);
    QFETCH(QString, address);
    QFETCH(QString, postData);
    QFETCH(int, form);
    QFETCH(int, clickTarget);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, newFields);
    const dom::Window window = loadSnapshot(page);
    Walk walk;
    walk.context.checkOnly = true;
    QVERIFY(walk.forms(WalkMode::Write, window, address, postData));
    // A check writes no text of the record, clicks nothing and tells the user nothing.
    for (const dom::Edit &edit : std::as_const(walk.context.edits)) {
        QVERIFY(!edit.sends());
        QVERIFY2(edit.op != dom::Edit::Op::Value || edit.value.isEmpty(), qPrintable(edit.value));
    }
    QVERIFY(walk.statusTexts.isEmpty());
    QCOMPARE(walk.context.fit.form, form);
    QCOMPARE(walk.context.fit.clickTarget, clickTarget);
    QCOMPARE(walk.context.fit.missingFields, missing);
    QCOMPARE(walk.context.fit.newFields, newFields);
}

// Before the click, every field the user gave must have found its control, as the fill pairs
// them; a hidden field or a button the page renamed is no reason to stop.
void TestFormWalker::fitGate_data()
{
    QTest::addColumn<QString>("postData");
    QTest::addColumn<QStringList>("types");  // the record's descriptions; none for an old record
    QTest::addColumn<bool>("sendAnyway");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<bool>("clicks");

    const QStringList none;
    QTest::newRow("every field has its control; an image button's coordinates")
        << "user=ann&token=t&remember=yes&plan=b&st=Same&go.x=1&go.y=2" << none << false << none << true;
    QTest::newRow("old record: a lost field with a value stops")
        << "user=ann&pw=s3cret&go.x=1&go.y=2" << none << false << QStringList{"pw"} << false;
    QTest::newRow("old record: a lost field without a value does not")
        << "user=ann&nick=&go.x=1&go.y=2" << none << false << none << true;
    QTest::newRow("several lost, decoded, once each")
        << "user=ann&pw=1&Card%20No=2&PW=3" << none << false << QStringList{"pw", "Card No"} << false;
    QTest::newRow("a disabled password box takes nothing")
        << "user=ann&pin=12" << none << false << QStringList{"pin"} << false;
    QTest::newRow("a second value of a name with one text box")
        << "user=ann&user=bob" << none << false << QStringList{"user"} << false;
    QTest::newRow("more values than check boxes")
        << "user=ann&remember=yes&remember=no" << none << false << QStringList{"remember"} << false;
    QTest::newRow("a radio group takes one value")
        << "user=ann&plan=a&plan=b" << none << false << QStringList{"plan"} << false;
    QTest::newRow("described: a lost hidden field does not stop")
        << "user=ann&sid=9" << QStringList{"text", "hidden"} << false << none << true;
    QTest::newRow("described: a renamed button does not stop")
        << "user=ann&send.x=1&send.y=2" << QStringList{"text", "image", "image"} << false << none << true;
    QTest::newRow("described: a lost text box stops, empty or not")
        << "user=ann&nick=" << QStringList{"text", "text"} << false << QStringList{"nick"} << false;
    QTest::newRow("described: a lost password box stops")
        << "user=ann&pw=s3cret" << QStringList{"text", "password"} << false << QStringList{"pw"} << false;
    QTest::newRow("a field past the descriptions' end counts by its value")
        << "user=ann&sid=9" << QStringList{"text"} << false << QStringList{"sid"} << false;
    QTest::newRow("sent anyway, when asked") << "user=ann&pin=12" << none << true << QStringList{"pin"} << true;
}

void TestFormWalker::fitGate()
{
    QFETCH(QString, postData);
    QFETCH(QStringList, types);
    QFETCH(bool, sendAnyway);
    QFETCH(QStringList, missing);
    QFETCH(bool, clicks);
    const dom::Window page = loadSnapshot(QStringLiteral("fit.json"));
    Walk walk(true);
    walk.context.descriptions = describedAs(types);
    walk.context.sendAnyway = sendAnyway;
    QVERIFY(walk.forms(WalkMode::Write, page, kFit, postData));
    QCOMPARE(walk.context.missingGiven, missing);
    // What matches is filled all the same.
    QCOMPARE(describeElement(walk.context.edits, 0).value(0), QStringLiteral("value \"ann\""));
    QCOMPARE(describeElement(walk.context.edits, 7), clicks ? QStringList{"click"} : QStringList{});
    // Nothing to click is not what the user is told: the page lost a field.
    QVERIFY(walk.statusTexts.isEmpty());
    QVERIFY(walk.context.form >= 0);

    // The check tells every field without its control, the page's own among them.
    Walk check;
    check.context.checkOnly = true;
    check.context.descriptions = describedAs(types);
    QVERIFY(check.forms(WalkMode::Write, page, kFit, postData));
    for (const QString &name : std::as_const(missing))
        QVERIFY2(check.context.fit.missingFields.contains(name), qPrintable(name));
    QCOMPARE(check.context.fit.missingFields.isEmpty(), walk.context.unpairedFields.isEmpty());
}

// A single-choice list is recorded by its option's text; of two options of that text, the one of
// the value the user sent is chosen.
void TestFormWalker::listOptionOfTheRecordedValue_data()
{
    QTest::addColumn<QString>("postData");
    QTest::addColumn<bool>("described");
    QTest::addColumn<QString>("optionValue");
    QTest::addColumn<QStringList>("edits");

    QTest::newRow("old record: the first of the text")
        << "user=ann&st=Same" << false << QString() << QStringList{"select 0"};
    QTest::newRow("the value the user sent") << "user=ann&st=Same" << true << "B" << QStringList{"select 1"};
    QTest::newRow("the empty value the user sent") << "user=ann&st=Same" << true << "" << QStringList{"select 0"};
    QTest::newRow("a value the list no longer has: the first of the text")
        << "user=ann&st=Same" << true << "Z" << QStringList{"select 0"};
    QTest::newRow("a value under another text: by the text")
        << "user=ann&st=Other" << true << "B" << QStringList{"select 2"};
}

void TestFormWalker::listOptionOfTheRecordedValue()
{
    QFETCH(QString, postData);
    QFETCH(bool, described);
    QFETCH(QString, optionValue);
    QFETCH(QStringList, edits);
    const dom::Window page = loadSnapshot(QStringLiteral("fit.json"));
    Walk walk;
    if (described) {
        walk.context.descriptions = describedAs({"text", "select-one"});
        walk.context.descriptions[1].optionValue = optionValue;
    }
    QVERIFY(walk.forms(WalkMode::Write, page, kFit, postData));
    QCOMPARE(describeElement(walk.context.edits, 6), edits);
}

int runFormWalkerTests(int argc, char **argv)
{
    TestFormWalker test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FormWalker.moc"
