// SPDX-License-Identifier: MIT
// Which navigations recording makes a record of, and from which listed page, without a browser.
#include "ScriptedMessages.h"
#include "records/RecordList.h"
#include "session/Recorder.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A completed page whose forms' tags write these actions, each sent by the engine to its target.
dom::Window page(const QString &url, const QList<std::pair<QString, QString>> &actionsAndTargets)
{
    auto document = std::make_shared<dom::Document>();
    document->url = url;
    for (const auto &[action, target] : actionsAndTargets) {
        dom::Form form;
        form.actionAttribute = action;
        form.targets = {{target, -1}};
        document->forms.append(form);
    }
    return dom::Window{url, {}, document};
}

NavigationEvent post(const QString &url, const QByteArray &body)
{
    NavigationEvent navigation;
    navigation.url = url;
    navigation.isPost = true;
    navigation.postData = body;
    navigation.headers = QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n");
    return navigation;
}

NavigationEvent get(const QString &url)
{
    NavigationEvent navigation;
    navigation.url = url;
    return navigation;
}

}  // namespace

class tst_Recorder : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void submissionsRecorded_data();
    void submissionsRecorded();
    void nothingRecordedUnlessOnAndArmed_data();
    void nothingRecordedUnlessOnAndArmed();
    void formsAppearingLaterAreListed();
    void submittedDocumentReadLater();
    void pageWithFrames_data();
    void pageWithFrames();
    void recordingChangesAreTold();

private:
    RecordList *m_temporary = nullptr;
    ScriptedMessages *m_messages = nullptr;
    Recorder *m_recorder = nullptr;
};

void tst_Recorder::init()
{
    m_temporary = new RecordList;
    m_messages = new ScriptedMessages;
    m_recorder = new Recorder(*m_temporary, *m_messages);
    m_recorder->setAutoRecord(true);
    m_recorder->rearm();
}

void tst_Recorder::cleanup()
{
    delete m_recorder;
    delete m_messages;
    delete m_temporary;
}

void tst_Recorder::submissionsRecorded_data()
{
    QTest::addColumn<QString>("navigation");
    QTest::addColumn<QByteArray>("body");  // empty: a query submission
    QTest::addColumn<QString>("pageUrl");  // the record's page; empty: no record
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("postData");

    const QString login = QStringLiteral("http://h/account/login");
    QTest::newRow("the tag's action") << "http://h/session" << QByteArray("u=a") << "http://h/b"
                                      << "http://h/session"
                                      << "u=a";
    QTest::newRow("no action: the page itself") << login << QByteArray("u=a") << login << login << "u=a";
    QTest::newRow("action \"#\"") << login + "#" << QByteArray("u=a") << login << login + "#"
                                  << "u=a";
    QTest::newRow("action \"./\"") << "http://h/account/" << QByteArray("n=1") << login << "http://h/account/"
                                   << "n=1";
    QTest::newRow("a button's own action") << "http://h/elsewhere" << QByteArray("u=a") << login << "http://h/elsewhere"
                                           << "u=a";
    QTest::newRow("query to a form without action") << login + "?q=shoes" << QByteArray() << login << login << "q=shoes";
    QTest::newRow("query to the tag's action") << "http://h/search?q=x" << QByteArray() << login << "http://h/search"
                                               << "q=x";
    QTest::newRow("query to action \"#\": no fragment in the data")
        << login + "?q=shoes#" << QByteArray() << login << login << "q=shoes";
    QTest::newRow("link without a query") << "http://h/elsewhere" << QByteArray() << ""
                                          << ""
                                          << "";
    QTest::newRow("matches nothing listed") << "http://h/unknown" << QByteArray("u=a") << ""
                                            << ""
                                            << "";
}

