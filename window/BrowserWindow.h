// SPDX-License-Identifier: MIT
#pragma once

#include "browser/PageZoom.h"
#include "session/Player.h"
#include "storage/ProgramSettings.h"
#include "window/WindowSettings.h"

#include <QMainWindow>
#include <QString>
#include <QTimer>

#include <optional>

class BrowserKeys;
class DownloadManager;
class FindBar;
class FullScreenMode;
class MessageSeam;
class PopupBlocker;
class ProxyDialog;
class QAction;
class QLineEdit;
class QPushButton;
class QWebEngineProfile;
class RecordEditor;
class RecordPanel;
class RecordStore;
class Recorder;
class SecretStore;
class StatusPanel;
class HomePageDialog;
class WebView;
struct NavigationEvent;
namespace dom {
struct Window;
}

// What the program is started with.
struct BrowserOptions {
    QString dataDir;                     // the data folder: session folder, settings file and proxy database live here
    QString startAddress;                // opened instead of the home page for this run, when not empty
    SecretStore *secretStore = nullptr;  // stands in for the desktop keyring when set
};

// The main window: the mode buttons, the address box, the browser, the record panel and the
// status bar. It wires the collaborators that do the work (recording, playback, the records'
// files, their editing, the pop-up blocker) and carries out the menu and button commands.
class BrowserWindow : public QMainWindow {
    Q_OBJECT
public:
    // The profile outlives the window: every page of it goes with the window.
    BrowserWindow(const BrowserOptions &options, QWebEngineProfile &profile, MessageSeam &messages,
                  QWidget *parent = nullptr);

    // Start-up: loads the records and the home page, then goes to it. Runs once, before showing.
    void start();

    // The status bar: the first panel carries every status text, the second the pop-up texts.
    QString statusText() const;
    QString popupStatusText() const;
    // The address of the document that completed last, which Bookmark keeps.
    QString lastCompletedUrl() const { return m_lastCompletedUrl; }

    WebView &webView() const { return *m_webView; }
    RecordStore &recordStore() const { return *m_recordStore; }
    RecordPanel &recordPanel() const { return *m_recordPanel; }
    Recorder &recorder() const { return *m_recorder; }
    Player &player() const { return *m_player; }
    PopupBlocker &popupBlocker() const { return *m_popupBlocker; }
    DownloadManager &downloads() const { return *m_downloadManager; }

    // Go: records forms from now on, plays back, and goes to the address in the address box.
    void go();
    void goBack();
    void goToWebsite();
    // Exit, after switching an active proxy off; asks first while temporary records remain.
    void exit();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void connectCollaborators();
    // What the browser's engine leaves to the program: keys, find, downloads, sign-in, certificate
    // and permission questions, full screen, a crashed page.
    void buildBrowserServices();
    void connectKeys();
    void focusAddressBox();

    void setStatusText(const QString &text);
    void setPopupStatusText(const QString &text);
    void fitPopupStatusPanel();
    void animateStatus();
    // "Going to ..." and the disabled Bookmark button, once a navigation has taken a moment.
    void announceNavigation(const QString &url);
    void showNavigationStatus();
    // Neither the pending announcement nor the animation goes on.
    void stopNavigationStatus();

    void toggleAutoRecord();
    void toggleAutoHide();
    void togglePromptBeforeFill();
    void toggleAddressBoxFollowsPage();
    void toggleBlocking();
    void chooseAutoClick();
    void chooseManualClick();
    void chooseNoFill();
    void chooseFillMode(Player::FillMode mode);
    // Each shows the mode in its menu item and button.
    void setFillMode(Player::FillMode mode);
    void setAutoHide(bool on);
    void setPromptBeforeFill(bool on);
    void setAddressBoxFollowsPage(bool on);
    // The modes kept from the last run, or a first start's.
    void restoreModes();
    // Keeps the modes for the next run.
    void keepModes();
    // Says once a run that the settings file is of no use.
    void tellSettingsProblem(const QString &text);
    // While the address box follows the page: the address of the page shown.
    void showPageAddress();
    void toggleKeyring();
    void onKeyringMoved(bool intoKeyring, const QStringList &notMoved);

    void toggleRecordPanel();
    // After a navigation command: hides the record panel while Auto Hide is on.
    void autoHideRecordPanel();
    void updateLayout();

    void onNavigationStarting(const NavigationEvent &navigation);
    void onDocumentComplete(const dom::Window &window, const QString &url);
    void onLoadStopped();
    // What every end of a load does: the status animation stops, Bookmark keeps the address.
    void endLoad(const QString &url);
    // Go to: the selected record of the current tab.
    void goToSelectedRecord();
    // The key of the current tab's selected record; without one, the user is told to select one.
    std::optional<QString> selectedRecordKey();
    void goToRecord(const QString &url);
    void editRecord(const QString &temporaryKey);
    void bookmarkPage();
    void editHomePage();
    void editProxy();
    void showDownloads();
    void showAbout();
    // Asks about unsaved temporary records; true when the program may end.
    bool confirmExit();

    BrowserOptions m_options;
    MessageSeam &m_messages;
    QWebEngineProfile *m_profile = nullptr;

    QPushButton *m_backButton = nullptr;
    QPushButton *m_goButton = nullptr;
    QPushButton *m_hideRecordButton = nullptr;
    QPushButton *m_autoRecordButton = nullptr;
    QPushButton *m_autoHideButton = nullptr;
    QPushButton *m_promptButton = nullptr;
    QPushButton *m_autoClickButton = nullptr;
    QPushButton *m_bookmarkButton = nullptr;
    QLineEdit *m_addressBox = nullptr;
    WebView *m_webView = nullptr;
    RecordPanel *m_recordPanel = nullptr;
    StatusPanel *m_statusPanel = nullptr;
    StatusPanel *m_popupStatusPanel = nullptr;
    QTimer m_statusAnimation;
    QTimer m_navigationStatusDelay;
    QString m_navigationStatus;  // what the announcement of the latest navigation shows
    int m_statusTextWrites = 0;  // texts written to the status bar so far
    int m_statusTextWritesAtAnnouncement = 0;

    QAction *m_hideRecordAction = nullptr;
    QAction *m_autoHideAction = nullptr;
    QAction *m_addressFollowsAction = nullptr;
    QAction *m_promptAction = nullptr;
    QAction *m_manualClickAction = nullptr;
    QAction *m_autoClickAction = nullptr;
    QAction *m_noFillAction = nullptr;
    QAction *m_autoRecordAction = nullptr;
    QAction *m_blockAction = nullptr;
    QAction *m_keyringAction = nullptr;

    Recorder *m_recorder = nullptr;
    Player *m_player = nullptr;
    RecordStore *m_recordStore = nullptr;
    RecordEditor *m_recordEditor = nullptr;
    PopupBlocker *m_popupBlocker = nullptr;
    ProxyDialog *m_proxyDialog = nullptr;
    HomePageDialog *m_homePageDialog = nullptr;
    FindBar *m_findBar = nullptr;
    DownloadManager *m_downloadManager = nullptr;
    FullScreenMode *m_fullScreen = nullptr;
    std::optional<PageZoom> m_zoom;
    ProgramSettings m_programSettings;
    WindowSettings m_windowSettings{m_programSettings};
    bool m_settingsProblemTold = false;

    QString m_lastCompletedUrl;
    bool m_exitConfirmed = false;
};
