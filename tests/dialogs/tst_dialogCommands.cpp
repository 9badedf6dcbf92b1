// SPDX-License-Identifier: MIT
// The Edit and Bookmark commands of the main window, driving the real dialogs.
#include "BrowserHarness.h"
#include "DialogDriver.h"
#include "LocalHttpServer.h"
#include "dialogs/BookmarkDialog.h"
#include "dialogs/RecordEditDialog.h"
#include "session/Recorder.h"
#include "storage/SessionFile.h"
#include "storage/SessionFolder.h"
#include "window/RecordPanel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString kPage = QStringLiteral("http://127.0.0.1:9/login.html");
const QString kAction = QStringLiteral("http://127.0.0.1:9/login.asp");

RecordSession formRecord(const QString &name, const QString &url, const QString &postData)
{
    return {RecordType::Form, name, url, kAction, postData, QStringLiteral("Content-Type: x\r\n"), QStringLiteral("main")};
}

QString fileText(const QString &path)
{
    QString content;
    readTextFile(path, content);
    return content;
}

QLineEdit *box(const QDialog &dialog, const char *objectName)
{
    return findNamed<QLineEdit>(dialog, QLatin1String(objectName));
}

void click(const QDialog &dialog, const char *buttonName)
{
    QTest::mouseClick(findNamed<QPushButton>(dialog, QLatin1String(buttonName)), Qt::LeftButton);
}

}  // namespace

class tst_dialogCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void editWithoutSelectionAsksForOne();
    void editOpensNothingForOtherTypes_data();
    void editOpensNothingForOtherTypes();
    void editCaptionAndPermanentButtonFollowTheTab_data();
    void editCaptionAndPermanentButtonFollowTheTab();
    void saveRebuildsThePostData();
    void saveOnTheTemporaryTabWritesNoFile();
    void saveOnThePermanentTabMovesTheFile();
    void cancelLeavesRecordAndFile();
    void saveAsPermanentMovesTheRecord();
    void failedSaveIsNotReportedAsDone();

    void firstBookmarkOfAPage();
    void bookmarkOfAnotherQueryKeepsTheRecord();
    void bookmarkingTwiceKeepsOneRow();
    void savingABookmarkMovesItsFile();
    void bookmarkWithoutAPageIsNotOffered();
    void bookmarkEmptiesThePageFormList();

private:
    BrowserWindow &window() { return m_harness->browser(); }
    RecordList &permanentList() { return window().recordPanel().permanentList(); }
    RecordList &temporaryList() { return window().recordPanel().temporaryList(); }
    QTabWidget *recordTabs() { return findNamed<QTabWidget>(window(), QStringLiteral("recordTabs")); }
    // Adds a record to the permanent list with its file, as start-up would have loaded it: the
    // file is written and the window started anew.
    void addPermanent(const RecordSession &record);
    // The file of the session folder that holds, or would hold, the record of that address.
    QString sessionFileOf(const QString &url) const;
    // Clicks a button of the record panel, showing the panel first as a user must.
    void clickPanelButton(const QString &objectName);
    void clickBookmark();
    // Runs the Edit command on the row and lets `act` work the dialog it opens.
    void editRow(RecordList &list, int row, const std::function<void(QDialog &)> &act);

    std::unique_ptr<BrowserHarness> m_harness;
};

void tst_dialogCommands::init()
{
    m_harness = std::make_unique<BrowserHarness>();
    m_harness->start(QStringLiteral("about:blank"));
}

void tst_dialogCommands::cleanup()
{
    m_harness.reset();
}

void tst_dialogCommands::addPermanent(const RecordSession &record)
{
    SessionFolder folder;
    QVERIFY(folder.open(m_harness->sessionDir()).ok);
    folder.load();
    QVERIFY(folder.save(record).ok);
    m_harness->restart(QStringLiteral("about:blank"));
    bool loaded = false;
    for (int row = 0; row < permanentList().count(); ++row)
        loaded = loaded || permanentList().readRecordItem(row) == record;
    QVERIFY(loaded);
}

QString tst_dialogCommands::sessionFileOf(const QString &url) const
{
    SessionFolder folder;
    folder.open(m_harness->sessionDir());
    folder.load();
    return folder.filePathFor(url);
}

