#include "BrowserHarness.h"
#include "dialogs/Twips.h"
#include "settings/Website.h"
#include "settings/frmHome.h"
#include "shell/frmAbout.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

#include <memory>

class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshStart();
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
    void aboutBox();
    void homePageDialogFits();

private:
    frmBrowser &window() { return m_harness->browser(); }
    std::unique_ptr<BrowserHarness> m_harness;
};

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
    frmBrowser &w = window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Quillset v1.1"));
    QVERIFY(QFileInfo(m_harness->sessionDir()).isDir());
    QCOMPARE(w.txtUrl->text(), kMakerWebsite);
    QVERIFY(m_harness->waitForDocument(kMakerWebsite));
    QCOMPARE(w.statusText(), QString());
    QVERIFY(w.cmdBookmark->isEnabled());
    QCOMPARE(w.gstrCurMode, QStringLiteral("Playback"));
    QVERIFY(w.bRecordFlag);

    const QStringList headings{"Record Name", "Record Type", "Destination Address", "Form Action / Originating Address",
                               "Post Data", "Header", "Target Frame"};
    const QList<int> widths{3500, 1200, 3500, 3500, 5000, 1000, 1000};
    for (QTreeView *view : {w.lvwPermanentView, w.ListView1View}) {
        QCOMPARE(view->model()->rowCount(), 0);
        QCOMPARE(view->model()->columnCount(), 7);
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(view->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headings[c]);
            QCOMPARE(view->header()->sectionSize(c), twipsToPixels(widths[c], *view));
        }
    }
    QCOMPARE(w.statusText(), QString());  // "0 Permanent Record" was replaced by the navigation
    QCOMPARE(w.SSTab1->tabText(0), QStringLiteral(" Permanent Record"));
    QCOMPARE(w.SSTab1->tabText(1), QStringLiteral(" Temporary Record"));
    QCOMPARE(w.SSTab1->currentIndex(), 0);
    QVERIFY(!w.cmdSave->isEnabled());
    QVERIFY(w.cmdFill->isEnabled());

    QStringList menus;
    for (QAction *menu : w.menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{"File", "View", "Playback", "Record", "Popup", "Help"}));
    QStringList buttons;
    for (QPushButton *b : {w.cmdBack, w.cmdPlayback, w.cmdHideRecord, w.cmdRecord, w.cmdAutoHide, w.cmdPrompt,
                           w.cmdAutoClick, w.cmdBookmark})
        buttons << b->text();
    // Go hid the panel at start, Auto Hide being on.
    QCOMPARE(buttons, (QStringList{"Back", "Go", "Show Record", "Auto Record Off", "Auto Hide is On",
                                   "Prompt User is On", "Auto Click is On", "Bookmark"}));
    QVERIFY(!w.cmdBack->isEnabled());
}

void tst_MainWindow::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");  // "-" is a separator; "[x] " a checked item, "[ ] " an unchecked one

    QTest::newRow("File") << "File" << QStringList{"Proxy", "Default Home Page", "-", "Exit"};
    QTest::newRow("View") << "View"
                          << QStringList{"[ ] Hide Permanent/Temporary Record", "[x] Auto Hide Permanent/Temporary Record"};
    QTest::newRow("Playback") << "Playback"
                              << QStringList{"[x] Prompt User before Auto Fill-in Form", "-",
                                             "[ ] Auto Fill-in Form (with Manual Click)",
                                             "[x] Auto Fill-in Form (with Auto Click)", "[ ] No auto Fill-in Form"};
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
    frmBrowser fresh({data.path(), {}}, messages);
    QMenu *found = nullptr;
    for (QAction *top : fresh.menuBar()->actions())
        if (top->text() == menu)
            found = top->menu();
    QVERIFY(found);
    QStringList items;
    for (QAction *item : found->actions()) {
        if (item->isSeparator())
            items << QStringLiteral("-");
        else if (item->isCheckable())
            items << (item->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + item->text();
        else
            items << item->text();
    }
    QTEST(items, "items");
}

void tst_MainWindow::toggleModes_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("initiallyChecked");
    QTest::addColumn<QString>("onCaption");
    QTest::addColumn<QString>("offCaption");

    QTest::newRow("auto record") << "mnuAutoRecord" << false << "Auto Record On" << "Auto Record Off";
    QTest::newRow("auto hide") << "mnuAutoHide" << true << "Auto Hide is On" << "Auto Hide is Off";
    QTest::newRow("prompt") << "mnuPromptFill" << true << "Prompt User is On" << "Prompt User is Off";
}

