// SPDX-License-Identifier: MIT
#include "BrowserHarness.h"
#include "dialogs/Twips.h"
#include "session/Recorder.h"
#include "settings/HomePageDialog.h"
#include "settings/Website.h"
#include "storage/SessionFile.h"
#include "window/AboutDialog.h"
#include "window/ProgramVersion.h"
#include "window/RecordPanel.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeView>

#include <filesystem>
#include <memory>

class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshStart();
#ifdef Q_OS_UNIX
    void startClosesTheSessionFolderToOthers();
#endif
    void menuItems_data();
    void menuItems();
    void toggleModes_data();
    void toggleModes();
    void fillModeTransitions_data();
    void fillModeTransitions();
    void tabSwitchEnablesOneCommand();
    void hideAndShowRecordPanel();
    void autoHideStep_data();
    void autoHideStep();
    void goToWebsiteLeavesAddressAndRecording_data();
    void goToWebsiteLeavesAddressAndRecording();
    void resizeFocusesTheAddressBox();
    void smallWindowKeepsLastGoodLayout();
    void exitQuestion_data();
    void exitQuestion();
    void modesKeptBetweenRuns_data();
    void modesKeptBetweenRuns();
    void unusableSettingsFile_data();
    void unusableSettingsFile();
    void aboutBox();
    void homePageDialogFits();

private:
    BrowserWindow &window()
    {
        return m_harness->browser();
    }
    QPushButton *button(const QString &objectName)
    {
        return m_harness->button(objectName);
    }
    QAction *menuItem(const QString &objectName)
    {
        return m_harness->menuItem(objectName);
    }
    QTabWidget *recordTabs()
    {
        return findNamed<QTabWidget>(window(), QStringLiteral("recordTabs"));
    }
    std::unique_ptr<BrowserHarness> m_harness;
};

namespace {

// The modes the Playback and View menus show, as their check marks and the mode buttons read.
struct ShownModes {
    QString fillMode;  // the checked fill mode item
    bool prompt;
    bool autoHide;
    bool addressFollows;
    bool autoRecord;
    QStringList captions;  // of the prompt, auto click, auto hide and auto record buttons
    bool operator==(const ShownModes &) const = default;
};

const QString kCannotRead = QStringLiteral("Quillset cannot read its settings file");
const QString kCannotSave = QStringLiteral("Quillset cannot save its settings in");

// A widget's rectangle in the window's client area, wherever it stands in the widget tree.
QRect geometryInClient(const QMainWindow &window, const QWidget &widget)
{
    return QRect(widget.mapTo(window.centralWidget(), QPoint(0, 0)), widget.size());
}

// A menu caption as it reads: the mnemonic's marker is no part of the text.
QString captionOf(const QAction &item)
{
    QString text = item.text();
    return text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
}

}  // namespace

void tst_MainWindow::init()
{
    m_harness = std::make_unique<BrowserHarness>();
    m_harness->start();
}

void tst_MainWindow::cleanup()
{
    m_harness.reset();
}

