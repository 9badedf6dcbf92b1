// SPDX-License-Identifier: MIT
#include "PlaybackFixtures.h"
#include "PlaybackTests.h"

#include "playback/FormWalker.h"
#include "playback/RenamedFields.h"

#include <QTest>

namespace {

using Kind = FieldDescription::Kind;
using Controls = QList<dom::Element>;
using Descriptions = QList<FieldDescription>;

const QString kLogin = QStringLiteral("http://127.0.0.1/login");

// One form of these controls, in this order, sent to kLogin.
dom::Window formOf(const Controls &controls)
{
    auto document = std::make_shared<dom::Document>();
    document->url = kLogin;
    document->whole = true;
    document->elements = controls;
    dom::Form form{kLogin, QStringLiteral("/login"), {}, {{kLogin, -1}}, {}};
    for (int i = 0; i < controls.size(); ++i)
        form.elements.append(i);
    document->forms = {form};
    return dom::Window{kLogin, {}, document};
}

dom::Element control(const QString &type, const QString &name)
{
    return dom::Element{type, name};
}

dom::Element labelled(const QString &type, const QString &name, const QString &label)
{
    dom::Element element{type, name};
    element.label = label;
    return element;
}

FieldDescription labelledField(Kind kind, const QString &label)
{
    FieldDescription description{kind};
    description.label = label;
    return description;
}

// "pw>passwd" for each field found again.
QStringList pairsOf(const QList<RenamedField> &renamed)
{
    QStringList pairs;
    for (const RenamedField &pair : renamed)
        pairs << pair.recorded + u'>' + pair.now;
    return pairs;
}

// The user and password of a sign-in form, described by their labels.
const QString kSignIn = QStringLiteral("user=ann&pw=s3cret&go=in");
const Descriptions kSignInFields{labelledField(Kind::Text, QStringLiteral("Email")),
                                 labelledField(Kind::Password, QStringLiteral("Password")), FieldDescription{Kind::Button}};

}  // namespace

Q_DECLARE_METATYPE(Controls)
Q_DECLARE_METATYPE(Descriptions)

class TestRenamedFields : public QObject {
    Q_OBJECT
private slots:
    void matching_data();
    void matching();
    void radioGroupRenamedWhole();
    void walkFillsTheNewNames();
    void checkTellsRenamedFields();
    void namesKeptNeedNoDescription();
    void postDataTakesTheNewNames();
};

