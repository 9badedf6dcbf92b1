#include "shell/frmBrowser.h"

#include "dialogs/Twips.h"
#include "settings/Website.h"
#include "settings/frmHome.h"
#include "settings/frmProxy.h"
#include "shell/HomePageScheme.h"
#include "shell/Layout.h"
#include "shell/PopupWindow.h"
#include "shell/StatusAnimation.h"
#include "shell/WrapButton.h"
#include "shell/frmAbout.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeView>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace {

// Mode items keep their state in their check mark; the handler sets it, so the toggle that
// Qt makes on a click is undone before the handler runs.
void connectMenuItem(QAction *item, frmBrowser *window, void (frmBrowser::*handler)())
{
    QObject::connect(item, &QAction::triggered, window, [item, window, handler] {
        if (item->isCheckable())
            item->setChecked(!item->isChecked());
        (window->*handler)();
    });
}

QAction *addModeItem(QMenu *menu, const QString &caption, bool checked)
{
    QAction *item = menu->addAction(caption);
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

void toggleMode(QAction *item, QPushButton *button, const QString &onCaption, const QString &offCaption)
{
    item->setChecked(!item->isChecked());
    button->setText(item->isChecked() ? onCaption : offCaption);
}

QTreeView *makeRecordView(RecordList &list, QWidget *parent)
{
    auto *view = new QTreeView(parent);
    view->setModel(&list);
    QItemSelectionModel *own = view->selectionModel();
    view->setSelectionModel(list.selectionModel());
    delete own;
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(false);
    return view;
}

void showRecordColumns(QTreeView &view)
{
    const QList<int> &widths = RecordList::ColumnWidthsTwips();
    for (int column = 0; column < widths.size(); ++column)
        view.header()->resizeSection(column, twipsToPixels(widths[column], view));
}

// Narrows the font until the caption fits the label's fixed width.
void fitTextInto(QLabel &label)
{
    QFont font = label.font();
    while (QFontMetrics(font).horizontalAdvance(label.text()) > label.width() && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label.setFont(font);
}

// A tab page holding one record list at the design margin; the layout sets the list's width.
QWidget *makeListPage(QTreeView *view, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(twipsToPixels(60, *page), twipsToPixels(60, *page), 0, 0);
    row->setSpacing(0);
    view->setParent(page);
    row->addWidget(view);
    row->addStretch(1);
    return page;
}

} // namespace

frmBrowser::frmBrowser(const BrowserOptions &options, MessageSeam &messages, QWidget *parent)
    : QMainWindow(parent), m_options(options), m_messages(messages),
      m_tabHeightTwips(layout::kPanelShown.tabHeight), m_tabStripTwips(layout::kPanelShown.tabStripHeight)
{
    setWindowTitle(QStringLiteral("Quillset v1.1"));

    // The program's own profile: cookies, cache and site data under the data folder.
    m_profile = new QWebEngineProfile(QStringLiteral("Quillset"));
    m_profile->setPersistentStoragePath(QDir(m_options.dataDir).filePath(QStringLiteral("web")));
    m_profile->setCachePath(QDir(m_options.dataDir).filePath(QStringLiteral("web/cache")));
    HomePageScheme::installOn(*m_profile);

    buildControls();
    buildMenus();

    resize(twipsToPixels(13170, *this), twipsToPixels(10680, *this));
}

frmBrowser::~frmBrowser()
{
    // Every page must be gone before the profile it lives in.
    for (PopupWindow *popup : findChildren<PopupWindow *>())
        delete popup;
    delete wbMyBrowser;
    wbMyBrowser = nullptr;
    delete m_profile;
}

void frmBrowser::buildControls()
{
    auto *client = new QWidget(this);
    setCentralWidget(client);
    const auto px = [this](int twips) { return twipsToPixels(twips, *this); };
    const auto place = [this](QWidget *widget, const layout::Box &box) {
        widget->setGeometry(twipsRect(box.left, box.top, box.width, box.height, *this));
    };

    Frame1 = new QWidget(client);
    place(Frame1, layout::kFrame1);
    auto *buttonRow = new QHBoxLayout(Frame1);
    buttonRow->setContentsMargins(0, px(150), 0, px(45));
    buttonRow->setSpacing(px(45));
    const auto addModeButton = [&](const QString &caption) {
        auto *button = new WrapButton(caption, Frame1);
        buttonRow->addWidget(button);
        return button;
    };
    cmdBack = addModeButton(QStringLiteral("Back"));
    cmdPlayback = addModeButton(QStringLiteral("Go"));
    cmdHideRecord = addModeButton(QStringLiteral("Hide Record"));
    cmdRecord = addModeButton(QStringLiteral("Auto Record Off"));
    cmdAutoHide = addModeButton(QStringLiteral("Auto Hide is On"));
    cmdPrompt = addModeButton(QStringLiteral("Prompt User is On"));
    cmdAutoClick = addModeButton(QStringLiteral("Auto Click is On"));
    cmdBookmark = addModeButton(QStringLiteral("Bookmark"));
    cmdBookmark->setEnabled(false);

    lblUrl = new QLabel(QStringLiteral("Address:"), client);
    place(lblUrl, layout::kLblUrl);
    fitTextInto(*lblUrl);
    txtUrl = new QLineEdit(client);
    place(txtUrl, layout::kTxtUrl);

    wbMyBrowser = new BrowserControl(m_profile, client);
    place(wbMyBrowser, layout::kBrowser);
    // The control reports later changes; it starts with nothing to go back to.
    cmdBack->setEnabled(wbMyBrowser->pageAction(QWebEnginePage::Back)->isEnabled());

    SSTab1 = new QTabWidget(client);
    place(SSTab1, layout::kTab);
    lvwPermanentView = makeRecordView(lvwPermanent, SSTab1);
    ListView1View = makeRecordView(ListView1, SSTab1);
    SSTab1->addTab(makeListPage(lvwPermanentView, SSTab1), QStringLiteral(" Permanent Record"));
    SSTab1->addTab(makeListPage(ListView1View, SSTab1), QStringLiteral(" Temporary Record"));
    SSTab1->setCurrentIndex(0);
    lvwPermanentView->header()->setSectionsClickable(true);
    lvwPermanentView->header()->setSortIndicatorShown(true);
    for (QTreeView *view : {lvwPermanentView, ListView1View})
        view->setFixedWidth(px(layout::kList.width));

    const auto addPanelButton = [&](const QString &caption, int index) {
        auto *button = new WrapButton(caption, client);
        button->setGeometry(twipsRect(layout::kButtonLeft, layout::kButtonTops[index], layout::kButtonWidth,
                                      layout::kButtonHeight, *this));
        return button;
    };
    cmdEdit = addPanelButton(QStringLiteral("Edit"), 0);
    cmdDelete = addPanelButton(QStringLiteral("Delete"), 1);
    cmdSave = addPanelButton(QStringLiteral("Move Record to Permanent"), 2);
    cmdFill = addPanelButton(QStringLiteral("Go to"), 3);

    statusPanel1 = new QLabel(this);
    statusPanel2 = new QLabel(this);
    for (QLabel *panel : {statusPanel1, statusPanel2})
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusPanel1->setMinimumWidth(0);
    statusPanel2->setFixedWidth(px(layout::kStatusPanel2Width));
    statusBar()->addWidget(statusPanel1, 1);
    statusBar()->addPermanentWidget(statusPanel2);

    Timer1.stop();

    connect(cmdBack, &QPushButton::clicked, this, &frmBrowser::cmdBack_Click);
    connect(cmdPlayback, &QPushButton::clicked, this, &frmBrowser::cmdPlayback_Click);
    connect(cmdHideRecord, &QPushButton::clicked, this, &frmBrowser::mnuHideRecord_Click);
    connect(cmdRecord, &QPushButton::clicked, this, &frmBrowser::mnuAutoRecord_Click);
    connect(cmdAutoHide, &QPushButton::clicked, this, &frmBrowser::mnuAutoHide_Click);
    connect(cmdPrompt, &QPushButton::clicked, this, &frmBrowser::mnuPromptFill_Click);
    connect(cmdAutoClick, &QPushButton::clicked, this, &frmBrowser::mnuAutoClick_Click);
    connect(cmdBookmark, &QPushButton::clicked, this, &frmBrowser::cmdBookmark_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmBrowser::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmBrowser::cmdDelete_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmBrowser::cmdSave_Click);
    connect(cmdFill, &QPushButton::clicked, this, &frmBrowser::cmdFill_Click);

    connect(wbMyBrowser, &BrowserControl::BeforeNavigate2, this, &frmBrowser::wbMyBrowser_BeforeNavigate2);
    connect(wbMyBrowser, &BrowserControl::DocumentComplete, this, &frmBrowser::wbMyBrowser_DocumentComplete);
    connect(wbMyBrowser, &BrowserControl::NewWindow2, this, &frmBrowser::wbMyBrowser_NewWindow2);
    connect(wbMyBrowser, &BrowserControl::CommandStateChange, this, &frmBrowser::wbMyBrowser_CommandStateChange);
    connect(&Timer1, &QTimer::timeout, this, &frmBrowser::Timer1_Timer);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { SSTab1_Click(glngCurTab); });
    connect(lvwPermanentView->header(), &QHeaderView::sectionClicked, this, &frmBrowser::lvwPermanent_ColumnClick);
}