void tst_MainWindow::freshStart()
{
    BrowserWindow &w = window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Quillset v%1").arg(QLatin1String(kProgramVersion)));
    QVERIFY(QFileInfo(m_harness->sessionDir()).isDir());
    QCOMPARE(m_harness->addressBox()->text(), kMakerWebsite);
    QVERIFY(m_harness->waitForDocument(kMakerWebsite));
    QCOMPARE(w.statusText(), QString());
    QVERIFY(button("bookmarkButton")->isEnabled());
    QVERIFY(w.player().isActive());
    QVERIFY(w.recorder().isArmed());

    const QStringList headings{"Record Name", "Record Type", "Destination Address", "Form Action / Originating Address",
                               "Post Data",   "Header",      "Target Frame"};
    const QList<int> widths{3500, 1200, 3500, 3500, 5000, 1000, 1000};
    for (QTreeView *view : {findNamed<QTreeView>(w, QStringLiteral("permanentList")),
                            findNamed<QTreeView>(w, QStringLiteral("temporaryList"))}) {
        QCOMPARE(view->model()->rowCount(), 0);
        QCOMPARE(view->model()->columnCount(), 7);
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(view->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headings[c]);
            QCOMPARE(view->header()->sectionSize(c), twipsToPixels(widths[c], *view));
        }
    }
    QCOMPARE(w.statusText(), QString());  // "0 Permanent Record" was replaced by the navigation
    QCOMPARE(recordTabs()->tabText(0), QStringLiteral(" Permanent Record"));
    QCOMPARE(recordTabs()->tabText(1), QStringLiteral(" Temporary Record"));
    QCOMPARE(recordTabs()->currentIndex(), 0);
    QVERIFY(!button("moveToPermanentButton")->isEnabled());
    QVERIFY(button("goToButton")->isEnabled());

    QStringList menus;
    QSet<QKeySequence> mnemonics;
    for (QAction *menu : w.menuBar()->actions()) {
        menus << captionOf(*menu);
        mnemonics << QKeySequence::mnemonic(menu->text());
    }
    QCOMPARE(menus, (QStringList{"File", "View", "Playback", "Record", "Popup", "Help"}));
    // Each menu opens with a key of its own.
    QCOMPARE(mnemonics.size(), menus.size());
    QVERIFY(!mnemonics.contains(QKeySequence()));
    QStringList buttons;
    for (const char *name : {"backButton", "goButton", "hideRecordButton", "autoRecordButton", "autoHideButton",
                             "promptButton", "autoClickButton", "bookmarkButton"})
        buttons << button(QLatin1String(name))->text();
    // Go hid the panel at start, Auto Hide being on.
    QCOMPARE(buttons, (QStringList{"Back", "Go", "Show Record", "Auto Record Off", "Auto Hide is On", "Prompt User is On",
                                   "Auto Click is On", "Bookmark"}));
    QVERIFY(!button("backButton")->isEnabled());
}

#ifdef Q_OS_UNIX
// The session files hold passwords: a folder made readable by others (by an earlier version, say)
// is closed at start, and its records are loaded all the same.
void tst_MainWindow::startClosesTheSessionFolderToOthers()
{
    namespace fs = std::filesystem;
    const RecordSession record{RecordType::Form,
                               QStringLiteral("Kept"),
                               QStringLiteral("http://127.0.0.1:9/a"),
                               QStringLiteral("http://127.0.0.1:9/b"),
                               QStringLiteral("user=ann"),
                               QString(),
                               QString()};
    m_harness->writeDataFile(QStringLiteral("session/kept.xml"), buildSessionXml(record).toUtf8());
    const std::string session = m_harness->sessionDir().toStdString();
    fs::permissions(session, fs::perms(0755), fs::perm_options::replace);
    m_harness->restart();
    QCOMPARE(fs::status(session).permissions() & fs::perms::mask, fs::perms(0700));
    QCOMPARE(window().recordPanel().permanentList().count(), 1);
}
#endif

void tst_MainWindow::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");  // "-" is a separator; "[x] " a checked item, "[ ] " an unchecked one

    QTest::newRow("File") << "File" << QStringList{"Proxy", "Default Home Page", "Downloads", "-", "Exit"};
    QTest::newRow("View") << "View"
                          << QStringList{"[ ] Hide Permanent/Temporary Record", "[x] Auto Hide Permanent/Temporary Record",
                                         "-", "[ ] Address Box Follows the Page"};
    QTest::newRow("Playback") << "Playback"
                              << QStringList{"[x] Prompt User before Auto Fill-in Form",
                                             "-",
                                             "[ ] Auto Fill-in Form (with Manual Click)",
                                             "[x] Auto Fill-in Form (with Auto Click)",
                                             "[ ] No auto Fill-in Form",
                                             "-",
                                             "[ ] Keep Passwords in the Desktop Keyring"};
    QTest::newRow("Record") << "Record" << QStringList{"[ ] Auto Record"};
    QTest::newRow("Popup") << "Popup" << QStringList{"[ ] Block pop-up window"};
    QTest::newRow("Help") << "Help" << QStringList{"Go to Website", "About"};
}

