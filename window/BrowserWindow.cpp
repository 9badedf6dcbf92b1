// SPDX-License-Identifier: MIT
#include "window/BrowserWindow.h"

#include "browser/AuthenticationDialog.h"
#include "browser/BrowserKeys.h"
#include "browser/CertificateGuard.h"
#include "browser/CertificateRefusal.h"
#include "browser/CrashPage.h"
#include "browser/DownloadManager.h"
#include "browser/FindBar.h"
#include "browser/FullScreenMode.h"
#include "browser/PageContextMenu.h"
#include "browser/PermissionQuestion.h"
#include "browser/PopupBlocker.h"
#include "browser/WebView.h"
#include "dialogs/DialogPlacement.h"
#include "dialogs/MessageSeam.h"
#include "dialogs/Twips.h"
#include "keyring/KeychainSecretStore.h"
#include "session/RecordEditor.h"
#include "session/RecordStore.h"
#include "session/Recorder.h"
#include "settings/HomePageDialog.h"
#include "settings/ProxyDialog.h"
#include "settings/Website.h"
#include "storage/KeyringSetting.h"
#include "window/AboutDialog.h"
#include "window/Layout.h"
#include "window/ProgramVersion.h"
#include "window/RecordPanel.h"
#include "window/StatusAnimation.h"
#include "window/StatusPanel.h"
#include "window/WrapButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QWebEngineProfile>

namespace {

// Mode items show their mode in their check mark, which the command sets: the toggle that Qt
// makes on a click is undone before the command runs.
template <typename Command>
void connectMenuItem(QAction *item, BrowserWindow *window, Command command)
{
    QObject::connect(item, &QAction::triggered, window, [item, window, command] {
        if (item->isCheckable())
            item->setChecked(!item->isChecked());
        (window->*command)();
    });
}

QAction *addItem(QMenu *menu, const QString &objectName, const QString &caption)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(objectName);
    return item;
}