void frmBrowser::buildMenus()
{
    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    mnuProxy = mnuFile->addAction(QStringLiteral("Proxy"));
    mnuHome = mnuFile->addAction(QStringLiteral("Default Home Page"));
    mnuFile->addSeparator();
    mnuExit = mnuFile->addAction(QStringLiteral("Exit"));

    QMenu *mnuView = menuBar()->addMenu(QStringLiteral("View"));
    mnuHideRecord = addModeItem(mnuView, QStringLiteral("Hide Permanent/Temporary Record"), false);
    mnuAutoHide = addModeItem(mnuView, QStringLiteral("Auto Hide Permanent/Temporary Record"), true);

    QMenu *mnuPlayback = menuBar()->addMenu(QStringLiteral("Playback"));
    mnuPromptFill = addModeItem(mnuPlayback, QStringLiteral("Prompt User before Auto Fill-in Form"), true);
    mnuPlayback->addSeparator();
    mnuManualClick = addModeItem(mnuPlayback, QStringLiteral("Auto Fill-in Form (with Manual Click)"), false);
    mnuAutoClick = addModeItem(mnuPlayback, QStringLiteral("Auto Fill-in Form (with Auto Click)"), true);
    mnuNoFill = addModeItem(mnuPlayback, QStringLiteral("No auto Fill-in Form"), false);

    QMenu *mnuRecord = menuBar()->addMenu(QStringLiteral("Record"));
    mnuAutoRecord = addModeItem(mnuRecord, QStringLiteral("Auto Record"), false);

    QMenu *mnuPopup = menuBar()->addMenu(QStringLiteral("Popup"));
    mnuBlock = addModeItem(mnuPopup, QStringLiteral("Block pop-up window"), false);

    QMenu *mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    mnuWebsite = mnuHelp->addAction(QStringLiteral("Go to Website"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("About"));

    connectMenuItem(mnuProxy, this, &frmBrowser::mnuProxy_Click);
    connectMenuItem(mnuHome, this, &frmBrowser::mnuHome_Click);
    connectMenuItem(mnuExit, this, &frmBrowser::mnuExit_Click);
    connectMenuItem(mnuHideRecord, this, &frmBrowser::mnuHideRecord_Click);
    connectMenuItem(mnuAutoHide, this, &frmBrowser::mnuAutoHide_Click);
    connectMenuItem(mnuPromptFill, this, &frmBrowser::mnuPromptFill_Click);
    connectMenuItem(mnuManualClick, this, &frmBrowser::mnuManualClick_Click);
    connectMenuItem(mnuAutoClick, this, &frmBrowser::mnuAutoClick_Click);
    connectMenuItem(mnuNoFill, this, &frmBrowser::mnuNoFill_Click);
    connectMenuItem(mnuAutoRecord, this, &frmBrowser::mnuAutoRecord_Click);
    connectMenuItem(mnuBlock, this, &frmBrowser::mnuBlock_Click);
    connectMenuItem(mnuWebsite, this, &frmBrowser::mnuWebsite_Click);
    connectMenuItem(mnuAbout, this, &frmBrowser::mnuAbout_Click);
}

void frmBrowser::Form_Load()
{
    proxyDialog = new frmProxy(m_messages, m_options.dataDir, this);
    Timer1.stop();
    wbMyBrowser->Navigate(QStringLiteral("about:blank"));
    showRecordColumns(*ListView1View);
    showRecordColumns(*lvwPermanentView);

    glngCurTab = 0;
    {
        const QSignalBlocker quiet(SSTab1);
        SSTab1->setCurrentIndex(0);
    }
    cmdSave->setEnabled(false);
    cmdFill->setEnabled(true);

    gstrSessionPath = QDir(m_options.dataDir).filePath(QStringLiteral("session"));
    const FileResult opened = sessionFolder.open(gstrSessionPath);
    if (opened.ok)
        LoadPermanentSession();
    else
        tellFileFailure(QStringLiteral("The session folder cannot be created, so no record can be kept in this run."),
                        opened);
    lvwPermanent_ColumnClick(0);

    txtUrl->setText(homePageDialog().txtHome->text());
    if (!m_options.startAddress.isEmpty())
        txtUrl->setText(m_options.startAddress);
    cmdPlayback_Click();
}

QString frmBrowser::statusText() const
{
    return statusPanel1->text();
}

void frmBrowser::setStatusText(const QString &text)
{
    statusPanel1->setText(text);
}

QString frmBrowser::popupStatusText() const
{
    return statusPanel2->text();
}

void frmBrowser::setPopupStatusText(const QString &text)
{
    statusPanel2->setText(text);
}

RecordList &frmBrowser::GetCurrentRecordList()
{
    return glngCurTab != 0 ? ListView1 : lvwPermanent;
}

void frmBrowser::cmdPlayback_Click()
{
    lngPageFormCount = 0;
    gstrCurMode = QStringLiteral("Playback");
    bRecordFlag = true;
    strLastFillUrl.clear();
    wbMyBrowser->Navigate(txtUrl->text());
    AutoHideRecordPanel();
}

void frmBrowser::cmdBack_Click()
{
    wbMyBrowser->GoBack();
    AutoHideRecordPanel();
}

void frmBrowser::mnuWebsite_Click()
{
    wbMyBrowser->Navigate2(kMakerWebsite);
    AutoHideRecordPanel();
}

void frmBrowser::mnuAbout_Click()
{
    frmAbout about(this);
    about.exec();
}

void frmBrowser::mnuExit_Click()
{
    if (proxyDialog && proxyDialog->chkUseProxy->isChecked() && !proxyDialog->txtIP->text().trimmed().isEmpty()) {
        proxyDialog->chkUseProxy->setChecked(false);
        proxyDialog->cmdOK_Click();
    }
    if (!confirmExit())
        return;
    m_exitConfirmed = true;
    close();
}

bool frmBrowser::confirmExit()
{
    if (ListView1.count() == 0)
        return true;
    return m_messages.ask(QStringLiteral("You have temporary record not saved as permanent yet, do you really want to exit?"),
                          kProgramTitle, MessageSeam::Buttons::YesNo) == MessageSeam::Answer::Yes;
}

void frmBrowser::closeEvent(QCloseEvent *event)
{
    // The close box asks like Exit does, so temporary records are never lost without a word.
    if (!m_exitConfirmed && !confirmExit()) {
        event->ignore();
        return;
    }
    m_exitConfirmed = true;
    closePopups();
    event->accept();
}

void frmBrowser::closePopups()
{
    for (PopupWindow *popup : findChildren<PopupWindow *>())
        popup->close();
}

void frmBrowser::mnuAutoRecord_Click()
{
    toggleMode(mnuAutoRecord, cmdRecord, QStringLiteral("Auto Record On"), QStringLiteral("Auto Record Off"));
}

void frmBrowser::mnuAutoHide_Click()
{
    toggleMode(mnuAutoHide, cmdAutoHide, QStringLiteral("Auto Hide is On"), QStringLiteral("Auto Hide is Off"));
}

void frmBrowser::mnuPromptFill_Click()
{
    toggleMode(mnuPromptFill, cmdPrompt, QStringLiteral("Prompt User is On"), QStringLiteral("Prompt User is Off"));
}

void frmBrowser::mnuAutoClick_Click()
{
    setFillMode(mnuAutoClick->isChecked() ? mnuManualClick : mnuAutoClick);
}

void frmBrowser::mnuManualClick_Click()
{
    setFillMode(mnuManualClick->isChecked() ? mnuAutoClick : mnuManualClick);
}

void frmBrowser::mnuNoFill_Click()
{
    setFillMode(mnuNoFill->isChecked() ? mnuManualClick : mnuNoFill);
}

void frmBrowser::setFillMode(QAction *checked)
{
    for (QAction *item : {mnuAutoClick, mnuManualClick, mnuNoFill})
        item->setChecked(item == checked);
    cmdAutoClick->setText(mnuAutoClick->isChecked() ? QStringLiteral("Auto Click is On")
                                                    : QStringLiteral("Auto Click is Off"));
}

void frmBrowser::mnuBlock_Click()
{
    mnuBlock->setChecked(!mnuBlock->isChecked());
}

void frmBrowser::wbMyBrowser_NewWindow2(QWebEngineNewWindowRequest &request)
{
    const bool block = mnuBlock->isChecked()
                       || m_messages.ask(QStringLiteral("Pop-up window is required, do you want to block pop-up?"),
                                         kProgramTitle, MessageSeam::Buttons::YesNo) == MessageSeam::Answer::Yes;
    if (block) {
        ++lngPopupCount;
        setPopupStatusText(QString::number(lngPopupCount) + QStringLiteral(" Pop-up is blocked"));
        return;  // a request left unopened is refused
    }
    setPopupStatusText(QStringLiteral("Pop-up is not blocked"));
    auto *popup = new PopupWindow(m_profile, this);
    connect(popup->page(), &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &next) { wbMyBrowser_NewWindow2(next); });
    if (!request.requestedGeometry().isEmpty())
        popup->resize(request.requestedGeometry().size());
    request.openIn(popup->page());
    popup->show();
}