void tst_MainWindow::toggleModes()
{
    QFETCH(QString, item);
    QFETCH(bool, initiallyChecked);
    QFETCH(QString, onCaption);
    QFETCH(QString, offCaption);

    frmBrowser &w = window();
    const QMap<QString, std::pair<QAction *, QPushButton *>> modes{
        {"mnuAutoRecord", {w.mnuAutoRecord, w.cmdRecord}},
        {"mnuAutoHide", {w.mnuAutoHide, w.cmdAutoHide}},
        {"mnuPromptFill", {w.mnuPromptFill, w.cmdPrompt}}};
    auto [action, button] = modes.value(item);
    const auto captionFor = [&](bool on) { return on ? onCaption : offCaption; };

    QCOMPARE(action->isChecked(), initiallyChecked);
    QCOMPARE(button->text(), captionFor(initiallyChecked));
    action->trigger();  // the menu item
    QCOMPARE(action->isChecked(), !initiallyChecked);
    QCOMPARE(button->text(), captionFor(!initiallyChecked));
    button->click();  // the button calls the same handler
    QCOMPARE(action->isChecked(), initiallyChecked);
    QCOMPARE(button->text(), captionFor(initiallyChecked));
}

void tst_MainWindow::fillModeTransitions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("to");

    // Modes: auto (auto click), manual (manual click), none (no fill). "button" is cmdAutoClick.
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

    frmBrowser &w = window();
    const QMap<QString, QAction *> items{{"auto", w.mnuAutoClick}, {"manual", w.mnuManualClick}, {"none", w.mnuNoFill}};
    if (from == "manual")
        w.mnuManualClick->trigger();
    else if (from == "none")
        w.mnuNoFill->trigger();
    QVERIFY(items.value(from)->isChecked());

    if (clicked == "button")
        w.cmdAutoClick->click();
    else
        items.value(clicked)->trigger();

    for (auto it = items.cbegin(); it != items.cend(); ++it)
        QCOMPARE(it.value()->isChecked(), it.key() == to);
    QCOMPARE(w.cmdAutoClick->text(), to == "auto" ? QStringLiteral("Auto Click is On") : QStringLiteral("Auto Click is Off"));
}

void tst_MainWindow::tabSwitchEnablesOneCommand()
{
    frmBrowser &w = window();
    for (int round = 0; round < 2; ++round) {
        w.SSTab1->setCurrentIndex(1);
        QCOMPARE(w.glngCurTab, 1);
        QCOMPARE(&w.GetCurrentRecordList(), &w.ListView1);
        QVERIFY(w.cmdSave->isEnabled());
        QVERIFY(!w.cmdFill->isEnabled());
        w.SSTab1->setCurrentIndex(0);
        QCOMPARE(w.glngCurTab, 0);
        QCOMPARE(&w.GetCurrentRecordList(), &w.lvwPermanent);
        QVERIFY(!w.cmdSave->isEnabled());
        QVERIFY(w.cmdFill->isEnabled());
    }
}

void tst_MainWindow::hideAndShowRecordPanel()
{
    frmBrowser &w = window();
    const QList<QPushButton *> panelButtons{w.cmdEdit, w.cmdDelete, w.cmdSave, w.cmdFill};
    QVERIFY(w.mnuHideRecord->isChecked());
    const int hiddenHeight = w.wbMyBrowser->height();

    w.cmdHideRecord->click();
    QVERIFY(!w.mnuHideRecord->isChecked());
    QCOMPARE(w.cmdHideRecord->text(), QStringLiteral("Hide Record"));
    QVERIFY(w.SSTab1->isVisible());
    for (QPushButton *b : panelButtons)
        QVERIFY(b->isVisible());
    const int shownHeight = w.wbMyBrowser->height();
    QVERIFY(qAbs(hiddenHeight - shownHeight - twipsToPixels(3194, w)) <= 1);
    // Nothing of the panel overlaps the browser, and the panel stays inside the window.
    QVERIFY(w.SSTab1->geometry().top() > w.wbMyBrowser->geometry().bottom());
    QVERIFY(w.centralWidget()->rect().contains(w.SSTab1->geometry()));
    QVERIFY(w.centralWidget()->rect().contains(w.cmdFill->geometry()));
    QVERIFY(!w.cmdSave->isEnabled());  // hiding and showing leave enabled states alone

    w.mnuHideRecord->trigger();
    QVERIFY(w.mnuHideRecord->isChecked());
    QCOMPARE(w.cmdHideRecord->text(), QStringLiteral("Show Record"));
    QVERIFY(!w.SSTab1->isVisible());
    for (QPushButton *b : panelButtons)
        QVERIFY(!b->isVisible());
    QCOMPARE(w.wbMyBrowser->height(), hiddenHeight);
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

    frmBrowser &w = window();
    if (panelShown)
        w.mnuHideRecord_Click();
    if (!autoHide)
        w.mnuAutoHide_Click();
    if (command == QLatin1String("Go"))
        w.cmdPlayback->click();
    else if (command == QLatin1String("Back"))
        w.cmdBack_Click();  // the button is disabled with nothing to go back to; the step runs all the same
    else
        w.mnuWebsite->trigger();
    QCOMPARE(!w.mnuHideRecord->isChecked(), shownAfterGo);
    QCOMPARE(w.SSTab1->isVisible(), shownAfterGo);
    QCOMPARE(w.cmdHideRecord->text(), shownAfterGo ? QStringLiteral("Hide Record") : QStringLiteral("Show Record"));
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
    frmBrowser &w = window();
    QVERIFY(m_harness->waitForDocument(kMakerWebsite));
    const QString typed = QStringLiteral("http://127.0.0.1:9/typed.html");
    w.txtUrl->setText(typed);
    w.bRecordFlag = armed;
    w.mnuWebsite->trigger();
    QVERIFY(m_harness->waitForDocument(kMakerWebsite));
    QCOMPARE(w.txtUrl->text(), typed);
    QCOMPARE(w.bRecordFlag, armed);
}