QAction *addModeItem(QMenu *menu, const QString &objectName, const QString &caption, bool checked)
{
    QAction *item = addItem(menu, objectName, caption);
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

// Narrows the font until the caption fits the label's fixed width.
void fitTextInto(QLabel &label)
{
    QFont font = label.font();
    while (QFontMetrics(font).horizontalAdvance(label.text()) > label.width() && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label.setFont(font);
}

// A mode's check mark and its button's caption show whether it is on.
void showMode(QAction *item, QPushButton *button, bool on, const QString &onCaption, const QString &offCaption)
{
    item->setChecked(on);
    button->setText(on ? onCaption : offCaption);
}

// How long a navigation runs before the window shows it. Under a compositing display, a repaint
// as the navigation starts composes the whole window on the thread that sends its request, which
// holds back a page that would have loaded in less time than that.
constexpr int kNavigationStatusDelayMs = 100;
constexpr int kStatusAnimationTickMs = 1000;

// The mode buttons' captions: what the button starts with, and what it says as its mode changes.
const char *const kShowRecord = QT_TRANSLATE_NOOP("BrowserWindow", "Show Record");
const char *const kHideRecord = QT_TRANSLATE_NOOP("BrowserWindow", "Hide Record");
const char *const kAutoRecordOn = QT_TRANSLATE_NOOP("BrowserWindow", "Auto Record On");
const char *const kAutoRecordOff = QT_TRANSLATE_NOOP("BrowserWindow", "Auto Record Off");
const char *const kAutoHideOn = QT_TRANSLATE_NOOP("BrowserWindow", "Auto Hide is On");
const char *const kAutoHideOff = QT_TRANSLATE_NOOP("BrowserWindow", "Auto Hide is Off");
const char *const kPromptOn = QT_TRANSLATE_NOOP("BrowserWindow", "Prompt User is On");
const char *const kPromptOff = QT_TRANSLATE_NOOP("BrowserWindow", "Prompt User is Off");
const char *const kAutoClickOn = QT_TRANSLATE_NOOP("BrowserWindow", "Auto Click is On");
const char *const kAutoClickOff = QT_TRANSLATE_NOOP("BrowserWindow", "Auto Click is Off");

}  // namespace

BrowserWindow::BrowserWindow(const BrowserOptions &options, QWebEngineProfile &profile, MessageSeam &messages,
                             QWidget *parent)
    : QMainWindow(parent), m_options(options), m_messages(messages), m_profile(&profile), m_programSettings(options.dataDir)
{
    setWindowTitle(tr("Quillset v%1").arg(QLatin1String(kProgramVersion)));

    SecretStore *secrets = m_options.secretStore ? m_options.secretStore : new KeychainSecretStore(this);
    m_recordStore = new RecordStore(m_messages, *secrets, this);
    m_recordStore->setUsesKeyring(keepsPasswordsInKeyring(m_programSettings));
    buildControls();
    m_recorder = new Recorder(m_recordStore->temporaryList(), m_messages, this);
    m_player = new Player(m_recordStore->permanentList(), *m_webView, m_messages, this);
    m_player->setSecretFetch([this](const RecordSession &record, QObject *context, RecordSecrets::Done done) {
        m_recordStore->fetchSecrets(record, context, std::move(done));
    });
    m_recordEditor = new RecordEditor(*m_recordStore, this);
    m_popupBlocker = new PopupBlocker(m_profile, m_messages, this);
    m_proxyDialog = new ProxyDialog(m_messages, m_options.dataDir, this);
    m_homePageDialog = new HomePageDialog(this);
    buildMenus();
    connectCollaborators();
    buildBrowserServices();
    connectKeys();

    resize(twipsToPixels(13170, *this), twipsToPixels(10680, *this));
}

void BrowserWindow::buildControls()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);
    const auto px = [this](int twips) { return twipsToPixels(twips, *this); };
    const auto place = [this](QWidget *widget, const layout::Box &box) {
        widget->setGeometry(twipsRect(box.left, box.top, box.width, box.height, *this));
    };

    auto *modeButtons = new QWidget(client);
    place(modeButtons, layout::kModeButtonRow);
    auto *buttonRow = new QHBoxLayout(modeButtons);
    buttonRow->setContentsMargins(0, px(150), 0, px(45));
    buttonRow->setSpacing(px(45));
    const auto addModeButton = [&](const QString &objectName, const QString &caption) {
        auto *button = new WrapButton(caption, modeButtons);
        button->setObjectName(objectName);
        buttonRow->addWidget(button);
        return button;
    };
    m_backButton = addModeButton(QStringLiteral("backButton"), tr("Back"));
    m_goButton = addModeButton(QStringLiteral("goButton"), tr("Go"));
    m_hideRecordButton = addModeButton(QStringLiteral("hideRecordButton"), tr(kHideRecord));
    m_autoRecordButton = addModeButton(QStringLiteral("autoRecordButton"), tr(kAutoRecordOff));
    m_autoHideButton = addModeButton(QStringLiteral("autoHideButton"), tr(kAutoHideOn));
    m_promptButton = addModeButton(QStringLiteral("promptButton"), tr(kPromptOn));
    m_autoClickButton = addModeButton(QStringLiteral("autoClickButton"), tr(kAutoClickOn));
    m_bookmarkButton = addModeButton(QStringLiteral("bookmarkButton"), tr("Bookmark"));
    m_bookmarkButton->setEnabled(false);

    auto *addressLabel = new QLabel(tr("Address:"), client);
    place(addressLabel, layout::kAddressLabel);
    fitTextInto(*addressLabel);
    m_addressBox = new QLineEdit(client);
    m_addressBox->setObjectName(QStringLiteral("addressBox"));
    m_addressBox->setAccessibleName(tr("Address"));
    addressLabel->setBuddy(m_addressBox);
    place(m_addressBox, layout::kAddressBox);

    m_webView = new WebView(m_profile, client);
    m_webView->setObjectName(QStringLiteral("webView"));
    place(m_webView, layout::kBrowser);
    // The view reports later changes; it starts with nothing to go back to.
    m_backButton->setEnabled(m_webView->pageAction(QWebEnginePage::Back)->isEnabled());

    m_recordPanel = new RecordPanel(m_recordStore->permanentList(), m_recordStore->temporaryList(), client);
    m_recordPanel->setObjectName(QStringLiteral("recordPanel"));

    m_statusPanel = new StatusPanel(this);
    m_statusPanel->setObjectName(QStringLiteral("statusPanel"));
    m_statusPanel->setAccessibleName(tr("Status"));
    m_popupStatusPanel = new StatusPanel(this);
    m_popupStatusPanel->setObjectName(QStringLiteral("popupStatusPanel"));
    m_popupStatusPanel->setAccessibleName(tr("Pop-ups"));
    statusBar()->addWidget(m_statusPanel, 1);
    statusBar()->addPermanentWidget(m_popupStatusPanel);
    fitPopupStatusPanel();
}

void BrowserWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    QAction *proxy = addItem(file, QStringLiteral("proxyAction"), tr("&Proxy"));
    QAction *homePage = addItem(file, QStringLiteral("homePageAction"), tr("Default &Home Page"));
    QAction *downloads = addItem(file, QStringLiteral("downloadsAction"), tr("&Downloads"));
    file->addSeparator();
    QAction *exitItem = addItem(file, QStringLiteral("exitAction"), tr("E&xit"));
    exitItem->setShortcuts(BrowserKeys::standardKeys(QKeySequence::Quit, {Qt::CTRL | Qt::Key_Q}));

    QMenu *view = menuBar()->addMenu(tr("&View"));
    m_hideRecordAction =
        addModeItem(view, QStringLiteral("hideRecordAction"), tr("&Hide Permanent/Temporary Record"), false);
    m_autoHideAction =
        addModeItem(view, QStringLiteral("autoHideAction"), tr("&Auto Hide Permanent/Temporary Record"), true);
    view->addSeparator();
    m_addressFollowsAction =
        addModeItem(view, QStringLiteral("addressFollowsAction"), tr("Address &Box Follows the Page"), false);

    QMenu *playback = menuBar()->addMenu(tr("&Playback"));
    m_promptAction = addModeItem(playback, QStringLiteral("promptAction"), tr("&Prompt User before Auto Fill-in Form"),
                                 m_player->promptsBeforeFill());
    playback->addSeparator();
    const Player::FillMode mode = m_player->fillMode();
    m_manualClickAction = addModeItem(playback, QStringLiteral("manualClickAction"),
                                      tr("Auto Fill-in Form (with &Manual Click)"), mode == Player::FillMode::ManualClick);
    m_autoClickAction = addModeItem(playback, QStringLiteral("autoClickAction"), tr("Auto Fill-in Form (with Auto &Click)"),
                                    mode == Player::FillMode::AutoClick);
    m_noFillAction =
        addModeItem(playback, QStringLiteral("noFillAction"), tr("&No auto Fill-in Form"), mode == Player::FillMode::NoFill);
    playback->addSeparator();
    m_keyringAction = addModeItem(playback, QStringLiteral("keyringAction"), tr("&Keep Passwords in the Desktop Keyring"),
                                  m_recordStore->usesKeyring());

    QMenu *record = menuBar()->addMenu(tr("&Record"));
    m_autoRecordAction =
        addModeItem(record, QStringLiteral("autoRecordAction"), tr("&Auto Record"), m_recorder->isAutoRecording());

    QMenu *popup = menuBar()->addMenu(tr("P&opup"));
    m_blockAction =
        addModeItem(popup, QStringLiteral("blockAction"), tr("&Block pop-up window"), m_popupBlocker->isBlocking());

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    QAction *website = addItem(help, QStringLiteral("websiteAction"), tr("Go to &Website"));
    QAction *about = addItem(help, QStringLiteral("aboutAction"), tr("&About"));

    connectMenuItem(proxy, this, &BrowserWindow::editProxy);
    connectMenuItem(homePage, this, &BrowserWindow::editHomePage);
    connectMenuItem(downloads, this, &BrowserWindow::showDownloads);
    connectMenuItem(exitItem, this, &BrowserWindow::exit);
    connectMenuItem(m_hideRecordAction, this, &BrowserWindow::toggleRecordPanel);
    connectMenuItem(m_autoHideAction, this, &BrowserWindow::toggleAutoHide);
    connectMenuItem(m_promptAction, this, &BrowserWindow::togglePromptBeforeFill);
    connectMenuItem(m_addressFollowsAction, this, &BrowserWindow::toggleAddressBoxFollowsPage);
    connectMenuItem(m_manualClickAction, this, &BrowserWindow::chooseManualClick);
    connectMenuItem(m_autoClickAction, this, &BrowserWindow::chooseAutoClick);
    connectMenuItem(m_noFillAction, this, &BrowserWindow::chooseNoFill);
    connectMenuItem(m_autoRecordAction, this, &BrowserWindow::toggleAutoRecord);
    connectMenuItem(m_blockAction, this, &BrowserWindow::toggleBlocking);
    connectMenuItem(m_keyringAction, this, &BrowserWindow::toggleKeyring);
    connectMenuItem(website, this, &BrowserWindow::goToWebsite);
    connectMenuItem(about, this, &BrowserWindow::showAbout);
}

