#pragma once

#include "playback/DomModel.h"
#include "shell/NavigationEvent.h"

#include <QList>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>

class QWebEngineLoadingInfo;
class QWebEngineNewWindowRequest;
class QWebEngineProfile;

// The embedded web browser: a Qt WebEngine view that reports each navigation before it leaves
// and each completed document with a snapshot of it. A page agent in an isolated world reads the
// documents, reports submissions and applies the edits the program sends back.
class WebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit WebView(QWebEngineProfile *profile, QWidget *parent = nullptr);
    ~WebView() override;

    // Goes to an address as a user types it (a missing scheme is guessed).
    void navigate(const QString &address);
    void goBack();

    // Applies an edit list in the page in one call; done(false) when an edit's element is gone.
    void applyEdits(const dom::EditList &edits, std::function<void(bool ok)> done = {});

signals:
    // For a form submission the window is the submitting document and its frames, read at the
    // moment of submitting; for other navigations it holds only the current address.
    void navigationStarting(const NavigationEvent &navigation);
    // For each document: every same-origin frame's first, then the top document's.
    void documentCompleted(const dom::Window &window, const QString &url);
    // The receiver opens the request in a window of its own, or leaves it (blocked).
    void newWindowRequested(QWebEngineNewWindowRequest &request);
    void backAvailableChanged(bool available);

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
    void onNavigationRequested(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame);
    void onSubmission(const QString &json);
    void onFrameComplete(const QString &json);
    void onLoadingChanged(const QWebEngineLoadingInfo &loading);
    void emitDocumentComplete(const dom::Window &window);
    void emitAddressOnly(const QUrl &url);

    QList<Submission> m_submissions;
    int m_loadSerial = 0;
    bool m_closing = false;  // the page answers its pending scripts while it is destroyed
};