void tst_dialogCommands::clickPanelButton(const QString &objectName)
{
    if (!findNamed<QWidget>(window(), QStringLiteral("recordPanel"))->isVisible())
        QTest::mouseClick(m_harness->button(QStringLiteral("hideRecordButton")), Qt::LeftButton);
    QPushButton *button = m_harness->button(objectName);
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

void tst_dialogCommands::clickBookmark()
{
    QPushButton *bookmark = m_harness->button(QStringLiteral("bookmarkButton"));
    QVERIFY(bookmark->isEnabled());
    QTest::mouseClick(bookmark, Qt::LeftButton);
}

void tst_dialogCommands::editRow(RecordList &list, int row, const std::function<void(QDialog &)> &act)
{
    RecordPanel &panel = window().recordPanel();
    if (&list == &panel.permanentList())
        panel.showPermanentTab();
    else
        panel.showTemporaryTab();
    list.selectRow(row);
    bool opened = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        opened = true;
        act(dialog);
    });
    clickPanelButton(QStringLiteral("editButton"));
    QVERIFY(opened);
}

void tst_dialogCommands::editWithoutSelectionAsksForOne()
{
    permanentList().addRecordItem(formRecord("a", kPage, "x=1"));
    clickPanelButton(QStringLiteral("editButton"));
    QCOMPARE(m_harness->messages.asked().size(), 1);
    QCOMPARE(m_harness->messages.asked()[0].text, QStringLiteral("Please select a record session from the list first!"));
    QCOMPARE(m_harness->messages.asked()[0].title, QStringLiteral("Quillset"));
    QCOMPARE(m_harness->messages.asked()[0].buttons, MessageSeam::Buttons::Ok);
}

void tst_dialogCommands::editOpensNothingForOtherTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("lower-case form") << "form";
    QTest::newRow("lower-case bookmark") << "bookmark";
    QTest::newRow("Home") << "Home";
}

void tst_dialogCommands::editOpensNothingForOtherTypes()
{
    QFETCH(QString, type);
    RecordSession record = formRecord("a", kPage, "x=1");
    record.type = RecordType::fromName(type);
    permanentList().addRecordItem(record);
    permanentList().selectRow(0);
    bool opened = false;
    BrowserHarness::onNextModal(
        [&](QDialog &dialog) {
        opened = true;
        dialog.hide();
        },
        300);
    clickPanelButton(QStringLiteral("editButton"));
    QTest::qWait(400);
    QVERIFY(!opened);
    QVERIFY(m_harness->messages.asked().isEmpty());
}

void tst_dialogCommands::editCaptionAndPermanentButtonFollowTheTab_data()
{
    QTest::addColumn<bool>("temporary");
    QTest::addColumn<QString>("caption");
    QTest::newRow("temporary tab") << true << "Edit Temporary Record Session";
    QTest::newRow("permanent tab") << false << "Edit Permanent Record Session";
}

void tst_dialogCommands::editCaptionAndPermanentButtonFollowTheTab()
{
    QFETCH(bool, temporary);
    if (temporary)
        temporaryList().addRecordItemWithKey(QStringLiteral("K1"), formRecord("Session1", kPage, "x=1"));
    else
        addPermanent(formRecord("Session1", kPage, "x=1"));
    QString caption;
    bool permanentEnabled = false;
    editRow(temporary ? temporaryList() : permanentList(), 0, [&](QDialog &dialog) {
        caption = dialog.windowTitle();
        permanentEnabled = findNamed<QPushButton>(dialog, QStringLiteral("savePermanentButton"))->isEnabled();
        click(dialog, "cancelButton");
    });
    QTEST(caption, "caption");
    QCOMPARE(permanentEnabled, temporary);
}