void BrowserWindow::connectCollaborators()
{
    // Each mode button does what its menu item does.
    connect(m_backButton, &QPushButton::clicked, this, &BrowserWindow::goBack);
    connect(m_goButton, &QPushButton::clicked, this, &BrowserWindow::go);
    connect(m_hideRecordButton, &QPushButton::clicked, this, &BrowserWindow::toggleRecordPanel);
    connect(m_autoRecordButton, &QPushButton::clicked, this, &BrowserWindow::toggleAutoRecord);
    connect(m_autoHideButton, &QPushButton::clicked, this, &BrowserWindow::toggleAutoHide);
    connect(m_promptButton, &QPushButton::clicked, this, &BrowserWindow::togglePromptBeforeFill);
    connect(m_autoClickButton, &QPushButton::clicked, this, &BrowserWindow::chooseAutoClick);
    connect(m_bookmarkButton, &QPushButton::clicked, this, &BrowserWindow::bookmarkPage);

    connect(m_recordPanel, &RecordPanel::editClicked, this, [this] {
        if (const std::optional<QString> key = selectedRecordKey())
            m_recordEditor->edit(m_recordPanel->currentList(), *key);
    });
    connect(m_recordPanel, &RecordPanel::deleteClicked, this, [this] {
        if (const std::optional<QString> key = selectedRecordKey())
            m_recordStore->deleteRecord(m_recordPanel->currentList(), *key);
    });
    // The temporary tab's button.
    connect(m_recordPanel, &RecordPanel::moveToPermanentClicked, this, [this] {
        if (const std::optional<QString> key = selectedRecordKey())
            m_recordStore->moveToPermanent(*key);
    });
    connect(m_recordPanel, &RecordPanel::goToClicked, this, &BrowserWindow::goToSelectedRecord);

    connect(m_webView, &WebView::navigationStarting, this, &BrowserWindow::onNavigationStarting);
    connect(m_webView, &WebView::documentCompleted, this, &BrowserWindow::onDocumentComplete);
    connect(m_webView, &WebView::loadStopped, this, &BrowserWindow::onLoadStopped);
    connect(m_webView, &WebView::submissionRead, m_recorder, &Recorder::onSubmissionRead);
    connect(m_webView, &WebView::documentListed, m_recorder, &Recorder::addListedDocument);
    connect(m_webView, &WebView::formsAppeared, m_recorder, &Recorder::addForms);
    connect(m_webView, &WebView::documentChanged, m_player, &Player::onDocumentChanged);
    connect(m_recorder, &Recorder::recordingChanged, &m_webView->agent(), &PageAgentLink::setRecording);
    connect(m_webView, &WebView::newWindowRequested, m_popupBlocker,
            [this](QWebEngineNewWindowRequest &request) { m_popupBlocker->handleRequest(request, *m_webView->page()); });
    connect(new PageContextMenu(*m_webView), &PageContextMenu::openInWindowRequested, m_popupBlocker,
            [this](const QUrl &url) { m_popupBlocker->openWindow(url, *m_webView->page()); });
    connect(m_popupBlocker, &PopupBlocker::sendRefused, m_player, &Player::onSendRefused);
    connect(m_webView, &WebView::backAvailableChanged, m_backButton, &QPushButton::setEnabled);
    connect(m_webView, &QWebEngineView::urlChanged, this, &BrowserWindow::showPageAddress);
    // Enter in the address box starts nothing, unless the box follows the page: then it is Go.
    connect(m_addressBox, &QLineEdit::returnPressed, this, [this] {
        if (m_addressFollowsAction->isChecked())
            go();
    });

    connect(m_recorder, &Recorder::editRequested, this, &BrowserWindow::editRecord);
    connect(m_player, &Player::goToRequested, this, &BrowserWindow::goToRecord);
    connect(m_player, &Player::recordingDisarmed, m_recorder, &Recorder::disarm);
    connect(m_recordStore, &RecordStore::movedToPermanent, this, &BrowserWindow::autoHideRecordPanel);
    connect(m_recordStore, &RecordStore::homePageLoaded, m_homePageDialog, &HomePageDialog::setAddress);
    connect(m_recordStore, &RecordStore::keyringMoved, this, &BrowserWindow::onKeyringMoved);
    connect(m_recorder, &Recorder::statusMessage, this, &BrowserWindow::setStatusText);
    connect(m_player, &Player::statusMessage, this, &BrowserWindow::setStatusText);
    connect(m_player, &Player::fieldsFound, m_recordEditor, &RecordEditor::onFieldsFound);
    connect(m_recordStore, &RecordStore::statusMessage, this, &BrowserWindow::setStatusText);
    connect(m_recordEditor, &RecordEditor::statusMessage, this, &BrowserWindow::setStatusText);
    connect(m_popupBlocker, &PopupBlocker::statusMessage, this, &BrowserWindow::setPopupStatusText);
    connect(&m_statusAnimation, &QTimer::timeout, this, &BrowserWindow::animateStatus);
    m_statusAnimation.setInterval(kStatusAnimationTickMs);
    m_navigationStatusDelay.setSingleShot(true);
    m_navigationStatusDelay.setInterval(kNavigationStatusDelayMs);
    connect(&m_navigationStatusDelay, &QTimer::timeout, this, &BrowserWindow::showNavigationStatus);
}

