#include "shell/BrowserControl.h"

#include <QAction>
#include <QWebEnginePage>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>

namespace {

class BrowserPage : public QWebEnginePage {
public:
    BrowserPage(QWebEngineProfile *profile, BrowserControl *control)
        : QWebEnginePage(profile, control), m_control(control) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        NavigationEvent navigation;
        navigation.url = url.toString();
        navigation.isMainFrame = isMainFrame;
        emit m_control->BeforeNavigate2(navigation);
        return true;
    }

private:
    BrowserControl *m_control;
};

} // namespace

BrowserControl::BrowserControl(QWebEngineProfile *profile, QWidget *parent) : QWebEngineView(parent)
{
    auto *page = new BrowserPage(profile, this);
    setPage(page);
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool) {
        dom::Window window;
        window.url = url().toString();
        emit DocumentComplete(window, window.url);
    });
    connect(page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) { emit NewWindow2(request); });
    QAction *back = pageAction(QWebEnginePage::Back);
    connect(back, &QAction::changed, this, [this, back] { emit CommandStateChange(kCommandBack, back->isEnabled()); });
}

void BrowserControl::Navigate(const QString &address)
{
    load(QUrl::fromUserInput(address));
}

void BrowserControl::Navigate2(const QString &address)
{
    load(QUrl::fromUserInput(address));
}

void BrowserControl::GoBack()
{
    triggerPageAction(QWebEnginePage::Back);
}

void BrowserControl::applyEdits(const dom::EditList &, std::function<void(bool)> done)
{
    if (done)
        done(false);
}