void TestRenamedFields::matching_data()
{
    QTest::addColumn<QString>("postData");
    QTest::addColumn<Descriptions>("descriptions");
    QTest::addColumn<Controls>("controls");
    QTest::addColumn<QStringList>("renamed");

    const dom::Element go = control(QStringLiteral("submit"), QStringLiteral("go"));
    QTest::newRow("by label") << kSignIn << kSignInFields
                              << Controls{labelled(QStringLiteral("text"), QStringLiteral("login"), QStringLiteral("Email")),
                                          labelled(QStringLiteral("password"), QStringLiteral("passwd"),
                                                   QStringLiteral("Password")),
                                          go}
                              << QStringList{QStringLiteral("user>login"), QStringLiteral("pw>passwd")};
    QTest::newRow("label case and spaces folded")
        << kSignIn << kSignInFields
        << Controls{control(QStringLiteral("text"), QStringLiteral("user")),
                    labelled(QStringLiteral("password"), QStringLiteral("passwd"), QStringLiteral("  PASSWORD\n")), go}
        << QStringList{QStringLiteral("pw>passwd")};
    {
        FieldDescription byId{Kind::Password};
        byId.id = QStringLiteral("pw-box");
        dom::Element box = control(QStringLiteral("password"), QStringLiteral("p2"));
        box.id = QStringLiteral("pw-box");
        dom::Element otherCase = box;
        otherCase.id = QStringLiteral("PW-box");
        QTest::newRow("by id") << QStringLiteral("pw=1") << Descriptions{byId} << Controls{box}
                               << QStringList{QStringLiteral("pw>p2")};
        QTest::newRow("an id is exact") << QStringLiteral("pw=1") << Descriptions{byId} << Controls{otherCase}
                                        << QStringList{};
    }
    {
        FieldDescription token{Kind::Text};
        token.autocomplete = QStringLiteral("username");
        dom::Element box = control(QStringLiteral("text"), QStringLiteral("u2"));
        box.autocomplete = QStringLiteral("Username");
        QTest::newRow("by autocomplete token")
            << QStringLiteral("user=ann") << Descriptions{token} << Controls{box} << QStringList{QStringLiteral("user>u2")};
        token.autocomplete = box.autocomplete = QStringLiteral("on");
        QTest::newRow("autocomplete on tells nothing")
            << QStringLiteral("user=ann") << Descriptions{token} << Controls{box} << QStringList{};
    }
    {
        FieldDescription hint{Kind::Text};
        hint.placeholder = QStringLiteral("E-mail address");
        dom::Element box = control(QStringLiteral("text"), QStringLiteral("e"));
        box.placeholder = QStringLiteral("e-mail  address");
        QTest::newRow("by placeholder") << QStringLiteral("mail=a") << Descriptions{hint} << Controls{box}
                                        << QStringList{QStringLiteral("mail>e")};
        FieldDescription aria{Kind::TextArea};
        aria.ariaLabel = QStringLiteral("Message");
        dom::Element area = control(QStringLiteral("textarea"), QStringLiteral("body"));
        area.ariaLabel = QStringLiteral("message");
        QTest::newRow("by aria-label") << QStringLiteral("text=hi") << Descriptions{aria} << Controls{area}
                                       << QStringList{QStringLiteral("text>body")};
    }
    QTest::newRow("a password only in a password box")
        << QStringLiteral("pw=1") << Descriptions{labelledField(Kind::Password, QStringLiteral("Password"))}
        << Controls{labelled(QStringLiteral("text"), QStringLiteral("passwd"), QStringLiteral("Password"))} << QStringList{};
    {
        FieldDescription newPassword{Kind::Password};
        newPassword.autocomplete = QStringLiteral("new-password");
        dom::Element first = control(QStringLiteral("password"), QStringLiteral("np1"));
        first.autocomplete = QStringLiteral("new-password");
        dom::Element second = first;
        second.name = QStringLiteral("np2");
        QTest::newRow("two controls agree: none taken")
            << QStringLiteral("newpw=1") << Descriptions{newPassword} << Controls{first, second} << QStringList{};
        QTest::newRow("two fields agree with one control: none taken")
            << QStringLiteral("newpw=1&again=1") << Descriptions{newPassword, newPassword} << Controls{first}
            << QStringList{};
    }
    QTest::newRow("a control that carries another recorded name is not taken")
        << kSignIn << kSignInFields
        << Controls{labelled(QStringLiteral("password"), QStringLiteral("user"), QStringLiteral("Password")), go}
        << QStringList{};
    {
        dom::Element disabled = labelled(QStringLiteral("password"), QStringLiteral("passwd"), QStringLiteral("Password"));
        disabled.disabled = true;
        QTest::newRow("a disabled control sends nothing")
            << kSignIn << kSignInFields << Controls{control(QStringLiteral("text"), QStringLiteral("user")), disabled, go}
            << QStringList{};
    }
    QTest::newRow("swapped in place: found by label")
        << QStringLiteral("first=Ann&last=Lee")
        << Descriptions{labelledField(Kind::Text, QStringLiteral("First name")),
                        labelledField(Kind::Text, QStringLiteral("Last name"))}
        << Controls{labelled(QStringLiteral("text"), QStringLiteral("f_2"), QStringLiteral("Last name")),
                    labelled(QStringLiteral("text"), QStringLiteral("f_1"), QStringLiteral("First name"))}
        << QStringList{QStringLiteral("first>f_1"), QStringLiteral("last>f_2")};
    QTest::newRow("a record without descriptions finds nothing")
        << kSignIn << Descriptions{}
        << Controls{labelled(QStringLiteral("text"), QStringLiteral("login"), QStringLiteral("Email")), go} << QStringList{};
    QTest::newRow("hidden fields are the page's own")
        << QStringLiteral("token=t1") << Descriptions{FieldDescription{Kind::Hidden, {}, QStringLiteral("t")}}
        << Controls{[] {
               dom::Element hidden = control(QStringLiteral("hidden"), QStringLiteral("csrf"));
               hidden.id = QStringLiteral("t");
               return hidden;
           }()}
        << QStringList{};
}

void TestRenamedFields::matching()
{
    QFETCH(QString, postData);
    QFETCH(Descriptions, descriptions);
    QFETCH(Controls, controls);
    QFETCH(QStringList, renamed);
    const dom::Window page = formOf(controls);
    FieldList fields;
    fields.splitPostData(postData);
    const RenamedFields found = findRenamedFields(*page.document, page.document->forms.first(), fields, descriptions);
    QCOMPARE(pairsOf(found.renamed), renamed);
    QCOMPARE(found.recordedNameOf.size(), renamed.size());
}

// The buttons of a radio group all stand for the field, so the recorded value is ticked.
void TestRenamedFields::radioGroupRenamedWhole()
{
    dom::Element cash{QStringLiteral("radio"), QStringLiteral("method"), QStringLiteral("cash")};
    dom::Element card{QStringLiteral("radio"), QStringLiteral("method"), QStringLiteral("card")};
    card.label = QStringLiteral("Card");
    const dom::Window page = formOf({control(QStringLiteral("text"), QStringLiteral("user")), cash, card,
                                     control(QStringLiteral("submit"), QStringLiteral("go"))});
    WalkContext context;
    context.descriptions = {FieldDescription{Kind::Text}, labelledField(Kind::Radio, QStringLiteral("card"))};
    QString address = kLogin;
    QString postData = QStringLiteral("user=ann&pay=card");
    QVERIFY(walkForms(WalkMode::Write, *page.document, address, postData, context));
    QCOMPARE(describeElement(context.edits, 2), QStringList{QStringLiteral("check")});
    QCOMPARE(describeElement(context.edits, 1), QStringList{});
    QCOMPARE(pairsOf(context.renamed), QStringList{QStringLiteral("pay>method")});
}

