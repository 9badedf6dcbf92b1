#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "dialogs/frmBookmark.h"
#include "dialogs/frmEdit.h"
#include "settings/Website.h"
#include "settings/frmHome.h"
#include "storage/SessionFile.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>

// Move Record to Permanent, Delete and the home page on a real window and its session folder.
class tst_E2eSessions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadFillsThePermanentList_data();
    void loadFillsThePermanentList();
    void moveKeepsTheRecordAcrossARestart();
    void moveReplacesTheRowOfTheSameKey();
    void moveAfterAnEditedAddress_data();
    void moveAfterAnEditedAddress();
    void replaceTheSecondOfTwoQueries_data();
    void replaceTheSecondOfTwoQueries();
    void commandsNeedASelectedRow_data();
    void commandsNeedASelectedRow();
    void deletePermanentAsks_data();
    void deletePermanentAsks();
    void deleteTemporaryAsksNothing();
    void homePageOkIsUsedAtTheNextStart_data();
    void homePageOkIsUsedAtTheNextStart();
    void homePageCancelKeepsTheTypedText();
    void sessionFileThatCannotBeWritten_data();
    void sessionFileThatCannotBeWritten();
    void settingsFileThatCannotBeWritten();
    void fileThatCannotBeDeleted();
    void sessionFolderThatCannotBeMade();

private:
    frmBrowser &window() { return m_harness->browser(); }
    // Adds a temporary record as recording would, selects it and shows its tab.
    void addTemporary(const RecordSession &record);
    void movePermanent(const RecordSession &record);
    void answerHomeDialog(const QString &typed, bool ok);
    static RecordSession form(const QString &name, const QString &url);

    LocalHttpServer m_server;
    std::unique_ptr<BrowserHarness> m_harness;
};

void tst_E2eSessions::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.page("/start.html", "<html><body>start</body></html>");
    m_server.page("/home.html", "<html><body>home</body></html>");
}

void tst_E2eSessions::init()
{
    m_harness = std::make_unique<BrowserHarness>();
    m_harness->start(m_server.url("/start.html").toString());
    m_harness->messages.clear();
}

void tst_E2eSessions::cleanup()
{
    m_harness.reset();
}

