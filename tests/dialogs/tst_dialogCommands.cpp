// The Edit and Bookmark commands of the main window, driving the real dialogs.
#include "BrowserHarness.h"
#include "LocalHttpServer.h"
#include "dialogs/frmBookmark.h"
#include "dialogs/frmEdit.h"
#include "storage/SessionFile.h"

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
    return {QStringLiteral("Form"), name, url, kAction, postData, QStringLiteral("Content-Type: x\r\n"), QStringLiteral("main")};
}

QString fileText(const QString &path)
{
    QString content;
    ReadTextFile(path, content);
    return content;
}

} // namespace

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
    void bookmarkTakesOverARowOfTheSameKey();
    void bookmarkingTwiceKeepsOneRow();
    void savingABookmarkMovesItsFile();
    void bookmarkWithoutAPageOnlyEmptiesTheFormList();

private:
    frmBrowser &window() { return m_harness->browser(); }
    // Adds a record to the permanent list with its file, as start-up would have loaded it.
    void addPermanent(const RecordSession &record);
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
    window().lvwPermanent.AddRecordItem(record);
    QVERIFY(window().SaveRecordFile(record));
}

void tst_dialogCommands::editRow(RecordList &list, int row, const std::function<void(QDialog &)> &act)
{
    window().SSTab1->setCurrentIndex(&list == &window().lvwPermanent ? 0 : 1);
    list.selectRow(row);
    bool opened = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        opened = true;
        act(dialog);
    });
    window().cmdEdit_Click();
    QVERIFY(opened);
}

void tst_dialogCommands::editWithoutSelectionAsksForOne()
{
    window().lvwPermanent.AddRecordItem(formRecord("a", kPage, "x=1"));
    window().cmdEdit_Click();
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
    record.Type = type;
    window().lvwPermanent.AddRecordItem(record);
    window().lvwPermanent.selectRow(0);
    bool opened = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) { opened = true; dialog.hide(); }, 300);
    window().cmdEdit_Click();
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
    RecordList &list = temporary ? window().ListView1 : window().lvwPermanent;
    if (temporary)
        list.AddRecordItemWithKey(QStringLiteral("K1"), formRecord("Session1", kPage, "x=1"));
    else
        addPermanent(formRecord("Session1", kPage, "x=1"));
    QString caption;
    bool permanentEnabled = false;
    editRow(list, 0, [&](QDialog &dialog) {
        auto &edit = static_cast<frmEdit &>(dialog);
        caption = edit.windowTitle();
        permanentEnabled = edit.cmdPermanentOK->isEnabled();
        QTest::mouseClick(edit.cmdCancel, Qt::LeftButton);
    });
    QTEST(caption, "caption");
    QCOMPARE(permanentEnabled, temporary);
}

void tst_dialogCommands::saveRebuildsThePostData()
{
    window().ListView1.AddRecordItemWithKey(QStringLiteral("K1"),
                                            formRecord("Session1", kPage, "first%20name=Ann&q=a+b&x=x.y&t=old"));
    QStringList shown;
    editRow(window().ListView1, 0, [&](QDialog &dialog) {
        auto &edit = static_cast<frmEdit &>(dialog);
        for (int i = 0; i < 5; ++i)
            shown << edit.lblName[i]->text() + QLatin1Char('=') + edit.txtValue[i]->text();
        edit.txtValue[3]->clear();
        QTest::keyClicks(edit.txtValue[3], QStringLiteral("  text  "));
        QTest::mouseClick(edit.cmdOK, Qt::LeftButton);
    });
    QCOMPARE(shown, QStringList({"first%20name=Ann", "q=a b", "x=x.y", "t=old", "Blank="}));
    const RecordSession saved = window().ListView1.ReadRecordItem(0);
    QCOMPARE(saved.Postdata, QStringLiteral("first%20name=Ann&q=a%20b&x=x%2Ey&t=text"));
    QCOMPARE(saved.Header, QStringLiteral("Content-Type: x\r\n"));
    QCOMPARE(saved.Frame, QStringLiteral("main"));
    QCOMPARE(window().statusText(), QStringLiteral("Record session is modified!"));
}

void tst_dialogCommands::saveOnTheTemporaryTabWritesNoFile()
{
    window().ListView1.AddRecordItemWithKey(QStringLiteral("K1"), formRecord("Session1", kPage, "x=1"));
    editRow(window().ListView1, 0, [](QDialog &dialog) {
        auto &edit = static_cast<frmEdit &>(dialog);
        edit.txtSession->setText(QStringLiteral("Renamed"));
        QTest::mouseClick(edit.cmdOK, Qt::LeftButton);
    });
    QCOMPARE(window().ListView1.ReadRecordItem(0).Session, QStringLiteral("Renamed"));
    QCOMPARE(window().ListView1.count(), 1);
    QCOMPARE(window().lvwPermanent.count(), 0);
    QCOMPARE(QDir(m_harness->sessionDir()).entryList({"*.xml"}, QDir::Files), QStringList{});
}