void tst_dialogCommands::saveRebuildsThePostData()
{
    temporaryList().addRecordItemWithKey(QStringLiteral("K1"),
                                         formRecord("Session1", kPage, "first%20name=Ann&q=a+b&x=x.y&t=old"));
    QStringList shown;
    editRow(temporaryList(), 0, [&](QDialog &dialog) {
        for (int i = 0; i < 5; ++i)
            shown << fieldName(dialog, i)->text() + QLatin1Char('=') + fieldValue(dialog, i)->text();
        fieldValue(dialog, 3)->clear();
        QTest::keyClicks(fieldValue(dialog, 3), QStringLiteral("  text  "));
        click(dialog, "saveButton");
    });
    QCOMPARE(shown, QStringList({"first%20name=Ann", "q=a b", "x=x.y", "t=old", "Blank="}));
    const RecordSession saved = temporaryList().readRecordItem(0);
    QCOMPARE(saved.postData, QStringLiteral("first%20name=Ann&q=a%20b&x=x%2Ey&t=text"));
    QCOMPARE(saved.header, QStringLiteral("Content-Type: x\r\n"));
    QCOMPARE(saved.frame, QStringLiteral("main"));
    QCOMPARE(window().statusText(), QStringLiteral("Record session is modified!"));
}

void tst_dialogCommands::saveOnTheTemporaryTabWritesNoFile()
{
    temporaryList().addRecordItemWithKey(QStringLiteral("K1"), formRecord("Session1", kPage, "x=1"));
    editRow(temporaryList(), 0, [](QDialog &dialog) {
        box(dialog, "nameEdit")->setText(QStringLiteral("Renamed"));
        click(dialog, "saveButton");
    });
    QCOMPARE(temporaryList().readRecordItem(0).name, QStringLiteral("Renamed"));
    QCOMPARE(temporaryList().count(), 1);
    QCOMPARE(permanentList().count(), 0);
    QCOMPARE(QDir(m_harness->sessionDir()).entryList({"*.xml"}, QDir::Files), QStringList{});
}

void tst_dialogCommands::saveOnThePermanentTabMovesTheFile()
{
    const QString newUrl = QStringLiteral("http://127.0.0.1:9/signin.html");
    addPermanent(formRecord("Session1", kPage, "x=1&y=2"));
    const QString oldFile = sessionFileOf(kPage);
    QVERIFY(QFile::exists(oldFile));

    editRow(permanentList(), 0, [&](QDialog &dialog) {
        box(dialog, "urlEdit")->setText(newUrl);
        fieldValue(dialog, 1)->setText(QStringLiteral("3"));
        click(dialog, "saveButton");
    });

    QCOMPARE(window().statusText(), QStringLiteral("Record session is modified!"));
    const QString newFile = sessionFileOf(newUrl);
    QVERIFY(newFile != oldFile);
    QVERIFY(!QFile::exists(oldFile));
    RecordSession stored;
    parseSessionXml(fileText(newFile), stored);
    RecordSession expected = formRecord("Session1", newUrl, "x=1&y=3");
    QCOMPARE(stored, expected);
    QCOMPARE(permanentList().readRecordItem(0), expected);
}

void tst_dialogCommands::cancelLeavesRecordAndFile()
{
    const RecordSession record = formRecord("Session1", kPage, "x=1");
    addPermanent(record);
    const QString file = sessionFileOf(kPage);
    const QString before = fileText(file);
    editRow(permanentList(), 0, [](QDialog &dialog) {
        box(dialog, "nameEdit")->setText(QStringLiteral("Changed"));
        fieldValue(dialog, 0)->setText(QStringLiteral("2"));
        dialog.close();
    });
    QCOMPARE(window().statusText(), QStringLiteral("Modification is cancelled!"));
    QCOMPARE(permanentList().readRecordItem(0), record);
    QCOMPARE(fileText(file), before);
}

void tst_dialogCommands::saveAsPermanentMovesTheRecord()
{
    temporaryList().addRecordItemWithKey(QStringLiteral("K1"), formRecord("Session1", kPage, "x=1"));
    editRow(temporaryList(), 0, [](QDialog &dialog) {
        box(dialog, "nameEdit")->setText(QStringLiteral("Login"));
        click(dialog, "savePermanentButton");
    });
    QCOMPARE(temporaryList().count(), 0);
    QCOMPARE(permanentList().count(), 1);
    QCOMPARE(permanentList().readRecordItem(0).name, QStringLiteral("Login"));
    RecordSession stored;
    parseSessionXml(fileText(sessionFileOf(kPage)), stored);
    QCOMPARE(stored.name, QStringLiteral("Login"));
}

