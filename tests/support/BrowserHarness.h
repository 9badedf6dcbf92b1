// SPDX-License-Identifier: MIT
#pragma once

#include "ScriptedMessages.h"
#include "Widgets.h"
#include "browser/BrowserProfile.h"
#include "browser/DataFolderLock.h"
#include "browser/EngineSetup.h"
#include "browser/WebView.h"
#include "window/BrowserWindow.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>

class QAction;
class QDialog;
class QLineEdit;
class QPushButton;

// Runs the real main window with the real web engine on a data folder of its own.
// Place files under dataDir() before start() to begin with them; answers to message boxes
// are scripted on `messages`.
class BrowserHarness {
public:
    BrowserHarness();
    ~BrowserHarness();

    QString dataDir() const { return m_dataDir.path(); }
    QString sessionDir() const;  // dataDir/session
    // Writes a file (parent folders made) relative to the data folder.
    void writeDataFile(const QString &relativePath, const QByteArray &content) const;

    // Constructs the main window, runs its start-up and shows it.
    BrowserWindow &start(const QString &startAddress = {});
    // Ends the window (without questions) and starts a new one on the same data folder.
    BrowserWindow &restart(const QString &startAddress = {});
    void stop();
    BrowserWindow &browser() { return *m_browser; }

    // The window's controls, by object name, as a user finds them by what they show.
    QPushButton *button(const QString &objectName);
    QAction *menuItem(const QString &objectName);
    QLineEdit *addressBox();
    // Types the address into the address box and clicks Go.
    void go(const QString &address);
    // Go, then waits for the document at the address.
    bool goAndWait(const QUrl &url)
    {
        go(url.toString());
        return waitForDocument(url);
    }

    // Waits until the top document (or a frame) completed at this address; each completion
    // counts once, so waiting twice for one address needs two loads of it.
    bool waitForDocument(const QUrl &url, int timeoutMs = 20000);
    bool waitForDocument(const QString &url, int timeoutMs = 20000) { return waitForDocument(QUrl(url), timeoutMs); }
    // The addresses completed so far and not yet waited for, in order.
    const QStringList &completedUrls() const { return m_completed; }
    void forgetCompleted() { m_completed.clear(); }

    // Clicks the first element matching the CSS selector with the mouse, as a user would
    // (scripts' own clicks carry no user gesture), with the left button unless told. False when
    // there is no such element.
    bool clickElement(const QString &selector, Qt::MouseButton button = Qt::LeftButton);

    // Runs the event loop until the condition holds; it is checked after each event, so a wait
    // costs no more than the events it waits for.
    static bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 20000);
    // Runs the event loop for that long.
    static void runEventsFor(int ms);
    // Runs `act` on the next modal dialog once it is shown (a dialog opened with exec()).
    static void onNextModal(const std::function<void(QDialog &)> &act, int timeoutMs = 20000);

    ScriptedMessages messages;
    // Set before start(): the window keeps passwords there instead of the desktop keyring.
    SecretStore *secretStore = nullptr;

private:
    QTemporaryDir m_dataDir;
    std::unique_ptr<DataFolderLock> m_folderLock;
    std::unique_ptr<QWebEngineProfile> m_profile;  // outlives its window, as the program's
    std::unique_ptr<BrowserWindow> m_browser;
    QStringList m_completed;
};

// main() for test executables that run the web engine: the engine needs its set-up before
// the QApplication exists, which QTEST_MAIN cannot do.
#define QUILLSET_E2E_MAIN(TestObject)                                                                                       \
    int main(int argc, char *argv[])                                                                                        \
    {                                                                                                                       \
        prepareWebEngine();                                                                                                 \
        QApplication app(argc, argv);                                                                                       \
        app.setQuitOnLastWindowClosed(false);                                                                               \
        QTEST_DISABLE_KEYPAD_NAVIGATION                                                                                     \
        TestObject test;                                                                                                    \
        return QTest::qExec(&test, argc, argv);                                                                             \
    }