// The tag's action of any listed form is matched first; only where none matches does the address
// a form is really sent to count. Here the page at /b lists the form whose tag names /session,
// the login page one sent to /session by a button and listed before it.
void tst_Recorder::submissionsRecorded()
{
    QFETCH(QString, navigation);
    QFETCH(QByteArray, body);
    QFETCH(QString, pageUrl);
    QFETCH(QString, action);
    QFETCH(QString, postData);
    const QString login = QStringLiteral("http://h/account/login");
    m_recorder->addDocument(page(login, {{"", login},
                                         {"#", login},
                                         {"./", "http://h/account/"},
                                         {"", "http://h/session"},
                                         {"/search", "http://h/search"}}),
                            login);
    dom::Window other = page(QStringLiteral("http://h/b"), {{"/session", "http://h/session"}});
    m_recorder->addDocument(other, QStringLiteral("http://h/b"));
    // A button with its own action, listed with the login page.
    PageFormList::Entry button{login, QString(), {{QStringLiteral("http://h/elsewhere"), 3}}};
    m_recorder->addForms(login, {dom::Form{{}, {}, {}, button.targets, {}}});

    m_recorder->onNavigation(body.isEmpty() ? get(navigation) : post(navigation, body));
    if (pageUrl.isEmpty()) {
        QCOMPARE(m_temporary->count(), 0);
        return;
    }
    QCOMPARE(m_temporary->count(), 1);
    const RecordSession record = m_temporary->readRecordItem(0);
    QCOMPARE(record.url, pageUrl);
    QCOMPARE(record.action, action);
    QCOMPARE(record.postData, postData);
    QCOMPARE(record.name, QStringLiteral("Session1"));
    QCOMPARE(m_temporary->keyOfRow(0), QStringLiteral("K1"));
    // A record empties the list: the next submission from the same page is not recorded.
    QCOMPARE(m_recorder->pageForms().count(), 0);
}

void tst_Recorder::nothingRecordedUnlessOnAndArmed_data()
{
    QTest::addColumn<bool>("autoRecord");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("on and armed") << true << true << true;
    QTest::newRow("off") << false << true << false;
    QTest::newRow("disarmed by a fill") << true << false << false;
}

void tst_Recorder::nothingRecordedUnlessOnAndArmed()
{
    QFETCH(bool, autoRecord);
    QFETCH(bool, armed);
    QFETCH(bool, recorded);
    m_recorder->setAutoRecord(autoRecord);
    if (!armed)
        m_recorder->disarm();
    m_recorder->addDocument(page(QStringLiteral("http://h/a"), {{"/to", "http://h/to"}}), QStringLiteral("http://h/a"));
    m_recorder->onNavigation(post(QStringLiteral("http://h/to"), "x=1"));
    QCOMPARE(m_temporary->count(), recorded ? 1 : 0);
}

void tst_Recorder::formsAppearingLaterAreListed()
{
    m_recorder->addDocument(page(QStringLiteral("http://h/app"), {}), QStringLiteral("http://h/app"));
    m_recorder->onNavigation(post(QStringLiteral("http://h/session"), "u=a"));
    QCOMPARE(m_temporary->count(), 0);
    dom::Form login;
    login.actionAttribute = QStringLiteral("/session");
    m_recorder->addForms(QStringLiteral("http://h/app/login"), {login});
    m_recorder->onNavigation(post(QStringLiteral("http://h/session"), "u=a"));
    QCOMPARE(m_temporary->count(), 1);
    QCOMPARE(m_temporary->readRecordItem(0).url, QStringLiteral("http://h/app/login"));
}