void BrowserWindow::buildBrowserServices()
{
    QWebEnginePage &page = *m_webView->page();
    m_findBar = new FindBar(*m_webView);
    auto *crashPage = new CrashPage(*m_webView);
    m_zoom.emplace(*m_webView);
    m_downloadManager = new DownloadManager(*m_profile, *this, m_messages, m_programSettings);
    new CertificateRefusal(page, *new CertificateGuard(page, *this));
    m_fullScreen = new FullScreenMode(*this, *m_webView);
    new PermissionQuestion(page, m_messages);
    AuthenticationDialog::answerSignInsOf(page, *this);

    // A download or a crash ends the wait for a document that will not come.
    const auto stopWaitingAndShow = [this](const QString &text) {
        stopNavigationStatus();
        setStatusText(text);
    };
    connect(m_downloadManager, &DownloadManager::statusMessage, this, stopWaitingAndShow);
    connect(crashPage, &CrashPage::pageCrashed, this, [stopWaitingAndShow](const QString &reason) {
        stopWaitingAndShow(tr("The page stopped working: %1.").arg(reason));
    });
}

void BrowserWindow::connectKeys()
{
    auto *keys = new BrowserKeys(*this);
    connect(keys, &BrowserKeys::reload, m_webView, [this] { m_webView->triggerPageAction(QWebEnginePage::Reload); });
    connect(keys, &BrowserKeys::escape, m_webView, [this] {
        if (m_fullScreen->isActive())
            m_fullScreen->leave();
        else
            m_webView->triggerPageAction(QWebEnginePage::Stop);
    });
    connect(keys, &BrowserKeys::back, this, &BrowserWindow::goBack);
    connect(keys, &BrowserKeys::forward, m_webView, [this] { m_webView->triggerPageAction(QWebEnginePage::Forward); });
    connect(keys, &BrowserKeys::focusAddress, this, &BrowserWindow::focusAddressBox);
    connect(keys, &BrowserKeys::find, m_findBar, &FindBar::open);
    connect(keys, &BrowserKeys::zoomIn, this, [this] { m_zoom->zoomIn(); });
    connect(keys, &BrowserKeys::zoomOut, this, [this] { m_zoom->zoomOut(); });
    connect(keys, &BrowserKeys::zoomReset, this, [this] { m_zoom->reset(); });
    connect(keys, &BrowserKeys::closeWindow, this, &QWidget::close);
}

void BrowserWindow::focusAddressBox()
{
    m_addressBox->setFocus(Qt::ShortcutFocusReason);
    m_addressBox->selectAll();
}

void BrowserWindow::start()
{
    stopNavigationStatus();
    m_webView->navigate(QStringLiteral("about:blank"));
    m_recordPanel->showColumns();
    {
        const QSignalBlocker quiet(m_recordPanel);
        m_recordPanel->showPermanentTab();
    }
    m_recordStore->loadPermanentRecords(QDir(m_options.dataDir).filePath(QStringLiteral("session")));
    m_recordPanel->sortPermanentList(0);
    restoreModes();

    m_addressBox->setText(m_options.startAddress.isEmpty() ? m_homePageDialog->address() : m_options.startAddress);
    go();
}

QString BrowserWindow::statusText() const
{
    return m_statusPanel->text();
}

void BrowserWindow::setStatusText(const QString &text)
{
    ++m_statusTextWrites;
    m_statusPanel->setText(text);
}

QString BrowserWindow::popupStatusText() const
{
    return m_popupStatusPanel->text();
}

void BrowserWindow::setPopupStatusText(const QString &text)
{
    m_popupStatusPanel->setText(text);
    fitPopupStatusPanel();
}

// The panel's design width, or more where its text needs it (a longer count, another font or
// language), so that it is never cut; the window is never narrower than the status bar with it.
void BrowserWindow::fitPopupStatusPanel()
{
    m_popupStatusPanel->setFixedWidth(
        std::max(twipsToPixels(layout::kPopupStatusWidth, *this), m_popupStatusPanel->widthFor(m_popupStatusPanel->text())));
    statusBar()->setMinimumWidth(statusBar()->minimumSizeHint().width());
}