RecordSession tst_E2eSessions::form(const QString &name, const QString &url)
{
    return {QStringLiteral("Form"), name, url, url.section(QLatin1Char('?'), 0, 0), QStringLiteral("user=me&pw=a%2Bb"),
            QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"), QString()};
}

void tst_E2eSessions::addTemporary(const RecordSession &record)
{
    frmBrowser &w = window();
    const int row = w.ListView1.AddRecordItemWithKey("K" + QString::number(++w.lngSessionId), record);
    w.SSTab1->setCurrentIndex(1);
    w.ListView1.selectRow(row);
}

void tst_E2eSessions::movePermanent(const RecordSession &record)
{
    addTemporary(record);
    window().cmdSave->click();
    window().SSTab1->setCurrentIndex(0);
}

void tst_E2eSessions::answerHomeDialog(const QString &typed, bool ok)
{
    BrowserHarness::onNextModal([typed, ok](QDialog &dialog) {
        auto &home = static_cast<frmHome &>(dialog);
        QCOMPARE(home.windowTitle(), QStringLiteral("Default Home Page Setup"));
        QCOMPARE(home.Label1->text(), QStringLiteral("Default home page:"));
        home.txtHome->setText(typed);
        (ok ? home.cmdOK : home.cmdCancel)->click();
    });
    window().mnuHome->trigger();
}

void tst_E2eSessions::loadFillsThePermanentList_data()
{
    QTest::addColumn<bool>("withFiles");
    QTest::newRow("empty folder") << false;
    QTest::newRow("two records and the settings file") << true;
}

void tst_E2eSessions::loadFillsThePermanentList()
{
    QFETCH(bool, withFiles);
    const QString home = m_server.url("/home.html").toString();
    m_harness = std::make_unique<BrowserHarness>();
    if (withFiles) {
        for (const RecordSession &record : {form(QStringLiteral("b"), QStringLiteral("http://127.0.0.1:1/b.asp")),
                                            form(QStringLiteral("a"), QStringLiteral("http://127.0.0.1:1/a.asp"))})
            m_harness->writeDataFile(QStringLiteral("session/") + MakeSessionFileName(record.Url) + QStringLiteral(".xml"),
                                     (BuildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
        m_harness->writeDataFile(QStringLiteral("session/Quillset.xml"), (BuildHomeXml(home) + QStringLiteral("\r\n")).toUtf8());
    } else {
        QVERIFY(QDir().mkpath(m_harness->sessionDir()));
    }
    frmBrowser &w = m_harness->start();
    const int rows = withFiles ? 2 : 0;
    QCOMPARE(w.lvwPermanent.count(), rows);
    QCOMPARE(w.glngNoOfPermanentSession, rows);
    if (withFiles) {
        // Sorted by name once loaded; the home page is the settings file's.
        QCOMPARE(w.lvwPermanent.ReadRecordItem(0).Session, QStringLiteral("a"));
        QCOMPARE(w.lvwPermanent.ReadRecordItem(1).Session, QStringLiteral("b"));
        QCOMPARE(w.txtUrl->text(), home);
        QVERIFY(m_harness->waitForDocument(home));
    } else {
        QCOMPARE(w.txtUrl->text(), kMakerWebsite);
    }

    // Go replaced the count in the status bar at once; a second load shows it again.
    w.lvwPermanent.clearRecords();
    w.LoadPermanentSession();
    QCOMPARE(w.statusText(), QString::number(rows) + QStringLiteral(" Permanent Record"));
    QCOMPARE(w.lvwPermanent.count(), rows);
    QCOMPARE(w.lvwPermanent.selectedRow(), withFiles ? 0 : -1);
}

void tst_E2eSessions::moveKeepsTheRecordAcrossARestart()
{
    const RecordSession record = form(QStringLiteral("Session1"), QStringLiteral("http://127.0.0.1:1/Login.asp?x=1"));
    frmBrowser &w = window();
    w.mnuHideRecord_Click();  // shown, so the auto-hide step has something to hide
    addTemporary(record);
    w.cmdSave->click();

    QVERIFY(m_harness->messages.asked().isEmpty());
    QCOMPARE(w.ListView1.count(), 0);
    QCOMPARE(w.lvwPermanent.count(), 1);
    QCOMPARE(w.lvwPermanent.keyOfRow(0), QStringLiteral("http://127.0.0.1:1/login.asp"));
    QCOMPARE(w.lvwPermanent.ReadRecordItem(0), record);
    QCOMPARE(w.glngNoOfPermanentSession, 1);
    QVERIFY(w.mnuHideRecord->isChecked());
    QCOMPARE(QDir(m_harness->sessionDir()).entryList(QDir::Files).size(), 1);

    frmBrowser &again = m_harness->restart(m_server.url("/start.html").toString());
    QCOMPARE(again.lvwPermanent.count(), 1);
    QCOMPARE(again.lvwPermanent.ReadRecordItem(0), record);
    QCOMPARE(again.lvwPermanent.selectedRow(), 0);
    QCOMPARE(again.glngNoOfPermanentSession, 1);
}

// A mend: the row that a move overwrites takes its file along, so it does not come back at the next start.
void tst_E2eSessions::moveReplacesTheRowOfTheSameKey()
{
    movePermanent(form(QStringLiteral("first"), QStringLiteral("http://127.0.0.1:1/login.asp?x=1")));
    movePermanent(form(QStringLiteral("second"), QStringLiteral("http://127.0.0.1:1/login.asp?x=2")));
    frmBrowser &w = window();
    QCOMPARE(w.lvwPermanent.count(), 1);
    QCOMPARE(w.lvwPermanent.ReadRecordItem(0).Session, QStringLiteral("second"));
    QCOMPARE(w.glngNoOfPermanentSession, 1);
    QCOMPARE(QDir(m_harness->sessionDir()).entryList(QDir::Files).size(), 1);

    frmBrowser &again = m_harness->restart(m_server.url("/start.html").toString());
    QCOMPARE(again.lvwPermanent.count(), 1);
    QCOMPARE(again.lvwPermanent.ReadRecordItem(0).Session, QStringLiteral("second"));
}

void tst_E2eSessions::moveAfterAnEditedAddress_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("form record, edit dialog") << "Form";
    QTest::newRow("bookmark, bookmark dialog") << "Bookmark";
}

// A mend: a permanent row whose address was edited is found by its new address, so moving a record
// of that address replaces it; before, a second row came over the same file and one was lost.
void tst_E2eSessions::moveAfterAnEditedAddress()
{
    QFETCH(QString, type);
    const QString oldUrl = QStringLiteral("http://127.0.0.1:1/old.asp");
    const QString newUrl = QStringLiteral("http://127.0.0.1:1/New.asp?step=2");
    frmBrowser &w = window();
    RecordSession permanent = form(QStringLiteral("edited"), oldUrl);
    permanent.Type = type;
    w.lvwPermanent.AddRecordItem(permanent);
    w.glngNoOfPermanentSession = 1;
    QVERIFY(w.SaveRecordFile(permanent));

    w.SSTab1->setCurrentIndex(0);
    w.lvwPermanent.selectRow(0);
    bool edited = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        if (auto *edit = qobject_cast<frmEdit *>(&dialog)) {
            edit->txtUrl->setText(newUrl);
            edit->cmdOK->click();
            edited = true;
        } else if (auto *bookmark = qobject_cast<frmBookmark *>(&dialog)) {
            bookmark->txtUrl->setText(newUrl);
            bookmark->cmdOK->click();
            edited = true;
        }
    });
    w.cmdEdit_Click();
    QVERIFY(edited);
    QCOMPARE(w.lvwPermanent.ReadRecordItem(0).Url, newUrl);
    QCOMPARE(QDir(m_harness->sessionDir()).entryList(QDir::Files).size(), 1);

    movePermanent(form(QStringLiteral("moved"), newUrl));
    QCOMPARE(w.ListView1.count(), 0);
    QCOMPARE(w.lvwPermanent.count(), 1);
    QCOMPARE(w.lvwPermanent.ReadRecordItem(0), form(QStringLiteral("moved"), newUrl));
    QCOMPARE(w.glngNoOfPermanentSession, 1);
    QCOMPARE(QDir(m_harness->sessionDir()).entryList(QDir::Files).size(), 1);

    frmBrowser &again = m_harness->restart(m_server.url("/start.html").toString());
    QCOMPARE(again.lvwPermanent.count(), 1);
    QCOMPARE(again.lvwPermanent.ReadRecordItem(0), form(QStringLiteral("moved"), newUrl));
}

