#pragma once

#include "playback/DomModel.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>

class QWebEngineLoadingInfo;
class QWebEngineNewWindowRequest;
class QWebEngineProfile;

// What BeforeNavigate2 carries about one navigation of the top window or a frame.
struct NavigationEvent {
    dom::Window window;       // the navigating window as it stood when the navigation began
    QString url;              // destination address (with its query)
    QString targetFrameName;
    QByteArray postData;      // empty for a navigation without a body
    QString headers;          // the request header for the body, CR LF ended; empty without a body
    bool isMainFrame = true;
};

// The embedded web browser: a Qt WebEngine view with the operations and events the main
// window works with. A page agent in an isolated world reports documents and submissions.
class BrowserControl : public QWebEngineView {
    Q_OBJECT
public:
    explicit BrowserControl(QWebEngineProfile *profile, QWidget *parent = nullptr);
    ~BrowserControl() override;

    void Navigate(const QString &address);
    void Navigate2(const QString &address);
    void GoBack();

    // Applies an edit list in the page in one call; done(false) when an edit's element is gone.
    void applyEdits(const dom::EditList &edits, std::function<void(bool ok)> done = {});

signals:
    // For a form submission the window is the submitting document and its frames, read at the
    // moment of submitting; for other navigations it holds only the current address.
    void BeforeNavigate2(const NavigationEvent &navigation);
    // For each document: every same-origin frame's first, then the top document's.
    void DocumentComplete(const dom::Window &window, const QString &url);
    // The handler opens the request in a window of its own, or leaves it (blocked).
    void NewWindow2(QWebEngineNewWindowRequest &request);
    void CommandStateChange(int command, bool enable);

private:
    // A submission the agent reported, waiting for the navigation that sends it.
    struct Submission {
        QUrl url;
        bool isPost = false;
        QString target;
        QByteArray postData;
        dom::Window window;
    };

    void installPageAgent();
    void onNavigationRequest(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame);
    void onSubmission(const QString &json);
    void onFrameComplete(const QString &json);
    void onLoadingChanged(const QWebEngineLoadingInfo &loading);
    void emitDocumentComplete(const dom::Window &window);
    void emitAddressOnly(const QUrl &url);

    QList<Submission> m_submissions;
    int m_loadSerial = 0;
    bool m_closing = false;  // the page answers its pending scripts while it is destroyed
};

// The engine's own command number for Back.
inline constexpr int kCommandBack = 2;