void frmBrowser::SSTab1_Click(int previousTab)
{
    glngCurTab = previousTab != 0 ? 0 : 1;
    cmdSave->setEnabled(glngCurTab == 1);
    cmdFill->setEnabled(glngCurTab == 0);
}

void frmBrowser::lvwPermanent_ColumnClick(int column)
{
    lvwPermanent.SortPermanentList(column);
    lvwPermanentView->header()->setSortIndicator(lvwPermanent.sortColumn(), lvwPermanent.sortOrder());
}

void frmBrowser::Timer1_Timer()
{
    setStatusText(AnimateStatusText(statusText()));
}

void frmBrowser::wbMyBrowser_CommandStateChange(int command, bool enable)
{
    if (command == kCommandBack)
        cmdBack->setEnabled(enable);
}

void frmBrowser::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmBrowser::Form_Resize()
{
    const QWidget *client = centralWidget();
    if (client->width() == 0 || client->height() == 0)
        return;
    const qreal dpi = logicalDpiX();
    const auto twips = [dpi](int pixels) { return qRound(pixels * 1440.0 / dpi); };
    const auto px = [dpi](int twips) { return twipsToPixels(twips, dpi); };
    const QSize outer = frameGeometry().size();
    const layout::WindowLayout figures =
        layout::ComputeWindowLayout(twips(outer.width()), twips(outer.height()), {m_tabHeightTwips, m_tabStripTwips});

    if (figures.txtUrlWidth)
        txtUrl->resize(px(*figures.txtUrlWidth), txtUrl->height());
    if (figures.browserWidth)
        wbMyBrowser->resize(px(*figures.browserWidth), wbMyBrowser->height());
    if (figures.browserHeight)
        wbMyBrowser->resize(wbMyBrowser->width(), px(*figures.browserHeight));
    if (figures.tabTop)
        SSTab1->move(SSTab1->x(), px(*figures.tabTop));
    if (figures.tabWidth)
        SSTab1->resize(px(*figures.tabWidth), SSTab1->height());
    if (figures.listWidth)
        for (QTreeView *view : {lvwPermanentView, ListView1View})
            view->setFixedWidth(px(*figures.listWidth));
    if (figures.buttonTops) {
        const QList<QPushButton *> buttons{cmdEdit, cmdDelete, cmdSave, cmdFill};
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->move(buttons[i]->x(), px((*figures.buttonTops)[i]));
    }
    if (figures.buttonLeft)
        for (QPushButton *button : {cmdEdit, cmdDelete, cmdSave, cmdFill})
            button->move(px(*figures.buttonLeft), button->y());
    if (figures.focusAddress)
        txtUrl->setFocus();
    // Panel 1 takes what panel 2 leaves of the status bar.
    if (figures.statusPanel2Width)
        statusPanel2->setFixedWidth(px(*figures.statusPanel2Width));
}