void tst_dialogCommands::saveOnThePermanentTabMovesTheFile()
{
    const QString newUrl = QStringLiteral("http://127.0.0.1:9/signin.html");
    addPermanent(formRecord("Session1", kPage, "x=1&y=2"));
    const QString oldFile = window().sessionFolder.filePathFor(kPage);
    QVERIFY(QFile::exists(oldFile));

    editRow(window().lvwPermanent, 0, [&](QDialog &dialog) {
        auto &edit = static_cast<frmEdit &>(dialog);
        edit.txtUrl->setText(newUrl);
        edit.txtValue[1]->setText(QStringLiteral("3"));
        QTest::mouseClick(edit.cmdOK, Qt::LeftButton);
    });

    QCOMPARE(window().statusText(), QStringLiteral("Record session is modified!"));
    const QString newFile = window().sessionFolder.filePathFor(newUrl);
    QVERIFY(newFile != oldFile);
    QVERIFY(!QFile::exists(oldFile));
    RecordSession stored;
    ParseSessionXml(fileText(newFile), stored);
    RecordSession expected = formRecord("Session1", newUrl, "x=1&y=3");
    QCOMPARE(stored, expected);
    QCOMPARE(window().lvwPermanent.ReadRecordItem(0), expected);
}

void tst_dialogCommands::cancelLeavesRecordAndFile()
{
    const RecordSession record = formRecord("Session1", kPage, "x=1");
    addPermanent(record);
    const QString file = window().sessionFolder.filePathFor(kPage);
    const QString before = fileText(file);
    editRow(window().lvwPermanent, 0, [](QDialog &dialog) {
        auto &edit = static_cast<frmEdit &>(dialog);
        edit.txtSession->setText(QStringLiteral("Changed"));
        edit.txtValue[0]->setText(QStringLiteral("2"));
        dialog.close();
    });
    QCOMPARE(window().statusText(), QStringLiteral("Modification is cancelled!"));
    QCOMPARE(window().lvwPermanent.ReadRecordItem(0), record);
    QCOMPARE(fileText(file), before);
}

void tst_dialogCommands::saveAsPermanentMovesTheRecord()
{
    window().ListView1.AddRecordItemWithKey(QStringLiteral("K1"), formRecord("Session1", kPage, "x=1"));
    editRow(window().ListView1, 0, [](QDialog &dialog) {
        auto &edit = static_cast<frmEdit &>(dialog);
        edit.txtSession->setText(QStringLiteral("Login"));
        QTest::mouseClick(edit.cmdPermanentOK, Qt::LeftButton);
    });
    QCOMPARE(window().ListView1.count(), 0);
    QCOMPARE(window().lvwPermanent.count(), 1);
    QCOMPARE(window().lvwPermanent.ReadRecordItem(0).Session, QStringLiteral("Login"));
    RecordSession stored;
    ParseSessionXml(fileText(window().sessionFolder.filePathFor(kPage)), stored);
    QCOMPARE(stored.Session, QStringLiteral("Login"));
}