void BrowserWindow::animateStatus()
{
    setStatusText(animateStatusText(statusText()));
}

void BrowserWindow::announceNavigation(const QString &url)
{
    m_navigationStatus = tr("Going to %1...").arg(url);
    m_statusTextWritesAtAnnouncement = m_statusTextWrites;
    // A load already shown shows each navigation at once, as it comes.
    if (m_statusAnimation.isActive())
        showNavigationStatus();
    else if (!m_navigationStatusDelay.isActive())
        m_navigationStatusDelay.start();
}

void BrowserWindow::showNavigationStatus()
{
    m_navigationStatusDelay.stop();
    // What was said since the navigation started stays, as it would have replaced the
    // announcement shown at once.
    if (m_statusTextWrites == m_statusTextWritesAtAnnouncement)
        setStatusText(m_navigationStatus);
    m_bookmarkButton->setEnabled(false);
    m_statusAnimation.start();
}

void BrowserWindow::stopNavigationStatus()
{
    m_navigationStatusDelay.stop();
    m_statusAnimation.stop();
}

void BrowserWindow::go()
{
    // The page's address may replace what was typed once it is sent.
    m_addressBox->setModified(false);
    m_recorder->rearm();
    m_player->restart();
    m_webView->navigate(m_addressBox->text());
    autoHideRecordPanel();
}

void BrowserWindow::goBack()
{
    m_webView->goBack();
    autoHideRecordPanel();
}

void BrowserWindow::goToWebsite()
{
    m_webView->navigate(kMakerWebsite);
    autoHideRecordPanel();
}

void BrowserWindow::goToSelectedRecord()
{
    m_recorder->forgetPageForms();
    if (const std::optional<QString> key = selectedRecordKey()) {
        const RecordList &list = m_recordPanel->currentList();
        m_player->goTo(list.readRecordItem(list.rowOfKey(*key)));
    }
}

std::optional<QString> BrowserWindow::selectedRecordKey()
{
    const std::optional<QString> key = m_recordPanel->selectedKey();
    if (!key)
        m_messages.tell(tr("Please select a record session from the list first!"), kProgramTitle);
    return key;
}

void BrowserWindow::goToRecord(const QString &url)
{
    m_addressBox->setText(url);
    go();
    autoHideRecordPanel();
}

void BrowserWindow::editRecord(const QString &temporaryKey)
{
    m_recordPanel->showTemporaryTab();
    RecordList &temporary = m_recordStore->temporaryList();
    const int row = temporary.rowOfKey(temporaryKey);
    if (row < 0)
        return;  // moved or deleted while the question was open
    temporary.selectRow(row);
    m_recordEditor->edit(temporary, temporaryKey);
}

void BrowserWindow::bookmarkPage()
{
    if (!m_lastCompletedUrl.isEmpty()) {
        m_recordPanel->showPermanentTab();
        m_recordEditor->bookmark(m_lastCompletedUrl);
    }
    m_recorder->forgetPageForms();
}

void BrowserWindow::editHomePage()
{
    centreOnScreen(*m_homePageDialog);
    if (m_homePageDialog->exec() != QDialog::Accepted) {
        setStatusText(QString());
        return;
    }
    setStatusText(m_recordStore->saveHomePage(m_homePageDialog->address()) ? tr("Setting is updated") : QString());
}

void BrowserWindow::editProxy()
{
    m_proxyDialog->setBrowserPage(m_webView->page());
    centreOnScreen(*m_proxyDialog);
    m_proxyDialog->exec();
}

void BrowserWindow::toggleKeyring()
{
    const bool on = !m_recordStore->usesKeyring();
    // A file that cannot be read was told of at start-up: the choice then holds for the run.
    if (!setKeepsPasswordsInKeyring(m_programSettings, on) && m_programSettings.isReadable()) {
        m_messages.tell(tr("The choice could not be kept in the data folder's quillset.ini; nothing was changed."),
                        kProgramTitle, MessageSeam::Icon::Exclamation);
        return;
    }
    m_recordStore->setUsesKeyring(on);
    m_keyringAction->setChecked(on);
    // One move at a time: the item comes back once every record has been moved.
    m_keyringAction->setEnabled(false);
    setStatusText(on ? tr("Moving the passwords of the records into the desktop keyring...")
                     : tr("Moving the passwords of the records back into their files..."));
    m_recordStore->moveSecrets(on);
}

