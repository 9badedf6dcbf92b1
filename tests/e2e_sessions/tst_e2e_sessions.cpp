// SPDX-License-Identifier: MIT
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "dialogs/BookmarkDialog.h"
#include "dialogs/RecordEditDialog.h"
#include "settings/Website.h"
#include "storage/SessionFile.h"
#include "storage/SessionFolder.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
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
    void loadOfManyFilesKeepsEveryRecord();
    void moveKeepsTheRecordAcrossARestart();
    void moveOfAnotherAddressKeepsBothRows_data();
    void moveOfAnotherAddressKeepsBothRows();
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
    BrowserWindow &window() { return m_harness->browser(); }
    RecordList &permanentList() { return window().recordPanel().permanentList(); }
    RecordList &temporaryList() { return window().recordPanel().temporaryList(); }
    void showTab(int tab);
    // Clicks a button of the record panel, showing the panel first as a user must.
    void clickPanelButton(const QString &objectName);
    // Adds a temporary record as recording would, selects it and shows its tab.
    void addTemporary(const RecordSession &record);
    void movePermanent(const RecordSession &record);
    void answerHomeDialog(const QString &typed, bool ok);
    // The file a record of that address gets in a session folder that has none of that name yet;
    // the settings file.
    QString sessionFilePath(const QString &url) const;
    QString settingsFilePath() const;
    static RecordSession form(const QString &name, const QString &url);

    LocalHttpServer m_server;
    std::unique_ptr<BrowserHarness> m_harness;
    int m_temporaryAdded = 0;
};

void tst_E2eSessions::initTestCase()
{
    QVERIFY(m_server.start());
    m_server.page("/start.html", "<html><body>start</body></html>");
    m_server.page("/home.html", "<html><body>home</body></html>");
}

void tst_E2eSessions::init()
{
    m_temporaryAdded = 0;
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
    return {RecordType::Form,
            name,
            url,
            url.section(QLatin1Char('?'), 0, 0),
            QStringLiteral("user=me&pw=a%2Bb"),
            QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n"),
            QString()};
}

QString tst_E2eSessions::sessionFilePath(const QString &url) const
{
    return QDir(m_harness->sessionDir()).filePath(makeSessionFileName(url) + QStringLiteral(".xml"));
}

QString tst_E2eSessions::settingsFilePath() const
{
    return QDir(m_harness->sessionDir()).filePath(QStringLiteral("Quillset.xml"));
}

void tst_E2eSessions::showTab(int tab)
{
    if (tab == 0)
        window().recordPanel().showPermanentTab();
    else
        window().recordPanel().showTemporaryTab();
}