void tst_E2eSessions::replaceTheSecondOfTwoQueries_data()
{
    QTest::addColumn<bool>("bookmark");
    QTest::newRow("move") << false;
    QTest::newRow("bookmark") << true;
}

// A mend: of two loaded records that differ only in the query, the second is keyed by its own
// address. A record of that address replaces it, whose file it shares, and not the first.
void tst_E2eSessions::replaceTheSecondOfTwoQueries()
{
    QFETCH(bool, bookmark);
    const RecordSession first = form(QStringLiteral("first"), QStringLiteral("http://127.0.0.1:1/login.asp?x=1"));
    const RecordSession second = form(QStringLiteral("second"), QStringLiteral("http://127.0.0.1:1/login.asp?x=2"));
    m_harness = std::make_unique<BrowserHarness>();
    for (const RecordSession &record : {first, second})
        m_harness->writeDataFile(QStringLiteral("session/") + MakeSessionFileName(record.Url) + QStringLiteral(".xml"),
                                 (BuildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
    frmBrowser &w = m_harness->start(m_server.url("/start.html").toString());
    QCOMPARE(w.lvwPermanent.count(), 2);
    // Which file is loaded first, and so keyed by its stripped address, is the folder listing's business.
    const bool firstByAddress = w.lvwPermanent.rowOfKey(first.Url) >= 0;
    const RecordSession &target = firstByAddress ? first : second;
    const RecordSession &untouched = firstByAddress ? second : first;
    const int row = w.lvwPermanent.rowOfKey(target.Url);

    if (bookmark) {
        BrowserHarness::onNextModal([](QDialog &dialog) { static_cast<frmBookmark &>(dialog).cmdCancel->click(); });
        w.strLastUrl = target.Url;
        w.cmdBookmark_Click();
    } else {
        movePermanent(form(QStringLiteral("moved"), target.Url));
    }
    const RecordSession replaced = w.lvwPermanent.ReadRecordItem(row);
    QCOMPARE(replaced.Type, bookmark ? QStringLiteral("Bookmark") : QStringLiteral("Form"));
    QCOMPARE(replaced.Url, target.Url);
    QCOMPARE(w.lvwPermanent.count(), 2);
    QCOMPARE(w.glngNoOfPermanentSession, 2);
    QCOMPARE(QDir(m_harness->sessionDir()).entryList(QDir::Files).size(), 2);

    frmBrowser &again = m_harness->restart(m_server.url("/start.html").toString());
    QList<RecordSession> loaded;
    for (int i = 0; i < again.lvwPermanent.count(); ++i)
        loaded << again.lvwPermanent.ReadRecordItem(i);
    QCOMPARE(loaded.size(), 2);
    QVERIFY(loaded.contains(untouched));
    QVERIFY(loaded.contains(replaced));
}

void tst_E2eSessions::commandsNeedASelectedRow_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("deleting");
    QTest::newRow("move") << 1 << false;
    QTest::newRow("delete permanent") << 0 << true;
    QTest::newRow("delete temporary") << 1 << true;
}

void tst_E2eSessions::commandsNeedASelectedRow()
{
    QFETCH(int, tab);
    QFETCH(bool, deleting);
    frmBrowser &w = window();
    w.SSTab1->setCurrentIndex(tab);
    if (deleting)
        w.cmdDelete_Click();
    else
        w.cmdSave_Click();
    QCOMPARE(m_harness->messages.asked().size(), 1);
    const ScriptedMessages::Asked &told = m_harness->messages.asked().first();
    QCOMPARE(told.text, QStringLiteral("Please select a record session from the list first!"));
    QCOMPARE(told.title, QStringLiteral("Quillset"));
    QCOMPARE(told.buttons, MessageSeam::Buttons::Ok);
    QCOMPARE(told.icon, MessageSeam::Icon::None);
}

void tst_E2eSessions::deletePermanentAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << int(MessageSeam::Answer::Yes) << true;
    QTest::newRow("no") << int(MessageSeam::Answer::No) << false;
}