// What a submission posted and its submitting document are read once the request is on its way;
// the record waits for them, and the values as read replace what the post data holds.
void tst_Recorder::submittedDocumentReadLater()
{
    auto document = std::make_shared<dom::Document>();
    document->url = QStringLiteral("http://h/a");
    document->elements = {dom::Element{QStringLiteral("select-one"),
                                       QStringLiteral("size"),
                                       {},
                                       false,
                                       {},
                                       {{true, QStringLiteral("Large"), QStringLiteral("3")}}}};
    document->forms = {dom::Form{QStringLiteral("http://h/to"), QStringLiteral("/to"), {}, {}, {0}}};
    const dom::Window submitting{QStringLiteral("http://h/a"), {}, document};
    m_recorder->addDocument(submitting, QStringLiteral("http://h/a"));

    NavigationEvent navigation = post(QStringLiteral("http://h/to"), {});
    navigation.submissionId = 7;
    m_recorder->onNavigation(navigation);
    QCOMPARE(m_temporary->count(), 0);
    m_recorder->onSubmissionRead(8, "size=3", submitting);  // another submission's
    QCOMPARE(m_temporary->count(), 0);
    m_recorder->onSubmissionRead(7, "size=3", submitting);
    QCOMPARE(m_temporary->count(), 1);
    QCOMPARE(m_temporary->readRecordItem(0).postData, QStringLiteral("size=Large"));
    m_recorder->onSubmissionRead(7, "size=3", submitting);  // once only
    QCOMPARE(m_temporary->count(), 1);

    // A post that turns out to send no field is not kept.
    m_recorder->addDocument(submitting, QStringLiteral("http://h/a"));
    navigation.submissionId = 9;
    m_recorder->onNavigation(navigation);
    m_recorder->onSubmissionRead(9, {}, submitting);
    QCOMPARE(m_temporary->count(), 1);
}

// A page with frames (an advert, a captcha) keeps its own forms listed after its marker; a form
// of one of its frames is taken by the marker, GET like POST, but a link with a query is not.
void tst_Recorder::pageWithFrames_data()
{
    QTest::addColumn<QString>("navigation");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("fromForm");
    QTest::addColumn<QString>("action");  // empty: no record

    QTest::newRow("the page's own GET form") << "http://h/find?q=x" << QByteArray() << true << "http://h/find";
    QTest::newRow("a frame's GET form") << "http://h/frame/go?u=a" << QByteArray() << true << "http://h/frame/go";
    QTest::newRow("a frame's POST form") << "http://h/frame/go" << QByteArray("u=a") << true << "http://h/frame/go";
    QTest::newRow("a link with a query") << "http://h/news?id=3" << QByteArray() << false << "";
}

void tst_Recorder::pageWithFrames()
{
    QFETCH(QString, navigation);
    QFETCH(QByteArray, body);
    QFETCH(bool, fromForm);
    QFETCH(QString, action);
    dom::Window top = page(QStringLiteral("http://h/page"), {{"/find", "http://h/find"}});
    top.document->frames = {dom::Window{QStringLiteral("http://other/captcha"), {0}, nullptr}};
    m_recorder->addDocument(top, QStringLiteral("http://h/page"));

    NavigationEvent event = body.isEmpty() ? get(navigation) : post(navigation, body);
    event.submissionId = fromForm ? 4 : 0;
    event.window = top;
    m_recorder->onNavigation(event);
    if (action.isEmpty()) {
        QCOMPARE(m_temporary->count(), 0);
        return;
    }
    QCOMPARE(m_temporary->count(), 1);
    QCOMPARE(m_temporary->readRecordItem(0).url, QStringLiteral("http://h/page"));
    QCOMPARE(m_temporary->readRecordItem(0).action, action);
}

void tst_Recorder::recordingChangesAreTold()
{
    QSignalSpy changes(m_recorder, &Recorder::recordingChanged);
    m_recorder->disarm();
    m_recorder->disarm();
    m_recorder->rearm();
    m_recorder->setAutoRecord(false);
    m_recorder->rearm();
    m_recorder->setAutoRecord(true);
    QCOMPARE(changes.count(), 4);
    QCOMPARE(changes.at(0).at(0).toBool(), false);
    QCOMPARE(changes.at(1).at(0).toBool(), true);
    QCOMPARE(changes.at(2).at(0).toBool(), false);
    QCOMPARE(changes.at(3).at(0).toBool(), true);
    QVERIFY(m_recorder->isRecording());
}

QTEST_MAIN(tst_Recorder)
#include "tst_recorder.moc"
