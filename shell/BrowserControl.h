#pragma once

#include "playback/DomModel.h"

#include <QByteArray>
#include <QString>
#include <QWebEngineView>

#include <functional>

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

    void Navigate(const QString &address);
    void Navigate2(const QString &address);
    void GoBack();

    // Applies an edit list in the page in one call; done(false) when an edit's element is gone.
    void applyEdits(const dom::EditList &edits, std::function<void(bool ok)> done = {});

signals:
    void BeforeNavigate2(const NavigationEvent &navigation);
    // For each document: every same-origin frame's first, then the top document's.
    void DocumentComplete(const dom::Window &window, const QString &url);
    // The handler opens the request in a window of its own, or leaves it (blocked).
    void NewWindow2(QWebEngineNewWindowRequest &request);
    void CommandStateChange(int command, bool enable);
};

// The engine's own command number for Back.
inline constexpr int kCommandBack = 2;
