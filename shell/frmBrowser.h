#pragma once

#include "dialogs/MessageSeam.h"
#include "playback/DomModel.h"
#include "records/FieldList.h"
#include "records/RecordList.h"
#include "shell/BrowserControl.h"
#include "storage/SessionFolder.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTimer>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeView;
class QWebEngineNewWindowRequest;
class QWebEngineProfile;
class frmBookmark;
class frmEdit;
class frmHome;
class frmProxy;

// What the program is started with.
struct BrowserOptions {
    QString dataDir;       // the data folder: session folder, settings file and proxy database live here
    QString startAddress;  // opened instead of the home page for this run, when not empty
};

// The main window. Members and handlers keep the names users of the code know them by; the
// work of each subsystem lives in its own unit, and the handlers here call it.
class frmBrowser : public QMainWindow {
    Q_OBJECT
public:
    frmBrowser(const BrowserOptions &options, MessageSeam &messages, QWidget *parent = nullptr);
    ~frmBrowser() override;

    // Start-up; runs once, before the window is shown.
    void Form_Load();

    // Status bar panels: 1 carries every status text, 2 the pop-up texts.
    QString statusText() const;
    void setStatusText(const QString &text);
    QString popupStatusText() const;
    void setPopupStatusText(const QString &text);

    RecordList &GetCurrentRecordList();

    // --- handlers: main window, modes, exit (frmBrowser.cpp)
    void cmdPlayback_Click();   // Go
    void cmdBack_Click();
    void mnuWebsite_Click();
    void mnuAbout_Click();
    void mnuExit_Click();
    void mnuAutoRecord_Click();
    void mnuAutoHide_Click();
    void mnuPromptFill_Click();
    void mnuAutoClick_Click();
    void mnuManualClick_Click();
    void mnuNoFill_Click();
    void mnuBlock_Click();
    void SSTab1_Click(int previousTab);
    void lvwPermanent_ColumnClick(int column);
    void Timer1_Timer();
    void wbMyBrowser_CommandStateChange(int command, bool enable);
    void wbMyBrowser_NewWindow2(QWebEngineNewWindowRequest &request);

    // --- layout and record panel (frmBrowser.cpp, pure figures in shell/Layout.h)
    void Form_Resize();
    void ShowRecordPanel();
    void HideRecordPanel();
    void mnuHideRecord_Click();
    void AutoHideRecordPanel();

    // --- session folder and home page (frmBrowserRecords.cpp)
    void LoadPermanentSession();
    void cmdSave_Click();
    void cmdDelete_Click();
    void mnuHome_Click();
    // Writes a permanent record's file; on failure tells the user and returns false.
    bool SaveRecordFile(const RecordSession &record, const QString &previousUrl = {});

    // --- record edit dialog, bookmarks, proxy (frmBrowserDialogs.cpp)
    void cmdEdit_Click();
    void EditFormRecord(RecordList &list, const RecordSession &record);
    void cmdBookmark_Click();
    void MakeBookmark();
    void EditBookmarkRecord(const RecordSession &record);
    void mnuProxy_Click();

    // --- navigation events, recording and playback (frmBrowserNavigation.cpp)
    void wbMyBrowser_BeforeNavigate2(const NavigationEvent &navigation);
    void CreateTemporarySession(const NavigationEvent &navigation, const QString &pageUrl, const QString &action,
                                QString postData);
    void wbMyBrowser_DocumentComplete(const dom::Window &window, const QString &url);
    void cmdFill_Click();  // Go to

    // --- shared members
    qint32 lngSessionId = 0;
    qint32 lngBookmarkId = 0;
    qint32 lngPopupCount = 0;
    qint32 glngCurTab = 0;
    qint32 glngNoOfPermanentSession = 0;
    QString strLastUrl;
    QString gstrSessionPath;
    QString gstrCurMode;
    QString strLastFillUrl;
    bool bRecordFlag = false;
    // Page form list: the page address and the form action of every form listed since last emptied.
    qint32 lngPageFormCount = 0;
    QStringList strPageFormUrl;
    QStringList strPageFormAction;
    FieldList fieldList;  // strFieldName() / strFieldValue()

    // --- controls
    QWidget *Frame1 = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdPlayback = nullptr;
    QPushButton *cmdHideRecord = nullptr;
    QPushButton *cmdRecord = nullptr;
    QPushButton *cmdAutoHide = nullptr;
    QPushButton *cmdPrompt = nullptr;
    QPushButton *cmdAutoClick = nullptr;
    QPushButton *cmdBookmark = nullptr;
    QLabel *lblUrl = nullptr;
    QLineEdit *txtUrl = nullptr;
    BrowserControl *wbMyBrowser = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QTreeView *lvwPermanentView = nullptr;
    QTreeView *ListView1View = nullptr;
    RecordList lvwPermanent;
    RecordList ListView1;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdFill = nullptr;
    QLabel *statusPanel1 = nullptr;
    QLabel *statusPanel2 = nullptr;
    QTimer Timer1;

    QAction *mnuProxy = nullptr;
    QAction *mnuHome = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuHideRecord = nullptr;
    QAction *mnuAutoHide = nullptr;
    QAction *mnuPromptFill = nullptr;
    QAction *mnuManualClick = nullptr;
    QAction *mnuAutoClick = nullptr;
    QAction *mnuNoFill = nullptr;
    QAction *mnuAutoRecord = nullptr;
    QAction *mnuBlock = nullptr;
    QAction *mnuWebsite = nullptr;
    QAction *mnuAbout = nullptr;

    frmProxy *proxyDialog = nullptr;
    frmHome *homeDialog = nullptr;
    frmEdit *editDialog = nullptr;
    frmBookmark *bookmarkDialog = nullptr;

    // The session folder's files, found by their records' addresses.
    SessionFolder sessionFolder;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void setFillMode(QAction *checked);
    // Asks about unsaved temporary records; true when the program may end.
    bool confirmExit();
    void closePopups();
    frmHome &homePageDialog();
    // Tells the user that a file operation failed, naming the file and the reason.
    void tellFileFailure(const QString &what, const FileResult &result);

    BrowserOptions m_options;
    MessageSeam &m_messages;
    QWebEngineProfile *m_profile = nullptr;
    bool m_exitConfirmed = false;
    // The record panel's tab control and tab strip heights, in twips, as the layout reads them.
    int m_tabHeightTwips;
    int m_tabStripTwips;
};