// Every menu's items in order, with the check marks they start with: read from a window built
// without start-up, since the Go of start-up hides the panel at once.
void tst_MainWindow::menuItems()
{
    QFETCH(QString, menu);
    m_harness.reset();  // one window, and one web profile, at a time
    ScriptedMessages messages;
    QTemporaryDir data;
    const std::unique_ptr<QWebEngineProfile> profile = createBrowserProfile(data.path());
    BrowserWindow fresh({data.path(), {}}, *profile, messages);
    QMenu *found = nullptr;
    for (QAction *top : fresh.menuBar()->actions())
        if (captionOf(*top) == menu)
            found = top->menu();
    QVERIFY(found);
    QStringList items;
    for (QAction *item : found->actions()) {
        if (item->isSeparator())
            items << QStringLiteral("-");
        else if (item->isCheckable())
            items << (item->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + captionOf(*item);
        else
            items << captionOf(*item);
    }
    QTEST(items, "items");
}

void tst_MainWindow::toggleModes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("modeButton");
    QTest::addColumn<bool>("initiallyChecked");
    QTest::addColumn<QString>("onCaption");
    QTest::addColumn<QString>("offCaption");

    QTest::newRow("auto record") << "autoRecordAction"
                                 << "autoRecordButton" << false << "Auto Record On"
                                 << "Auto Record Off";
    QTest::newRow("auto hide") << "autoHideAction"
                               << "autoHideButton" << true << "Auto Hide is On"
                               << "Auto Hide is Off";
    QTest::newRow("prompt") << "promptAction"
                            << "promptButton" << true << "Prompt User is On"
                            << "Prompt User is Off";
}

void tst_MainWindow::toggleModes()
{
    QFETCH(QString, item);
    QFETCH(QString, modeButton);
    QFETCH(bool, initiallyChecked);
    QFETCH(QString, onCaption);
    QFETCH(QString, offCaption);

    QAction *action = menuItem(item);
    QPushButton *clicked = button(modeButton);
    const auto captionFor = [&](bool on) { return on ? onCaption : offCaption; };

    QCOMPARE(action->isChecked(), initiallyChecked);
    QCOMPARE(clicked->text(), captionFor(initiallyChecked));
    action->trigger();  // the menu item
    QCOMPARE(action->isChecked(), !initiallyChecked);
    QCOMPARE(clicked->text(), captionFor(!initiallyChecked));
    QTest::mouseClick(clicked, Qt::LeftButton);  // the button runs the same command
    QCOMPARE(action->isChecked(), initiallyChecked);
    QCOMPARE(clicked->text(), captionFor(initiallyChecked));
}

void tst_MainWindow::fillModeTransitions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("to");

    // Modes: auto (auto click), manual (manual click), none (no fill). "button" is the Auto Click button.
    const QList<std::array<const char *, 4>> table{
        {"auto", "auto", "manual", "button"}, {"auto", "manual", "manual", ""}, {"auto", "none", "none", ""},
        {"manual", "auto", "auto", "button"}, {"manual", "manual", "auto", ""}, {"manual", "none", "none", ""},
        {"none", "auto", "auto", "button"},   {"none", "manual", "manual", ""}, {"none", "none", "manual", ""}};
    for (const auto &row : table) {
        QTest::addRow("%s, menu %s", row[0], row[1]) << row[0] << row[1] << row[2];
        if (*row[3])
            QTest::addRow("%s, button", row[0]) << row[0] << row[3] << row[2];
    }
}

void tst_MainWindow::fillModeTransitions()
{
    QFETCH(QString, from);
    QFETCH(QString, clicked);
    QFETCH(QString, to);

    const QMap<QString, QAction *> items{{"auto", menuItem("autoClickAction")},
                                         {"manual", menuItem("manualClickAction")},
                                         {"none", menuItem("noFillAction")}};
    if (from == "manual")
        items.value("manual")->trigger();
    else if (from == "none")
        items.value("none")->trigger();
    QVERIFY(items.value(from)->isChecked());

    QPushButton *autoClick = button("autoClickButton");
    if (clicked == "button")
        QTest::mouseClick(autoClick, Qt::LeftButton);
    else
        items.value(clicked)->trigger();

    for (auto it = items.cbegin(); it != items.cend(); ++it)
        QCOMPARE(it.value()->isChecked(), it.key() == to);
    QCOMPARE(autoClick->text(), to == "auto" ? QStringLiteral("Auto Click is On") : QStringLiteral("Auto Click is Off"));
}