void tst_E2eSessions::clickPanelButton(const QString &objectName)
{
    if (m_harness->menuItem(QStringLiteral("hideRecordAction"))->isChecked())
        QTest::mouseClick(m_harness->button(QStringLiteral("hideRecordButton")), Qt::LeftButton);
    QPushButton *button = m_harness->button(objectName);
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void tst_E2eSessions::addTemporary(const RecordSession &record)
{
    const int row = temporaryList().addRecordItemWithKey("K" + QString::number(++m_temporaryAdded), record);
    showTab(1);
    temporaryList().selectRow(row);
}

void tst_E2eSessions::movePermanent(const RecordSession &record)
{
    addTemporary(record);
    clickPanelButton(QStringLiteral("moveToPermanentButton"));
    showTab(0);
}

void tst_E2eSessions::answerHomeDialog(const QString &typed, bool ok)
{
    BrowserHarness::onNextModal([typed, ok](QDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Default Home Page Setup"));
        auto *address = findNamed<QLineEdit>(dialog, QStringLiteral("homePageEdit"));
        QString caption;
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            if (label->buddy() == address)
                caption = label->text();
        }
        QCOMPARE(caption, QStringLiteral("Default home page:"));
        address->setText(typed);
        QTest::mouseClick(findNamed<QPushButton>(dialog, ok ? QStringLiteral("okButton") : QStringLiteral("cancelButton")),
                          Qt::LeftButton);
    });
    m_harness->menuItem(QStringLiteral("homePageAction"))->trigger();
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
            m_harness->writeDataFile(QStringLiteral("session/") + makeSessionFileName(record.url) + QStringLiteral(".xml"),
                                     (buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
        m_harness->writeDataFile(QStringLiteral("session/Quillset.xml"),
                                 (buildHomeXml(home) + QStringLiteral("\r\n")).toUtf8());
    } else {
        QVERIFY(QDir().mkpath(m_harness->sessionDir()));
    }
    BrowserWindow &w = m_harness->start();
    const int rows = withFiles ? 2 : 0;
    // Read before any event is handled: once the navigation of Go is under way, its text replaces the count.
    QCOMPARE(w.statusText(), QString::number(rows) + QStringLiteral(" Permanent Record"));
    QCOMPARE(permanentList().count(), rows);
    if (withFiles) {
        // Sorted by name once loaded; the home page is the settings file's.
        QCOMPARE(permanentList().readRecordItem(0).name, QStringLiteral("a"));
        QCOMPARE(permanentList().readRecordItem(1).name, QStringLiteral("b"));
        // The load selected the first record it read, in folder listing order; the sort kept it selected.
        SessionFolder folder;
        QVERIFY(folder.open(m_harness->sessionDir()).ok);
        const SessionFolder::LoadResult listed = folder.load();
        QCOMPARE(listed.records.size(), rows);
        QVERIFY(permanentList().selectedRow() >= 0);
        QCOMPARE(permanentList().readRecordItem(permanentList().selectedRow()), listed.records.first());
        QCOMPARE(m_harness->addressBox()->text(), home);
        QVERIFY(m_harness->waitForDocument(home));
    } else {
        QCOMPARE(permanentList().selectedRow(), -1);
        QCOMPARE(m_harness->addressBox()->text(), kMakerWebsite);
    }
}

// The load adds its rows a batch at a time; none is lost or keyed twice across the batches.
void tst_E2eSessions::loadOfManyFilesKeepsEveryRecord()
{
    constexpr int kFiles = 2500;
    m_harness = std::make_unique<BrowserHarness>();
    QStringList urls;
    for (int i = 0; i < kFiles; ++i) {
        // Pairs that differ only in the query share the stripped key, across batches too.
        const QString url = QStringLiteral("http://127.0.0.1:1/page%1.asp?n=%2").arg(i % 1300).arg(i);
        const RecordSession record = form(QStringLiteral("r%1").arg(i), url);
        m_harness->writeDataFile(QStringLiteral("session/") + makeSessionFileName(url) + QStringLiteral(".xml"),
                                 (buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
        urls << url;
    }
    BrowserWindow &w = m_harness->start();
    QCOMPARE(w.statusText(), QString::number(kFiles) + QStringLiteral(" Permanent Record"));
    QStringList loaded;
    QSet<QString> keys;
    for (int row = 0; row < permanentList().count(); ++row) {
        loaded << permanentList().readRecordItem(row).url;
        keys << permanentList().keyOfRow(row);
        QCOMPARE(permanentList().rowOfKey(permanentList().keyOfRow(row)), row);
    }
    loaded.sort();
    urls.sort();
    QCOMPARE(loaded, urls);
    QCOMPARE(keys.size(), kFiles);
}

void tst_E2eSessions::moveKeepsTheRecordAcrossARestart()
{
    const RecordSession record = form(QStringLiteral("Session1"), QStringLiteral("http://127.0.0.1:1/Login.asp?x=1"));
    QAction *hideRecord = m_harness->menuItem(QStringLiteral("hideRecordAction"));
    QVERIFY(hideRecord->isChecked());
    hideRecord->trigger();  // shown, so the auto-hide step has something to hide
    QVERIFY(!hideRecord->isChecked());
    addTemporary(record);
    clickPanelButton(QStringLiteral("moveToPermanentButton"));

    QVERIFY(m_harness->messages.asked().isEmpty());
    QCOMPARE(temporaryList().count(), 0);
    QCOMPARE(permanentList().count(), 1);
    QCOMPARE(permanentList().keyOfRow(0), QStringLiteral("http://127.0.0.1:1/login.asp"));
    QCOMPARE(permanentList().readRecordItem(0), record);
    QVERIFY(hideRecord->isChecked());
    QCOMPARE(QDir(m_harness->sessionDir()).entryList(QDir::Files).size(), 1);

    m_harness->restart(m_server.url("/start.html").toString());
    QCOMPARE(permanentList().count(), 1);
    QCOMPARE(permanentList().readRecordItem(0), record);
    QCOMPARE(permanentList().selectedRow(), 0);
}

void tst_E2eSessions::moveOfAnotherAddressKeepsBothRows_data()
{
    QTest::addColumn<QString>("secondUrl");
    QTest::addColumn<int>("rows");
    QTest::newRow("the very same address replaces the row") << "http://127.0.0.1:1/login.asp?x=1" << 1;
    // A mend: these took over the first record's row, and its file was removed.
    QTest::newRow("another query") << "http://127.0.0.1:1/login.asp?x=2" << 2;
    QTest::newRow("another letter case") << "http://127.0.0.1:1/LOGIN.asp?x=1" << 2;
}

// The row that a move replaces takes its file along, so it does not come back at the next start;
// a record of another address gets its own row and file, and nothing the user did not delete goes.
void tst_E2eSessions::moveOfAnotherAddressKeepsBothRows()
{
    QFETCH(QString, secondUrl);
    QFETCH(int, rows);
    const RecordSession first = form(QStringLiteral("first"), QStringLiteral("http://127.0.0.1:1/login.asp?x=1"));
    const RecordSession second = form(QStringLiteral("second"), secondUrl);
    movePermanent(first);
    movePermanent(second);
    QCOMPARE(temporaryList().count(), 0);
    QList<RecordSession> expected{second};
    if (rows == 2)
        expected.prepend(first);
    const auto shown = [this] {
        QList<RecordSession> records;
        for (int row = 0; row < permanentList().count(); ++row)
            records << permanentList().readRecordItem(row);
        std::sort(records.begin(), records.end(),
                  [](const RecordSession &a, const RecordSession &b) { return a.name < b.name; });
        return records;
    };
    QCOMPARE(shown(), expected);
    QCOMPARE(QDir(m_harness->sessionDir()).entryList(QDir::Files).size(), rows);

    m_harness->restart(m_server.url("/start.html").toString());
    QCOMPARE(shown(), expected);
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
    RecordSession permanent = form(QStringLiteral("edited"), oldUrl);
    permanent.type = RecordType::fromName(type);
    // The permanent record and its file, as a run before this one left them.
    m_harness = std::make_unique<BrowserHarness>();
    m_harness->writeDataFile(QStringLiteral("session/") + makeSessionFileName(permanent.url) + QStringLiteral(".xml"),
                             (buildSessionXml(permanent) + QStringLiteral("\r\n")).toUtf8());
    m_harness->start(m_server.url("/start.html").toString());
    QCOMPARE(permanentList().count(), 1);
    QCOMPARE(permanentList().readRecordItem(0), permanent);

    showTab(0);
    permanentList().selectRow(0);
    bool edited = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        if (qobject_cast<RecordEditDialog *>(&dialog) || qobject_cast<BookmarkDialog *>(&dialog)) {
            findNamed<QLineEdit>(dialog, QStringLiteral("urlEdit"))->setText(newUrl);
            QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("saveButton")), Qt::LeftButton);
            edited = true;
        }
    });
    clickPanelButton(QStringLiteral("editButton"));
    QVERIFY(edited);
    QCOMPARE(permanentList().readRecordItem(0).url, newUrl);
    QCOMPARE(QDir(m_harness->sessionDir()).entryList(QDir::Files).size(), 1);

    movePermanent(form(QStringLiteral("moved"), newUrl));
    QCOMPARE(temporaryList().count(), 0);
    QCOMPARE(permanentList().count(), 1);
    QCOMPARE(permanentList().readRecordItem(0), form(QStringLiteral("moved"), newUrl));
    QCOMPARE(QDir(m_harness->sessionDir()).entryList(QDir::Files).size(), 1);

    m_harness->restart(m_server.url("/start.html").toString());
    QCOMPARE(permanentList().count(), 1);
    QCOMPARE(permanentList().readRecordItem(0), form(QStringLiteral("moved"), newUrl));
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
        m_harness->writeDataFile(QStringLiteral("session/") + makeSessionFileName(record.url) + QStringLiteral(".xml"),
                                 (buildSessionXml(record) + QStringLiteral("\r\n")).toUtf8());
    BrowserWindow &w = m_harness->start(m_server.url("/start.html").toString());
    QCOMPARE(permanentList().count(), 2);
    // Which file is loaded first, and so keyed by its stripped address, is the folder listing's business.
    const bool firstByAddress = permanentList().rowOfKey(first.url) >= 0;
    const RecordSession &target = firstByAddress ? first : second;
    const RecordSession &untouched = firstByAddress ? second : first;
    const int row = permanentList().rowOfKey(target.url);

    if (bookmark) {
        // The page to bookmark: a load that fails (nothing serves port 1) completes at its address.
        m_harness->go(target.url);
        QVERIFY(m_harness->waitForDocument(target.url));
        QCOMPARE(w.lastCompletedUrl(), target.url);
        BrowserHarness::onNextModal([](QDialog &dialog) {
            QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("cancelButton")), Qt::LeftButton);
        });
        QPushButton *bookmarkButton = m_harness->button(QStringLiteral("bookmarkButton"));
        QVERIFY(bookmarkButton->isEnabled());
        QTest::mouseClick(bookmarkButton, Qt::LeftButton);
    } else {
        movePermanent(form(QStringLiteral("moved"), target.url));
    }
    const RecordSession replaced = permanentList().readRecordItem(row);
    QCOMPARE(replaced.type, bookmark ? RecordType::Bookmark : RecordType::Form);
    QCOMPARE(replaced.url, target.url);
    QCOMPARE(permanentList().count(), 2);
    QCOMPARE(QDir(m_harness->sessionDir()).entryList(QDir::Files).size(), 2);

    m_harness->restart(m_server.url("/start.html").toString());
    QList<RecordSession> loaded;
    for (int i = 0; i < permanentList().count(); ++i)
        loaded << permanentList().readRecordItem(i);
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
    showTab(tab);
    clickPanelButton(deleting ? QStringLiteral("deleteButton") : QStringLiteral("moveToPermanentButton"));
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
    BrowserWindow &w = window();
    const QString file = sessionFilePath(QStringLiteral("http://127.0.0.1:1/login.asp"));
    QVERIFY(QFile::exists(file));
    permanentList().selectRow(0);

    m_harness->messages.script({MessageSeam::Answer(answer)});
    clickPanelButton(QStringLiteral("deleteButton"));
    QCOMPARE(m_harness->messages.asked().size(), 1);
    const ScriptedMessages::Asked &q = m_harness->messages.asked().first();
    QCOMPARE(q.text, QStringLiteral("Are you sure to delete this permanent record session?"));
    QCOMPARE(q.title, QStringLiteral("My login"));
    QCOMPARE(q.buttons, MessageSeam::Buttons::YesNo);

    QCOMPARE(QFile::exists(file), !deleted);
    QCOMPARE(permanentList().count(), deleted ? 0 : 1);
    QCOMPARE(w.statusText(),
             deleted ? QStringLiteral("Record session is deleted!") : QStringLiteral("Delete action is aborted!"));
}