// A folder where the file should go makes the write fail: the user is told, and the status
// does not claim the save.
void tst_dialogCommands::failedSaveIsNotReportedAsDone()
{
    const QString newUrl = QStringLiteral("http://127.0.0.1:9/blocked.html");
    addPermanent(formRecord("Session1", kPage, "x=1"));
    const QString oldFile = window().sessionFolder.filePathFor(kPage);
    QVERIFY(QDir().mkpath(window().sessionFolder.filePathFor(newUrl)));
    window().setStatusText(QString());
    editRow(window().lvwPermanent, 0, [&](QDialog &dialog) {
        auto &edit = static_cast<frmEdit &>(dialog);
        edit.txtUrl->setText(newUrl);
        QTest::mouseClick(edit.cmdOK, Qt::LeftButton);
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
    window().txtUrl->setText(url);
    window().cmdPlayback_Click();
    QVERIFY(m_harness->waitForDocument(url));
    QVERIFY(window().cmdBookmark->isEnabled());
    window().SSTab1->setCurrentIndex(1);

    QString statusWhileOpen;
    QStringList shown;
    bool opened = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        opened = true;
        auto &bookmark = static_cast<frmBookmark &>(dialog);
        statusWhileOpen = window().statusText();
        shown << bookmark.windowTitle() << bookmark.txtSession->text() << bookmark.txtUrl->text() << bookmark.txtAction->text();
        QTest::mouseClick(bookmark.cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(window().cmdBookmark, Qt::LeftButton);

    QVERIFY(opened);
    QCOMPARE(statusWhileOpen, QStringLiteral("Bookmark (Session1) is recorded!"));
    QCOMPARE(shown, QStringList({"Edit Bookmark", "Session1", url, url}));
    QCOMPARE(window().SSTab1->currentIndex(), 0);
    QCOMPARE(window().glngCurTab, 0);
    QCOMPARE(window().statusText(), QStringLiteral("Modification is cancelled!"));
    // Cancel does not undo the bookmark.
    QCOMPARE(window().lvwPermanent.count(), 1);
    const RecordSession made{"Bookmark", "Session1", url, url, {}, {}, {}};
    QCOMPARE(window().lvwPermanent.ReadRecordItem(0), made);
    RecordSession stored;
    ParseSessionXml(fileText(window().sessionFolder.filePathFor(url)), stored);
    QCOMPARE(stored, made);
    QCOMPARE(window().lngPageFormCount, 0);
    QCOMPARE(window().ListView1.count(), 0);
}

void tst_dialogCommands::bookmarkTakesOverARowOfTheSameKey()
{
    const QString formUrl = QStringLiteral("http://127.0.0.1:9/search.html?q=1");
    const QString pageUrl = QStringLiteral("http://127.0.0.1:9/search.html?q=2");
    addPermanent(formRecord("My search", formUrl, "x=1"));
    const QString formFile = window().sessionFolder.filePathFor(formUrl);
    window().strLastUrl = pageUrl;

    QString statusWhileOpen;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        statusWhileOpen = window().statusText();
        QTest::mouseClick(static_cast<frmBookmark &>(dialog).cmdCancel, Qt::LeftButton);
    });
    window().cmdBookmark_Click();

    QCOMPARE(statusWhileOpen, QStringLiteral("Bookmark (My search) is recorded!"));
    QCOMPARE(window().lvwPermanent.count(), 1);
    const RecordSession made{"Bookmark", "My search", pageUrl, pageUrl, {}, {}, {}};
    QCOMPARE(window().lvwPermanent.ReadRecordItem(0), made);
    // The form record is gone from the list, so its file goes too and cannot come back.
    QVERIFY(!QFile::exists(formFile));
    RecordSession stored;
    ParseSessionXml(fileText(window().sessionFolder.filePathFor(pageUrl)), stored);
    QCOMPARE(stored, made);
}

void tst_dialogCommands::bookmarkingTwiceKeepsOneRow()
{
    window().strLastUrl = kPage;
    for (int i = 0; i < 2; ++i) {
        BrowserHarness::onNextModal([](QDialog &dialog) { QTest::mouseClick(static_cast<frmBookmark &>(dialog).cmdOK, Qt::LeftButton); });
        window().cmdBookmark_Click();
    }
    QCOMPARE(window().lvwPermanent.count(), 1);
    QCOMPARE(window().lvwPermanent.ReadRecordItem(0).Session, QStringLiteral("Session1"));
    QCOMPARE(QDir(m_harness->sessionDir()).entryList({"*.xml"}, QDir::Files).filter(QStringLiteral("login")).size(), 1);
}

void tst_dialogCommands::savingABookmarkMovesItsFile()
{
    const QString newUrl = QStringLiteral("http://127.0.0.1:9/home.html");
    // A bookmark made from an old record file that still carries post data and headers.
    addPermanent({"Bookmark", "Old", kPage, kPage, "x=1", "H: v\r\n", "f"});
    const QString oldFile = window().sessionFolder.filePathFor(kPage);
    editRow(window().lvwPermanent, 0, [&](QDialog &dialog) {
        auto &bookmark = static_cast<frmBookmark &>(dialog);
        bookmark.txtSession->setText(QStringLiteral("Home page"));
        bookmark.txtUrl->setText(newUrl);
        QTest::mouseClick(bookmark.cmdOK, Qt::LeftButton);
    });
    QCOMPARE(window().statusText(), QStringLiteral("Record session is modified!"));
    const RecordSession edited{"Bookmark", "Home page", newUrl, kPage, {}, {}, {}};
    QCOMPARE(window().lvwPermanent.ReadRecordItem(0), edited);
    QVERIFY(!QFile::exists(oldFile));
    RecordSession stored;
    ParseSessionXml(fileText(window().sessionFolder.filePathFor(newUrl)), stored);
    QCOMPARE(stored, edited);
}

void tst_dialogCommands::bookmarkWithoutAPageOnlyEmptiesTheFormList()
{
    window().strLastUrl.clear();
    window().lngPageFormCount = 2;
    window().strPageFormUrl = QStringList{kPage, kPage};
    window().strPageFormAction = QStringList{kAction, kAction};
    window().cmdBookmark_Click();
    QCOMPARE(window().lngPageFormCount, 0);
    QVERIFY(window().strPageFormUrl.isEmpty());
    QCOMPARE(window().lvwPermanent.count(), 0);
    QVERIFY(m_harness->messages.asked().isEmpty());
}

QUILLSET_E2E_MAIN(tst_dialogCommands)
#include "tst_dialogCommands.moc"