void tst_MainWindow::tabSwitchEnablesOneCommand()
{
    RecordPanel &panel = window().recordPanel();
    for (int round = 0; round < 2; ++round) {
        recordTabs()->setCurrentIndex(1);
        QVERIFY(!panel.isPermanentTabCurrent());
        QCOMPARE(&panel.currentList(), &panel.temporaryList());
        QVERIFY(button("moveToPermanentButton")->isEnabled());
        QVERIFY(!button("goToButton")->isEnabled());
        recordTabs()->setCurrentIndex(0);
        QVERIFY(panel.isPermanentTabCurrent());
        QCOMPARE(&panel.currentList(), &panel.permanentList());
        QVERIFY(!button("moveToPermanentButton")->isEnabled());
        QVERIFY(button("goToButton")->isEnabled());
    }
}

void tst_MainWindow::hideAndShowRecordPanel()
{
    BrowserWindow &w = window();
    const QList<QPushButton *> panelButtons{button("editButton"), button("deleteButton"), button("moveToPermanentButton"),
                                            button("goToButton")};
    QAction *hideRecord = menuItem("hideRecordAction");
    QPushButton *hideRecordButton = button("hideRecordButton");
    QTabWidget *tabs = recordTabs();
    QVERIFY(hideRecord->isChecked());
    const int hiddenHeight = w.webView().height();

    QTest::mouseClick(hideRecordButton, Qt::LeftButton);
    QVERIFY(!hideRecord->isChecked());
    QCOMPARE(hideRecordButton->text(), QStringLiteral("Hide Record"));
    QVERIFY(tabs->isVisible());
    for (QPushButton *b : panelButtons)
        QVERIFY(b->isVisible());
    const int shownHeight = w.webView().height();
    QVERIFY(qAbs(hiddenHeight - shownHeight - twipsToPixels(3194, w)) <= 1);
    // Nothing of the panel overlaps the browser, and the panel stays inside the window.
    QVERIFY(geometryInClient(w, *tabs).top() > w.webView().geometry().bottom());
    QVERIFY(w.centralWidget()->rect().contains(geometryInClient(w, *tabs)));
    QVERIFY(w.centralWidget()->rect().contains(geometryInClient(w, *button("goToButton"))));
    QVERIFY(!button("moveToPermanentButton")->isEnabled());  // hiding and showing leave enabled states alone

    hideRecord->trigger();
    QVERIFY(hideRecord->isChecked());
    QCOMPARE(hideRecordButton->text(), QStringLiteral("Show Record"));
    QVERIFY(!tabs->isVisible());
    for (QPushButton *b : panelButtons)
        QVERIFY(!b->isVisible());
    QCOMPARE(w.webView().height(), hiddenHeight);
}

void tst_MainWindow::autoHideStep_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<bool>("autoHide");
    QTest::addColumn<bool>("shownAfterGo");

    for (const char *command : {"Go", "Back", "Go to Website"}) {
        QTest::addRow("%s, shown, auto hide on", command) << command << true << true << false;
        QTest::addRow("%s, shown, auto hide off", command) << command << true << false << true;
        QTest::addRow("%s, hidden, auto hide off stays hidden", command) << command << false << false << false;
        QTest::addRow("%s, hidden, auto hide on stays hidden", command) << command << false << true << false;
    }
}

void tst_MainWindow::autoHideStep()
{
    QFETCH(QString, command);
    QFETCH(bool, panelShown);
    QFETCH(bool, autoHide);
    QFETCH(bool, shownAfterGo);

    if (panelShown)
        menuItem("hideRecordAction")->trigger();
    if (!autoHide)
        menuItem("autoHideAction")->trigger();
    if (command == QLatin1String("Go"))
        QTest::mouseClick(button("goButton"), Qt::LeftButton);
    else if (command == QLatin1String("Back"))
        window().goBack();  // the button is disabled with nothing to go back to; the step runs all the same
    else
        menuItem("websiteAction")->trigger();
    QCOMPARE(!menuItem("hideRecordAction")->isChecked(), shownAfterGo);
    QCOMPARE(recordTabs()->isVisible(), shownAfterGo);
    QCOMPARE(button("hideRecordButton")->text(),
             shownAfterGo ? QStringLiteral("Hide Record") : QStringLiteral("Show Record"));
}