void tst_MainWindow::resizeFocusesTheAddressBox()
{
    frmBrowser &w = window();
    w.cmdPlayback->setFocus();
    QCOMPARE(w.focusWidget(), w.cmdPlayback);
    w.resize(w.width() + 30, w.height() + 30);
    QTRY_COMPARE(w.focusWidget(), w.txtUrl);
}

void tst_MainWindow::smallWindowKeepsLastGoodLayout()
{
    frmBrowser &w = window();
    w.mnuHideRecord_Click();
    const QRect tab = w.SSTab1->geometry();
    const int urlWidth = w.txtUrl->width();
    // Too low for the browser: the address box and the browser's width still follow, the rest stays.
    w.resize(w.width() + 20, twipsToPixels(4000, w));
    QTRY_COMPARE(w.txtUrl->width(), urlWidth + 20);
    QCOMPARE(w.SSTab1->geometry().top(), tab.top());
    QCOMPARE(w.SSTab1->width(), tab.width());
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

    frmBrowser &w = window();
    for (int i = 1; i <= temporaryRecords; ++i)
        w.ListView1.AddRecordItemWithKey("K" + QString::number(i), {"Form", "Session" + QString::number(i),
                                                                   "http://127.0.0.1/a", "http://127.0.0.1/b", "x=1", "", ""});
    m_harness->messages.clear();
    m_harness->messages.script({MessageSeam::Answer(answer)});
    if (closeBox)
        w.close();
    else
        w.mnuExit->trigger();

    if (asked) {
        QCOMPARE(m_harness->messages.asked().size(), 1);
        const ScriptedMessages::Asked &q = m_harness->messages.asked().first();
        QCOMPARE(q.text, QStringLiteral("You have temporary record not saved as permanent yet, do you really want to exit?"));
        QCOMPARE(q.title, QStringLiteral("Quillset"));
        QCOMPARE(q.buttons, MessageSeam::Buttons::YesNo);
        QCOMPARE(q.icon, MessageSeam::Icon::None);
    } else {
        QVERIFY(m_harness->messages.asked().isEmpty());
    }
    QCOMPARE(w.isVisible(), !ends);
    QCOMPARE(w.ListView1.count(), temporaryRecords);
}

void tst_MainWindow::aboutBox()
{
    QString title, text;
    bool hadOk = false;
    BrowserHarness::onNextModal([&](QDialog &dialog) {
        auto &about = static_cast<frmAbout &>(dialog);
        title = about.windowTitle();
        text = about.lblVersion->text();
        hadOk = about.cmdOK->text() == QLatin1String("OK") && !about.picture->pixmap().isNull();
        about.cmdOK->click();
    });
    window().mnuAbout->trigger();
    QCOMPARE(title, QStringLiteral("About Quillset"));
    QCOMPARE(text, QStringLiteral("              version 1.1"));
    QVERIFY(hadOk);
}

// The caption is whole and keeps a gap before the address box; nothing stands over anything else.
void tst_MainWindow::homePageDialogFits()
{
    frmHome dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Default Home Page Setup"));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("Default home page:"));
    const int captionEnd = dialog.Label1->x() + dialog.Label1->fontMetrics().horizontalAdvance(dialog.Label1->text());
    QVERIFY2(captionEnd + 4 <= dialog.txtHome->x(), qPrintable(QString::number(captionEnd)));
    const QList<QWidget *> controls{dialog.Label1, dialog.txtHome, dialog.cmdOK, dialog.cmdCancel};
    for (int i = 0; i < controls.size(); ++i) {
        QVERIFY(dialog.rect().contains(controls[i]->geometry()));
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY(!controls[i]->geometry().intersects(controls[j]->geometry()));
    }
}

QUILLSET_E2E_MAIN(tst_MainWindow)
#include "tst_main_window.moc"