void tst_E2eSessions::deleteTemporaryAsksNothing()
{
    movePermanent(form(QStringLiteral("kept"), QStringLiteral("http://127.0.0.1:1/kept.asp")));
    addTemporary(form(QStringLiteral("Session2"), QStringLiteral("http://127.0.0.1:1/login.asp")));
    clickPanelButton(QStringLiteral("deleteButton"));
    QVERIFY(m_harness->messages.asked().isEmpty());
    QCOMPARE(temporaryList().count(), 0);
    QCOMPARE(permanentList().count(), 1);
    QCOMPARE(window().statusText(), QStringLiteral("Record session is deleted!"));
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
    QVERIFY(QFile::exists(settingsFilePath()));
    // Saving navigates nowhere.
    QCOMPARE(m_harness->addressBox()->text(), m_server.url("/start.html").toString());

    QString content;
    QVERIFY(readTextFile(settingsFilePath(), content));
    QCOMPARE(getTagValue(content, QStringLiteral("Home")), home);

    m_harness->restart();
    QCOMPARE(m_harness->addressBox()->text(), home);
    if (!empty)
        QVERIFY(m_harness->waitForDocument(home));
    QCOMPARE(permanentList().count(), 0);  // the settings file is no record
}

void tst_E2eSessions::homePageCancelKeepsTheTypedText()
{
    // Something in the status bar, which no later page load clears.
    QVERIFY(m_harness->waitForDocument(m_server.url("/start.html")));
    addTemporary(form(QStringLiteral("Session1"), QStringLiteral("http://127.0.0.1:1/login.asp")));
    clickPanelButton(QStringLiteral("deleteButton"));
    QCOMPARE(window().statusText(), QStringLiteral("Record session is deleted!"));

    answerHomeDialog(QStringLiteral("http://typed.example/"), false);
    QCOMPARE(window().statusText(), QString());
    QVERIFY(!QFile::exists(settingsFilePath()));

    QString offered;
    BrowserHarness::onNextModal([&offered](QDialog &dialog) {
        offered = findNamed<QLineEdit>(dialog, QStringLiteral("homePageEdit"))->text();
        QTest::mouseClick(findNamed<QPushButton>(dialog, QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    m_harness->menuItem(QStringLiteral("homePageAction"))->trigger();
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
    const RecordSession record = form(QStringLiteral("Session1"), QStringLiteral("http://127.0.0.1:1/login.asp"));
    const QString file = sessionFilePath(record.url);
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
    clickPanelButton(QStringLiteral("moveToPermanentButton"));

    QCOMPARE(m_harness->messages.asked().size(), 1);
    const ScriptedMessages::Asked &told = m_harness->messages.asked().first();
    QCOMPARE(told.title, QStringLiteral("Quillset"));
    QCOMPARE(told.icon, MessageSeam::Icon::Exclamation);
    QVERIFY2(told.text.contains(QDir::toNativeSeparators(file)), qPrintable(told.text));
    QCOMPARE(temporaryList().count(), 1);
    QCOMPARE(temporaryList().readRecordItem(0), record);
    QCOMPARE(permanentList().count(), 0);
}

void tst_E2eSessions::settingsFileThatCannotBeWritten()
{
    QVERIFY(QDir().mkpath(settingsFilePath()));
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
    const QString file = sessionFilePath(url);
    // Something that exists where the file is and that no file removal takes away.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
    permanentList().selectRow(0);

    m_harness->messages.script({MessageSeam::Answer::Yes});
    clickPanelButton(QStringLiteral("deleteButton"));
    QCOMPARE(m_harness->messages.asked().size(), 2);
    const ScriptedMessages::Asked &told = m_harness->messages.asked().last();
    QCOMPARE(told.icon, MessageSeam::Icon::Exclamation);
    QVERIFY(told.text.contains(QDir::toNativeSeparators(file)));
    QCOMPARE(permanentList().count(), 1);
    QVERIFY(window().statusText() != QStringLiteral("Record session is deleted!"));
}

void tst_E2eSessions::sessionFolderThatCannotBeMade()
{
    m_harness = std::make_unique<BrowserHarness>();
    m_harness->writeDataFile(QStringLiteral("session"), "a file, not a folder");
    m_harness->start(m_server.url("/start.html").toString());
    QCOMPARE(m_harness->messages.asked().size(), 1);
    QCOMPARE(m_harness->messages.asked().first().icon, MessageSeam::Icon::Exclamation);
    QVERIFY(m_harness->messages.asked().first().text.contains(QDir::toNativeSeparators(m_harness->sessionDir())));
    // The program runs on.
    QVERIFY(m_harness->waitForDocument(m_server.url("/start.html")));
    QCOMPARE(permanentList().count(), 0);
}

QUILLSET_E2E_MAIN(tst_E2eSessions)
#include "tst_e2e_sessions.moc"