void BrowserWindow::onKeyringMoved(bool intoKeyring, const QStringList &notMoved)
{
    m_keyringAction->setEnabled(true);
    if (notMoved.isEmpty()) {
        setStatusText(intoKeyring ? tr("The passwords of the records are kept in the desktop keyring.")
                                  : tr("The passwords of the records are kept in their files."));
        return;
    }
    setStatusText(QString());
    m_messages.tell((intoKeyring ? tr("The passwords of these records stay in their files, as they were:")
                                 : tr("The passwords of these records stay in the desktop keyring, as they were:"))
                        + QStringLiteral("\n\n") + notMoved.join(u'\n'),
                    kProgramTitle, MessageSeam::Icon::Exclamation);
}

void BrowserWindow::showDownloads()
{
    m_downloadManager->showDownloadsWindow();
}

void BrowserWindow::showAbout()
{
    AboutDialog about(this);
    about.exec();
}

void BrowserWindow::exit()
{
    if (m_proxyDialog->isProxyInUse())
        m_proxyDialog->switchOff();
    if (!confirmExit())
        return;
    m_exitConfirmed = true;
    close();
}

bool BrowserWindow::confirmExit()
{
    if (m_recordStore->temporaryList().count() == 0)
        return true;
    return m_messages.ask(tr("You have temporary record not saved as permanent yet, do you really want to exit?"),
                          kProgramTitle, MessageSeam::Buttons::YesNo)
           == MessageSeam::Answer::Yes;
}

void BrowserWindow::closeEvent(QCloseEvent *event)
{
    // The close box asks like Exit does, so temporary records are never lost without a word.
    if (!m_exitConfirmed && !confirmExit()) {
        event->ignore();
        return;
    }
    m_exitConfirmed = true;
    m_popupBlocker->closeWindows();
    event->accept();
}

void BrowserWindow::toggleAutoRecord()
{
    m_recorder->setAutoRecord(!m_recorder->isAutoRecording());
    showMode(m_autoRecordAction, m_autoRecordButton, m_recorder->isAutoRecording(), tr(kAutoRecordOn), tr(kAutoRecordOff));
}

void BrowserWindow::toggleAutoHide()
{
    setAutoHide(!m_autoHideAction->isChecked());
    keepModes();
}

void BrowserWindow::setAutoHide(bool on)
{
    showMode(m_autoHideAction, m_autoHideButton, on, tr(kAutoHideOn), tr(kAutoHideOff));
}

void BrowserWindow::togglePromptBeforeFill()
{
    setPromptBeforeFill(!m_player->promptsBeforeFill());
    keepModes();
}

void BrowserWindow::setPromptBeforeFill(bool on)
{
    m_player->setPromptBeforeFill(on);
    showMode(m_promptAction, m_promptButton, on, tr(kPromptOn), tr(kPromptOff));
}

void BrowserWindow::toggleAddressBoxFollowsPage()
{
    setAddressBoxFollowsPage(!m_addressFollowsAction->isChecked());
    keepModes();
}

void BrowserWindow::setAddressBoxFollowsPage(bool on)
{
    m_addressFollowsAction->setChecked(on);
    showPageAddress();
}

void BrowserWindow::showPageAddress()
{
    // What the user is still typing stays.
    if (!m_addressFollowsAction->isChecked() || (m_addressBox->hasFocus() && m_addressBox->isModified()))
        return;
    const QUrl url = m_webView->url();
    if (!url.isEmpty())
        m_addressBox->setText(url.toDisplayString());
}

void BrowserWindow::restoreModes()
{
    if (!m_programSettings.isReadable())
        tellSettingsProblem(tr("Quillset cannot read its settings file %1. The choices kept in it (the Playback and View "
                               "menus, the keyring, the last download folder) start as at a first start and are not "
                               "kept this time; the file is left as it is.")
                                .arg(QDir::toNativeSeparators(m_programSettings.fileName())));
    const WindowSettings::Modes modes = m_windowSettings.modes();
    setFillMode(modes.fillMode);
    setPromptBeforeFill(modes.promptBeforeFill);
    setAutoHide(modes.autoHide);
    setAddressBoxFollowsPage(modes.addressBoxFollowsPage);
}

void BrowserWindow::keepModes()
{
    const WindowSettings::Modes modes{m_player->fillMode(), m_player->promptsBeforeFill(), m_autoHideAction->isChecked(),
                                      m_addressFollowsAction->isChecked()};
    if (!m_windowSettings.save(modes))
        tellSettingsProblem(tr("Quillset cannot save its settings in %1. The choices of the Playback and View menus "
                               "hold until Quillset ends.")
                                .arg(QDir::toNativeSeparators(m_programSettings.fileName())));
}