void tst_E2eSessions::deletePermanentAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    movePermanent(form(QStringLiteral("My login"), QStringLiteral("http://127.0.0.1:1/login.asp")));
    frmBrowser &w = window();
    const QString file = w.sessionFolder.filePathFor(QStringLiteral("http://127.0.0.1:1/login.asp"));
    QVERIFY(QFile::exists(file));
    w.lvwPermanent.selectRow(0);

    m_harness->messages.script({MessageSeam::Answer(answer)});
    w.cmdDelete->click();
    QCOMPARE(m_harness->messages.asked().size(), 1);
    const ScriptedMessages::Asked &q = m_harness->messages.asked().first();
    QCOMPARE(q.text, QStringLiteral("Are you sure to delete this permanent record session?"));
    QCOMPARE(q.title, QStringLiteral("My login"));
    QCOMPARE(q.buttons, MessageSeam::Buttons::YesNo);

    QCOMPARE(QFile::exists(file), !deleted);
    QCOMPARE(w.lvwPermanent.count(), deleted ? 0 : 1);
    QCOMPARE(w.glngNoOfPermanentSession, deleted ? 0 : 1);
    QCOMPARE(w.statusText(), deleted ? QStringLiteral("Record session is deleted!") : QStringLiteral("Delete action is aborted!"));
}

void tst_E2eSessions::deleteTemporaryAsksNothing()
{
    movePermanent(form(QStringLiteral("kept"), QStringLiteral("http://127.0.0.1:1/kept.asp")));
    addTemporary(form(QStringLiteral("Session2"), QStringLiteral("http://127.0.0.1:1/login.asp")));
    frmBrowser &w = window();
    w.cmdDelete->click();
    QVERIFY(m_harness->messages.asked().isEmpty());
    QCOMPARE(w.ListView1.count(), 0);
    QCOMPARE(w.lvwPermanent.count(), 1);
    QCOMPARE(w.glngNoOfPermanentSession, 1);
    QCOMPARE(w.statusText(), QStringLiteral("Record session is deleted!"));
}

void tst_E2eSessions::homePageOkIsUsedAtTheNextStart_data()
{
    QTest::addColumn<bool>("empty");
    QTest::newRow("an address") << false;
    QTest::newRow("an empty address") << true;
}

void tst_E2eSessions::homePageOkIsUsedAtTheNextStart()
{
    QFETCH(bool, empty);
    const QString home = empty ? QString() : m_server.url("/home.html").toString();
    answerHomeDialog(home, true);
    QCOMPARE(window().statusText(), QStringLiteral("Setting is updated"));
    QVERIFY(QFile::exists(window().sessionFolder.settingsFilePath()));
    // Saving navigates nowhere.
    QCOMPARE(window().txtUrl->text(), m_server.url("/start.html").toString());

    QString content;
    QVERIFY(ReadTextFile(window().sessionFolder.settingsFilePath(), content));
    QCOMPARE(GetTagValue(content, QStringLiteral("Home")), home);

    frmBrowser &again = m_harness->restart();
    QCOMPARE(again.txtUrl->text(), home);
    if (!empty)
        QVERIFY(m_harness->waitForDocument(home));
    QCOMPARE(again.lvwPermanent.count(), 0);  // the settings file is no record
}

void tst_E2eSessions::homePageCancelKeepsTheTypedText()
{
    window().setStatusText(QStringLiteral("something"));
    answerHomeDialog(QStringLiteral("http://typed.example/"), false);
    QCOMPARE(window().statusText(), QString());
    QVERIFY(!QFile::exists(window().sessionFolder.settingsFilePath()));

    QString offered;
    BrowserHarness::onNextModal([&offered](QDialog &dialog) {
        auto &home = static_cast<frmHome &>(dialog);
        offered = home.txtHome->text();
        home.cmdCancel->click();
    });
    window().mnuHome->trigger();
    QCOMPARE(offered, QStringLiteral("http://typed.example/"));
}