// A folder where the file should go makes the write fail: the user is told, and the status
// does not claim the save.
void tst_dialogCommands::failedSaveIsNotReportedAsDone()
{
    const QString newUrl = QStringLiteral("http://127.0.0.1:9/blocked.html");
    addPermanent(formRecord("Session1", kPage, "x=1"));
    const QString oldFile = sessionFileOf(kPage);
    QVERIFY(QDir().mkpath(sessionFileOf(newUrl)));
    // The start-up page leaves the status empty.
    QVERIFY(BrowserHarness::waitUntil([this] { return window().statusText().isEmpty(); }));
    editRow(permanentList(), 0, [&](QDialog &dialog) {
        box(dialog, "urlEdit")->setText(newUrl);
        click(dialog, "saveButton");
    });
    QVERIFY(window().statusText() != QStringLiteral("Record session is modified!"));
    QCOMPARE(m_harness->messages.asked().size(), 1);
    QVERIFY(QFile::exists(oldFile));
}

void tst_dialogCommands::firstBookmarkOfAPage()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    server.page("/news.html", "<html><body>news</body></html>");
    const QString url = server.url("/news.html").toString();
    m_harness->go(url);
    QVERIFY(m_harness->waitForDocument(url));
    QVERIFY(m_harness->button(QStringLiteral("bookmarkButton"))->isEnabled());
    recordTabs()->setCurrentIndex(1);

    QString statusWhileOpen;
    QStringList shown;
    bool opened = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        opened = true;
        statusWhileOpen = window().statusText();
        shown << dialog.windowTitle() << box(dialog, "nameEdit")->text() << box(dialog, "urlEdit")->text()
              << box(dialog, "actionEdit")->text();
        click(dialog, "cancelButton");
    });
    clickBookmark();

    QVERIFY(opened);
    QCOMPARE(statusWhileOpen, QStringLiteral("Bookmark (Session1) is recorded!"));
    QCOMPARE(shown, QStringList({"Edit Bookmark", "Session1", url, url}));
    QCOMPARE(recordTabs()->currentIndex(), 0);
    QVERIFY(window().recordPanel().isPermanentTabCurrent());
    QCOMPARE(window().statusText(), QStringLiteral("Modification is cancelled!"));
    // Cancel does not undo the bookmark.
    QCOMPARE(permanentList().count(), 1);
    const RecordSession made{RecordType::Bookmark, "Session1", url, url, {}, {}, {}};
    QCOMPARE(permanentList().readRecordItem(0), made);
    RecordSession stored;
    parseSessionXml(fileText(sessionFileOf(url)), stored);
    QCOMPARE(stored, made);
    QCOMPARE(window().recorder().pageForms().count(), 0);
    QCOMPARE(temporaryList().count(), 0);
}

// A mend: the bookmark took over the row of the recorded form, whose address differs only after
// the "?", and the form's file, post data and all, was removed.
void tst_dialogCommands::bookmarkOfAnotherQueryKeepsTheRecord()
{
    const QString formUrl = QStringLiteral("http://127.0.0.1:9/search.html?q=1");
    const QString pageUrl = QStringLiteral("http://127.0.0.1:9/search.html?q=2");
    const RecordSession recorded = formRecord("My search", formUrl, "q=1&x=%C3%A9");
    addPermanent(recorded);
    const QString formFile = sessionFileOf(formUrl);
    const QByteArray formBytes = fileText(formFile).toUtf8();
    // The closed port fails the load, which completes at the page's address.
    m_harness->go(pageUrl);
    QVERIFY(m_harness->waitForDocument(pageUrl));
    QCOMPARE(window().lastCompletedUrl(), pageUrl);

    QString statusWhileOpen;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        statusWhileOpen = window().statusText();
        click(dialog, "cancelButton");
    });
    clickBookmark();

    QCOMPARE(statusWhileOpen, QStringLiteral("Bookmark (Session1) is recorded!"));
    const RecordSession made{RecordType::Bookmark, "Session1", pageUrl, pageUrl, {}, {}, {}};
    const auto rows = [this] {
        QList<RecordSession> records;
        for (int row = 0; row < permanentList().count(); ++row)
            records << permanentList().readRecordItem(row);
        return records;
    };
    QCOMPARE(permanentList().count(), 2);
    QVERIFY(rows().contains(recorded));
    QVERIFY(rows().contains(made));
    QCOMPARE(fileText(formFile).toUtf8(), formBytes);
    const QString bookmarkFile = sessionFileOf(pageUrl);
    QVERIFY(bookmarkFile != formFile);
    RecordSession stored;
    parseSessionXml(fileText(bookmarkFile), stored);
    QCOMPARE(stored, made);

    m_harness->restart(QStringLiteral("about:blank"));
    QCOMPARE(permanentList().count(), 2);
    QVERIFY(rows().contains(recorded));
    QVERIFY(rows().contains(made));
}