// The form whose first control is a renamed field is the one; the field's value goes to the
// control under its new name, and the page's description of every field comes back.
void TestRenamedFields::walkFillsTheNewNames()
{
    const dom::Window page =
        formOf({labelled(QStringLiteral("text"), QStringLiteral("login"), QStringLiteral("Email")),
                labelled(QStringLiteral("password"), QStringLiteral("passwd"), QStringLiteral("Password")),
                control(QStringLiteral("submit"), QStringLiteral("go"))});
    WalkContext context{.autoClick = true};
    context.descriptions = kSignInFields;
    QString address = kLogin;
    QString postData = kSignIn;
    QVERIFY(walkForms(WalkMode::Write, *page.document, address, postData, context));
    QCOMPARE(describe(context.edits), (QStringList{QStringLiteral("[] 0 value \"ann\""),
                                                   QStringLiteral("[] 1 value \"s3cret\""), QStringLiteral("[] 2 click")}));
    QCOMPARE(pairsOf(context.renamed), (QStringList{QStringLiteral("user>login"), QStringLiteral("pw>passwd")}));
    QCOMPARE(context.pageDescriptions.size(), 3);
    QCOMPARE(context.pageDescriptions.at(1).kind, Kind::Password);
    QCOMPARE(context.pageDescriptions.at(1).label, QStringLiteral("Password"));
    QCOMPARE(context.pageDescriptions.at(2).kind, Kind::Button);
}

void TestRenamedFields::checkTellsRenamedFields()
{
    const dom::Window page =
        formOf({control(QStringLiteral("text"), QStringLiteral("user")),
                labelled(QStringLiteral("password"), QStringLiteral("passwd"), QStringLiteral("Password")),
                control(QStringLiteral("submit"), QStringLiteral("go"))});
    WalkContext context;
    context.checkOnly = true;
    context.descriptions = kSignInFields;
    QString address = kLogin;
    QString postData = kSignIn;
    QVERIFY(walkForms(WalkMode::Write, *page.document, address, postData, context));
    QCOMPARE(context.fit.missingFields, QStringList{});
    QCOMPARE(context.fit.newFields, QStringList{});
    QCOMPARE(pairsOf(context.fit.renamed), QStringList{QStringLiteral("pw>passwd")});
    QCOMPARE(context.fit.found.size(), 3);
    // Without descriptions the field is missing, and the box it would have gone to is new.
    context.descriptions.clear();
    QVERIFY(walkForms(WalkMode::Write, *page.document, address, postData, context));
    QCOMPARE(context.fit.missingFields, QStringList{QStringLiteral("pw")});
    QCOMPARE(context.fit.newFields, QStringList{QStringLiteral("passwd")});
    QVERIFY(context.fit.renamed.isEmpty());
}

// A record whose names all stand on the page fills as it always did: a description that would
// point elsewhere is not looked at, and nothing is told of it.
void TestRenamedFields::namesKeptNeedNoDescription()
{
    const dom::Window page = formOf({labelled(QStringLiteral("text"), QStringLiteral("user"), QStringLiteral("Password")),
                                     labelled(QStringLiteral("password"), QStringLiteral("pw"), QStringLiteral("Email")),
                                     control(QStringLiteral("submit"), QStringLiteral("go"))});
    WalkContext context;
    context.descriptions = kSignInFields;
    QString address = kLogin;
    QString postData = kSignIn;
    QVERIFY(walkForms(WalkMode::Write, *page.document, address, postData, context));
    QCOMPARE(describe(context.edits),
             (QStringList{QStringLiteral("[] 0 value \"ann\""), QStringLiteral("[] 1 value \"s3cret\"")}));
    QVERIFY(context.renamed.isEmpty());
    QVERIFY(context.pageDescriptions.isEmpty());
}

void TestRenamedFields::postDataTakesTheNewNames()
{
    const QList<RenamedField> renamed{{QStringLiteral("pw"), QStringLiteral("pass word")},
                                      {QStringLiteral("Colors"), QStringLiteral("c")}};
    QCOMPARE(renamedPostData(QStringLiteral("user=a%20b&PW=p%2B1&colors=r&colors=b&go="), renamed),
             QStringLiteral("user=a%20b&pass%20word=p%2B1&c=r&c=b&go="));
    QCOMPARE(renamedPostData(QStringLiteral("user=ann"), {}), QStringLiteral("user=ann"));
}

int runRenamedFieldsTests(int argc, char **argv)
{
    TestRenamedFields test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_RenamedFields.moc"