void tst_E2eSessions::sessionFileThatCannotBeWritten_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("a folder where the file goes") << false;
    QTest::newRow("read-only session folder") << true;
}

// A mend: a record whose file cannot be written is reported and stays a temporary record.
void tst_E2eSessions::sessionFileThatCannotBeWritten()
{
    QFETCH(bool, readOnlyFolder);
    frmBrowser &w = window();
    const RecordSession record = form(QStringLiteral("Session1"), QStringLiteral("http://127.0.0.1:1/login.asp"));
    const QString file = w.sessionFolder.filePathFor(record.Url);
    QFile folder(m_harness->sessionDir());
    const QFileDevice::Permissions permissions = folder.permissions();
    const auto restore = qScopeGuard([&] { folder.setPermissions(permissions); });
    if (readOnlyFolder) {
        QVERIFY(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(QDir(m_harness->sessionDir()).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("this user writes into read-only folders (root)");
        }
    } else {
        QVERIFY(QDir().mkpath(file));
    }
    addTemporary(record);
    w.cmdSave->click();

    QCOMPARE(m_harness->messages.asked().size(), 1);
    const ScriptedMessages::Asked &told = m_harness->messages.asked().first();
    QCOMPARE(told.title, QStringLiteral("Quillset"));
    QCOMPARE(told.icon, MessageSeam::Icon::Exclamation);
    QVERIFY2(told.text.contains(QDir::toNativeSeparators(file)), qPrintable(told.text));
    QCOMPARE(w.ListView1.count(), 1);
    QCOMPARE(w.ListView1.ReadRecordItem(0), record);
    QCOMPARE(w.lvwPermanent.count(), 0);
    QCOMPARE(w.glngNoOfPermanentSession, 0);
}

void tst_E2eSessions::settingsFileThatCannotBeWritten()
{
    QVERIFY(QDir().mkpath(window().sessionFolder.settingsFilePath()));
    answerHomeDialog(m_server.url("/home.html").toString(), true);
    QCOMPARE(m_harness->messages.asked().size(), 1);
    QCOMPARE(m_harness->messages.asked().first().icon, MessageSeam::Icon::Exclamation);
    QVERIFY(m_harness->messages.asked().first().text.contains(QStringLiteral("Quillset.xml")));
    QVERIFY(window().statusText() != QStringLiteral("Setting is updated"));
}

void tst_E2eSessions::fileThatCannotBeDeleted()
{
    const QString url = QStringLiteral("http://127.0.0.1:1/login.asp");
    movePermanent(form(QStringLiteral("stuck"), url));
    frmBrowser &w = window();
    const QString file = w.sessionFolder.filePathFor(url);
    // Something that exists where the file is and that no file removal takes away.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
    w.lvwPermanent.selectRow(0);

    m_harness->messages.script({MessageSeam::Answer::Yes});
    w.cmdDelete->click();
    QCOMPARE(m_harness->messages.asked().size(), 2);
    const ScriptedMessages::Asked &told = m_harness->messages.asked().last();
    QCOMPARE(told.icon, MessageSeam::Icon::Exclamation);
    QVERIFY(told.text.contains(QDir::toNativeSeparators(file)));
    QCOMPARE(w.lvwPermanent.count(), 1);
    QCOMPARE(w.glngNoOfPermanentSession, 1);
    QVERIFY(w.statusText() != QStringLiteral("Record session is deleted!"));
}

void tst_E2eSessions::sessionFolderThatCannotBeMade()
{
    m_harness = std::make_unique<BrowserHarness>();
    m_harness->writeDataFile(QStringLiteral("session"), "a file, not a folder");
    frmBrowser &w = m_harness->start(m_server.url("/start.html").toString());
    QCOMPARE(m_harness->messages.asked().size(), 1);
    QCOMPARE(m_harness->messages.asked().first().icon, MessageSeam::Icon::Exclamation);
    QVERIFY(m_harness->messages.asked().first().text.contains(QDir::toNativeSeparators(m_harness->sessionDir())));
    // The program runs on.
    QVERIFY(m_harness->waitForDocument(m_server.url("/start.html")));
    QCOMPARE(w.lvwPermanent.count(), 0);
}

QUILLSET_E2E_MAIN(tst_E2eSessions)
#include "tst_e2e_sessions.moc"