void tst_MainWindow::goToWebsiteLeavesAddressAndRecording_data()
{
    QTest::addColumn<bool>("armed");
    QTest::newRow("recording armed") << true;
    QTest::newRow("recording disarmed") << false;
}

void tst_MainWindow::goToWebsiteLeavesAddressAndRecording()
{
    QFETCH(bool, armed);
    Recorder &recorder = window().recorder();
    QVERIFY(m_harness->waitForDocument(kMakerWebsite));
    const QString typed = QStringLiteral("http://127.0.0.1:9/typed.html");
    QLineEdit *address = m_harness->addressBox();
    address->selectAll();
    QTest::keyClick(address, Qt::Key_Delete);
    QTest::keyClicks(address, typed);
    if (armed)
        recorder.rearm();
    else
        recorder.disarm();
    menuItem("websiteAction")->trigger();
    QVERIFY(m_harness->waitForDocument(kMakerWebsite));
    QCOMPARE(address->text(), typed);
    QCOMPARE(recorder.isArmed(), armed);
}

void tst_MainWindow::resizeFocusesTheAddressBox()
{
    BrowserWindow &w = window();
    QPushButton *go = button("goButton");
    go->setFocus();
    QCOMPARE(w.focusWidget(), go);
    w.resize(w.width() + 30, w.height() + 30);
    QTRY_COMPARE(w.focusWidget(), m_harness->addressBox());
}

void tst_MainWindow::smallWindowKeepsLastGoodLayout()
{
    BrowserWindow &w = window();
    menuItem("hideRecordAction")->trigger();
    QTabWidget *tabs = recordTabs();
    QLineEdit *address = m_harness->addressBox();
    const QRect tab = geometryInClient(w, *tabs);
    const int addressWidth = address->width();
    // Too low for the browser: the address box and the browser's width still follow, the rest stays.
    w.resize(w.width() + 20, twipsToPixels(4000, w));
    QTRY_COMPARE(address->width(), addressWidth + 20);
    QCOMPARE(geometryInClient(w, *tabs).top(), tab.top());
    QCOMPARE(tabs->width(), tab.width());
}

void tst_MainWindow::exitQuestion_data()
{
    QTest::addColumn<int>("temporaryRecords");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("ends");

    const int yes = int(MessageSeam::Answer::Yes);
    const int no = int(MessageSeam::Answer::No);
    QTest::newRow("exit, no records") << 0 << false << yes << false << true;
    QTest::newRow("exit, records, yes") << 2 << false << yes << true << true;
    QTest::newRow("exit, records, no") << 2 << false << no << true << false;
    QTest::newRow("close box, no records") << 0 << true << yes << false << true;
    QTest::newRow("close box, records, yes") << 1 << true << yes << true << true;
    QTest::newRow("close box, records, no") << 1 << true << no << true << false;
}

void tst_MainWindow::exitQuestion()
{
    QFETCH(int, temporaryRecords);
    QFETCH(bool, closeBox);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, ends);

    BrowserWindow &w = window();
    RecordList &temporary = w.recordPanel().temporaryList();
    for (int i = 1; i <= temporaryRecords; ++i)
        temporary.addRecordItemWithKey(
            "K" + QString::number(i),
            {RecordType::Form, "Session" + QString::number(i), "http://127.0.0.1/a", "http://127.0.0.1/b", "x=1", "", ""});
    m_harness->messages.clear();
    m_harness->messages.script({MessageSeam::Answer(answer)});
    if (closeBox)
        w.close();
    else
        menuItem("exitAction")->trigger();

    if (asked) {
        QCOMPARE(m_harness->messages.asked().size(), 1);
        const ScriptedMessages::Asked &q = m_harness->messages.asked().first();
        QCOMPARE(q.text,
                 QStringLiteral("You have temporary record not saved as permanent yet, do you really want to exit?"));
        QCOMPARE(q.title, QStringLiteral("Quillset"));
        QCOMPARE(q.buttons, MessageSeam::Buttons::YesNo);
        QCOMPARE(q.icon, MessageSeam::Icon::None);
    } else {
        QVERIFY(m_harness->messages.asked().isEmpty());
    }
    QCOMPARE(w.isVisible(), !ends);
    QCOMPARE(temporary.count(), temporaryRecords);
}