void frmBrowser::ShowRecordPanel()
{
    m_tabHeightTwips = layout::kPanelShown.tabHeight;
    m_tabStripTwips = layout::kPanelShown.tabStripHeight;
    SSTab1->resize(SSTab1->width(), twipsToPixels(m_tabHeightTwips, *this));
    SSTab1->setVisible(true);
    for (QPushButton *button : {cmdEdit, cmdDelete, cmdSave, cmdFill})
        button->setVisible(true);
}

void frmBrowser::HideRecordPanel()
{
    SSTab1->setVisible(false);
    m_tabHeightTwips = layout::kPanelHidden.tabHeight;
    m_tabStripTwips = layout::kPanelHidden.tabStripHeight;
    SSTab1->resize(SSTab1->width(), 0);
    for (QPushButton *button : {cmdEdit, cmdDelete, cmdSave, cmdFill})
        button->setVisible(false);
}

void frmBrowser::mnuHideRecord_Click()
{
    if (mnuHideRecord->isChecked()) {
        mnuHideRecord->setChecked(false);
        cmdHideRecord->setText(QStringLiteral("Hide Record"));
        ShowRecordPanel();
    } else {
        mnuHideRecord->setChecked(true);
        cmdHideRecord->setText(QStringLiteral("Show Record"));
        HideRecordPanel();
    }
    Form_Resize();
}

void frmBrowser::AutoHideRecordPanel()
{
    if (!mnuHideRecord->isChecked() && mnuAutoHide->isChecked())
        mnuHideRecord_Click();
}