void BrowserWindow::tellSettingsProblem(const QString &text)
{
    if (m_settingsProblemTold)
        return;
    m_settingsProblemTold = true;
    m_messages.tell(text, kProgramTitle, MessageSeam::Icon::Exclamation);
}

void BrowserWindow::toggleBlocking()
{
    m_popupBlocker->setBlocking(!m_popupBlocker->isBlocking());
    m_blockAction->setChecked(m_popupBlocker->isBlocking());
}

// The three fill modes: choosing the one in effect moves on to the next that fills.
void BrowserWindow::chooseAutoClick()
{
    const bool current = m_player->fillMode() == Player::FillMode::AutoClick;
    chooseFillMode(current ? Player::FillMode::ManualClick : Player::FillMode::AutoClick);
}

void BrowserWindow::chooseManualClick()
{
    const bool current = m_player->fillMode() == Player::FillMode::ManualClick;
    chooseFillMode(current ? Player::FillMode::AutoClick : Player::FillMode::ManualClick);
}

void BrowserWindow::chooseNoFill()
{
    const bool current = m_player->fillMode() == Player::FillMode::NoFill;
    chooseFillMode(current ? Player::FillMode::ManualClick : Player::FillMode::NoFill);
}

void BrowserWindow::chooseFillMode(Player::FillMode mode)
{
    setFillMode(mode);
    keepModes();
}

void BrowserWindow::setFillMode(Player::FillMode mode)
{
    m_player->setFillMode(mode);
    m_autoClickAction->setChecked(mode == Player::FillMode::AutoClick);
    m_manualClickAction->setChecked(mode == Player::FillMode::ManualClick);
    m_noFillAction->setChecked(mode == Player::FillMode::NoFill);
    m_autoClickButton->setText(tr(mode == Player::FillMode::AutoClick ? kAutoClickOn : kAutoClickOff));
}

void BrowserWindow::onNavigationStarting(const NavigationEvent &navigation)
{
    announceNavigation(navigation.url);
    m_player->onNavigation(navigation);
    m_recorder->onNavigation(navigation);
}

void BrowserWindow::onDocumentComplete(const dom::Window &window, const QString &url)
{
    endLoad(url);
    m_recorder->addDocument(window, url);
    m_player->onDocumentComplete(window, url);
}

void BrowserWindow::onLoadStopped()
{
    // The page shown stays: the one before, or what came of the stopped one.
    endLoad(m_webView->url().toString(QUrl::FullyEncoded));
}

void BrowserWindow::endLoad(const QString &url)
{
    stopNavigationStatus();
    setStatusText(QString());
    m_lastCompletedUrl = url;
    m_bookmarkButton->setEnabled(!url.isEmpty() && url != QLatin1String("about:blank"));
}

void BrowserWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    updateLayout();
}

void BrowserWindow::updateLayout()
{
    const QWidget *client = centralWidget();
    if (client->width() == 0 || client->height() == 0 || (m_fullScreen && m_fullScreen->isActive()))
        return;
    const qreal dpi = logicalDpiX();
    const auto twips = [dpi](int pixels) { return qRound(pixels * 1440.0 / dpi); };
    const auto px = [dpi](int twips) { return twipsToPixels(twips, dpi); };
    const QSize outer = frameGeometry().size();
    const layout::WindowLayout figures =
        layout::computeWindowLayout(twips(outer.width()), twips(outer.height()), m_recordPanel->panelState());

    if (figures.addressWidth)
        m_addressBox->resize(px(*figures.addressWidth), m_addressBox->height());
    if (figures.browserWidth)
        m_webView->resize(px(*figures.browserWidth), m_webView->height());
    if (figures.browserHeight)
        m_webView->resize(m_webView->width(), px(*figures.browserHeight));
    m_recordPanel->applyLayout(figures);
    if (figures.focusAddress)
        m_addressBox->setFocus();
    // The first panel takes what the second leaves of the status bar.
    if (figures.popupStatusWidth)
        fitPopupStatusPanel();
}

void BrowserWindow::toggleRecordPanel()
{
    const bool show = m_hideRecordAction->isChecked();
    showMode(m_hideRecordAction, m_hideRecordButton, !show, tr(kShowRecord), tr(kHideRecord));
    m_recordPanel->setPanelShown(show);
    updateLayout();
}

void BrowserWindow::autoHideRecordPanel()
{
    if (!m_hideRecordAction->isChecked() && m_autoHideAction->isChecked())
        toggleRecordPanel();
}