// The Playback menu's choices, Auto Hide and the address box option are kept in the data folder's
// settings file and come back at the next start; Auto Record starts off whatever it was.
void tst_MainWindow::modesKeptBetweenRuns_data()
{
    QTest::addColumn<QStringList>("chosen");  // menu items triggered in the first run, in order
    QTest::addColumn<QString>("fillMode");
    QTest::addColumn<bool>("prompt");
    QTest::addColumn<bool>("autoHide");
    QTest::addColumn<bool>("addressFollows");

    QTest::newRow("nothing changed") << QStringList{} << "autoClickAction" << true << true << false;
    QTest::newRow("manual click, no prompt")
        << QStringList{"manualClickAction", "promptAction"} << "manualClickAction" << false << true << false;
    QTest::newRow("no fill, auto hide off, address box follows")
        << QStringList{"noFillAction", "autoHideAction", "addressFollowsAction"} << "noFillAction" << true << false << true;
    QTest::newRow("changed and changed back") << QStringList{"noFillAction", "autoClickAction",      "promptAction",
                                                             "promptAction", "addressFollowsAction", "addressFollowsAction"}
                                              << "autoClickAction" << true << true << false;
}

void tst_MainWindow::modesKeptBetweenRuns()
{
    QFETCH(QStringList, chosen);
    QFETCH(QString, fillMode);
    QFETCH(bool, prompt);
    QFETCH(bool, autoHide);
    QFETCH(bool, addressFollows);
    const auto shown = [this] {
        QString checkedFillMode;
        for (const char *item : {"autoClickAction", "manualClickAction", "noFillAction"})
            if (menuItem(QLatin1String(item))->isChecked())
                checkedFillMode += QLatin1String(item);
        QStringList captions;
        for (const char *name : {"promptButton", "autoClickButton", "autoHideButton", "autoRecordButton"})
            captions << button(QLatin1String(name))->text();
        return ShownModes{checkedFillMode,
                          menuItem("promptAction")->isChecked(),
                          menuItem("autoHideAction")->isChecked(),
                          menuItem("addressFollowsAction")->isChecked(),
                          menuItem("autoRecordAction")->isChecked(),
                          captions};
    };

    for (const QString &item : chosen)
        menuItem(item)->trigger();
    menuItem("autoRecordAction")->trigger();
    const ShownModes before = shown();
    QVERIFY(before.autoRecord);

    BrowserWindow &again = m_harness->restart();
    ShownModes expected = before;
    expected.autoRecord = false;
    expected.captions.last() = QStringLiteral("Auto Record Off");
    QCOMPARE(shown(), expected);
    QCOMPARE(shown().fillMode, fillMode);
    QCOMPARE(shown().prompt, prompt);
    QCOMPARE(shown().autoHide, autoHide);
    QCOMPARE(shown().addressFollows, addressFollows);
    const QMap<QString, Player::FillMode> modes{{"autoClickAction", Player::FillMode::AutoClick},
                                                {"manualClickAction", Player::FillMode::ManualClick},
                                                {"noFillAction", Player::FillMode::NoFill}};
    QCOMPARE(again.player().fillMode(), modes.value(fillMode));
    QCOMPARE(again.player().promptsBeforeFill(), prompt);
    QVERIFY(!again.recorder().isAutoRecording());
    // The Go of start-up hid the panel only where Auto Hide was kept on.
    QCOMPARE(recordTabs()->isVisible(), !autoHide);
    QCOMPARE(m_harness->messages.texts().filter(QStringLiteral("settings")), QStringList());

    // Beside the records, never among them; nothing at all where nothing was chosen.
    const QString file = QDir(m_harness->dataDir()).filePath(QStringLiteral("quillset.ini"));
    QCOMPARE(QFileInfo::exists(file), !chosen.isEmpty());
    QCOMPARE(QDir(m_harness->sessionDir()).entryList(QDir::Files), QStringList());
}