void tst_dialogCommands::bookmarkingTwiceKeepsOneRow()
{
    m_harness->go(kPage);
    QVERIFY(m_harness->waitForDocument(kPage));
    QCOMPARE(window().lastCompletedUrl(), kPage);
    for (int i = 0; i < 2; ++i) {
        BrowserHarness::onNextModal([](QDialog &dialog) { click(dialog, "saveButton"); });
        clickBookmark();
    }
    QCOMPARE(permanentList().count(), 1);
    QCOMPARE(permanentList().readRecordItem(0).name, QStringLiteral("Session1"));
    QCOMPARE(QDir(m_harness->sessionDir()).entryList({"*.xml"}, QDir::Files).filter(QStringLiteral("login")).size(), 1);
}

void tst_dialogCommands::savingABookmarkMovesItsFile()
{
    const QString newUrl = QStringLiteral("http://127.0.0.1:9/home.html");
    // A bookmark made from an old record file that still carries post data and headers.
    addPermanent({RecordType::Bookmark, "Old", kPage, kPage, "x=1", "H: v\r\n", "f"});
    const QString oldFile = sessionFileOf(kPage);
    editRow(permanentList(), 0, [&](QDialog &dialog) {
        box(dialog, "nameEdit")->setText(QStringLiteral("Home page"));
        box(dialog, "urlEdit")->setText(newUrl);
        click(dialog, "saveButton");
    });
    QCOMPARE(window().statusText(), QStringLiteral("Record session is modified!"));
    const RecordSession edited{RecordType::Bookmark, "Home page", newUrl, kPage, {}, {}, {}};
    QCOMPARE(permanentList().readRecordItem(0), edited);
    QVERIFY(!QFile::exists(oldFile));
    RecordSession stored;
    parseSessionXml(fileText(sessionFileOf(newUrl)), stored);
    QCOMPARE(stored, edited);
}

// Before a page of a site has completed (the start page is blank), Bookmark is not offered: a
// click makes no record and asks nothing.
void tst_dialogCommands::bookmarkWithoutAPageIsNotOffered()
{
    QVERIFY(m_harness->waitForDocument(QStringLiteral("about:blank")));
    QPushButton *bookmark = m_harness->button(QStringLiteral("bookmarkButton"));
    QVERIFY(!bookmark->isEnabled());
    bool opened = false;
    BrowserHarness::onNextModal(
        [&](QDialog &dialog) {
        opened = true;
        dialog.hide();
        },
        300);
    QTest::mouseClick(bookmark, Qt::LeftButton);
    QTest::qWait(400);
    QVERIFY(!opened);
    QCOMPARE(permanentList().count(), 0);
    QVERIFY(m_harness->messages.asked().isEmpty());
    QCOMPARE(QDir(m_harness->sessionDir()).entryList({"*.xml"}, QDir::Files), QStringList{});
}

// Bookmark empties the page form list, so a later submission of those forms is not recorded.
void tst_dialogCommands::bookmarkEmptiesThePageFormList()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    server.page("/forms.html", "<html><body><form action=\"a.asp\"><input name=\"x\"></form>"
                               "<form action=\"b.asp\"><input name=\"y\"></form></body></html>");
    const QString url = server.url("/forms.html").toString();
    // The forms are listed while recording, the only time the list is used.
    m_harness->menuItem(QStringLiteral("autoRecordAction"))->trigger();
    m_harness->go(url);
    QVERIFY(m_harness->waitForDocument(url));
    QCOMPARE(window().recorder().pageForms().count(), 2);
    BrowserHarness::onNextModal([](QDialog &dialog) { click(dialog, "cancelButton"); });
    clickBookmark();
    QCOMPARE(window().recorder().pageForms().count(), 0);
    QVERIFY(window().recorder().pageForms().entries().isEmpty());
    QCOMPARE(temporaryList().count(), 0);
}

QUILLSET_E2E_MAIN(tst_dialogCommands)
#include "tst_dialogCommands.moc"