// A settings file that cannot be read is left as it is and the modes start as at a first start; one
// that cannot be written keeps the modes for the run. Either is said once, and nothing fails.
void tst_MainWindow::unusableSettingsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("a folder in its place") << "folder" << kCannotRead;
    QTest::newRow("a group never closed") << "broken" << kCannotRead;
    QTest::newRow("a place nothing can be written to") << "unwritable" << kCannotSave;
}

void tst_MainWindow::unusableSettingsFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    m_harness->stop();
    const QString file = QDir(m_harness->dataDir()).filePath(QStringLiteral("quillset.ini"));
    const QByteArray broken =
        "[Keyring]\nKeepPasswords=true\n[Downloads]\nFolder=/home/ann/Downloads\n[Modes\nFillMode=NoFill\nAutoHide=false\n";
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(file));
    else if (kind == QLatin1String("broken"))
        m_harness->writeDataFile(QStringLiteral("quillset.ini"), broken);
    else  // even for root: no folder can be made under /proc
        QVERIFY(QFile::link(QStringLiteral("/proc/self/quillset-none/quillset.ini"), file));

    BrowserWindow &w = m_harness->restart();
    QVERIFY(menuItem("autoClickAction")->isChecked());
    QVERIFY(menuItem("autoHideAction")->isChecked());
    QVERIFY(!menuItem("keyringAction")->isChecked());
    QCOMPARE(w.player().fillMode(), Player::FillMode::AutoClick);
    menuItem("noFillAction")->trigger();
    menuItem("autoHideAction")->trigger();
    QCOMPARE(w.player().fillMode(), Player::FillMode::NoFill);
    QCOMPARE(button("autoHideButton")->text(), QStringLiteral("Auto Hide is Off"));

    const QStringList told = m_harness->messages.texts().filter(QStringLiteral("settings"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].startsWith(message) && told[0].contains(QDir::toNativeSeparators(file)), qPrintable(told[0]));
    QCOMPARE(m_harness->messages.asked().constLast().icon, MessageSeam::Icon::Exclamation);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QFileInfo(file).isDir());
    } else if (kind == QLatin1String("broken")) {
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), broken);
    }
}

void tst_MainWindow::aboutBox()
{
    QString title, text;
    bool hadOk = false;
    bool isAbout = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        isAbout = qobject_cast<AboutDialog *>(&dialog) != nullptr;
        title = dialog.windowTitle();
        text = findNamed<QLabel>(dialog, QStringLiteral("versionLabel"))->text();
        auto *ok = findNamed<QPushButton>(dialog, QStringLiteral("okButton"));
        hadOk =
            ok->text() == QLatin1String("OK") && !findNamed<QLabel>(dialog, QStringLiteral("picture"))->pixmap().isNull();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    menuItem("aboutAction")->trigger();
    QVERIFY(isAbout);
    QCOMPARE(title, QStringLiteral("About Quillset"));
    QCOMPARE(text, QStringLiteral("              version %1").arg(QLatin1String(kProgramVersion)));
    QVERIFY(hadOk);
}

// The caption is whole and keeps a gap before the address box; nothing stands over anything else.
void tst_MainWindow::homePageDialogFits()
{
    HomePageDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Default Home Page Setup"));
    auto *address = findNamed<QLineEdit>(dialog, QStringLiteral("homePageEdit"));
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 1);
    QLabel *caption = labels.first();
    QCOMPARE(caption->buddy(), address);
    QCOMPARE(caption->text(), QStringLiteral("Default home page:"));
    const int captionEnd = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
    QVERIFY2(captionEnd + 4 <= address->x(), qPrintable(QString::number(captionEnd)));
    const QList<QWidget *> controls{caption, address, findNamed<QPushButton>(dialog, QStringLiteral("okButton")),
                                    findNamed<QPushButton>(dialog, QStringLiteral("cancelButton"))};
    for (int i = 0; i < controls.size(); ++i) {
        QVERIFY(dialog.rect().contains(controls[i]->geometry()));
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY(!controls[i]->geometry().intersects(controls[j]->geometry()));
    }
}

QUILLSET_E2E_MAIN(tst_MainWindow)
#include "tst_main_window.moc"
