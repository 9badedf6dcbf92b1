// SPDX-License-Identifier: MIT
#include "browser/WebView.h"

#include "browser/WebPage.h"
#include "playback/HomeOrigin.h"
#include "records/Logging.h"

#include <QAction>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>

#include <algorithm>

namespace {

// How many reported submissions wait for their navigation; a page that builds FormData objects
// for its own use must not make the list grow without end.
constexpr int kMaxWaitingSubmissions = 8;

const QString kPostHeaders = QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n");

QUrl withoutFragment(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

}  // namespace

WebView::WebView(QWebEngineProfile *profile, QWidget *parent) : QWebEngineView(parent)
{
    auto *page = new WebPage(profile, this);
    setPage(page);
    m_agent = new PageAgentLink(page);
    connect(m_agent, &PageAgentLink::documentLoaded, this, &WebView::onDocumentLoaded);
    connect(m_agent, &PageAgentLink::frameCompleted, this, &WebView::emitDocumentComplete);
    connect(m_agent, &PageAgentLink::submissionReported, this, &WebView::onSubmission);
    connect(m_agent, &PageAgentLink::submissionRead, this, &WebView::onSubmissionRead);
    connect(m_agent, &PageAgentLink::documentListed, this, &WebView::onDocumentListed);
    connect(m_agent, &PageAgentLink::formsAppeared, this, &WebView::formsAppeared);
    connect(m_agent, &PageAgentLink::documentChanged, this, &WebView::documentChanged);
    connect(m_agent, &PageAgentLink::sendRefused, this, &WebView::sendRefused);
    connect(page, &WebPage::navigationRequested, this, &WebView::onNavigationRequested);
    connect(page, &QWebEnginePage::loadingChanged, this, &WebView::onLoadingChanged);
    connect(page, &QWebEnginePage::newWindowRequested, this, &WebView::onNewWindowRequested);
    connect(page, &WebPage::submissionRefused, this,
            [this](const QUrl &url) { emit sendRefused(url.toString(QUrl::FullyEncoded)); });
    QAction *back = pageAction(QWebEnginePage::Back);
    connect(back, &QAction::changed, this, [this, back] { emit backAvailableChanged(back->isEnabled()); });
}

WebView::~WebView()
{
    m_agent->detach();
    delete page();
}

void WebView::navigate(const QString &address)
{
    load(QUrl::fromUserInput(address));
}

void WebView::goBack()
{
    triggerPageAction(QWebEnginePage::Back);
}

void WebView::onNavigationRequested(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame)
{
    if (isMainFrame)
        m_agent->setNextDocument(url.toString(QUrl::FullyEncoded));
    else
        m_agent->prepareFrame(url.toString(QUrl::FullyEncoded), m_loadFinished);
    // A server's redirect is part of the navigation already announced.
    if (type == QWebEnginePage::NavigationTypeRedirect)
        return;
    NavigationEvent navigation;
    navigation.url = url.toString(QUrl::FullyEncoded);
    navigation.isMainFrame = isMainFrame;
    navigation.window.url = this->url().toString(QUrl::FullyEncoded);
    if (type == QWebEnginePage::NavigationTypeFormSubmitted) {
        // The agent may report one submission more than once, and page scripts' own FormData
        // objects as well: the latest report for this address is the one being sent.
        const QUrl destination = withoutFragment(url);
        const QUrl queryless = destination.adjusted(QUrl::RemoveQuery);
        for (qsizetype i = m_submissions.size() - 1; i >= 0; --i) {
            const PageAgentLink::Submission &submission = m_submissions[i];
            const QUrl sentTo = withoutFragment(submission.url);
            if (submission.isPost ? sentTo != destination : sentTo.adjusted(QUrl::RemoveQuery) != queryless)
                continue;
            navigation.submissionId = submission.id;
            navigation.targetFrameName = submission.target;
            navigation.click = submission.click;
            if (submission.isPost) {
                navigation.isPost = true;
                navigation.headers = kPostHeaders;
            }
            if (const auto content = m_submittedContent.constFind(submission.id); content != m_submittedContent.cend()) {
                if (submission.isPost)
                    navigation.postData = content->postData;
                navigation.window = content->window;
                m_submittedContent.erase(content);
            }
            break;
        }
        m_submissions.clear();
    }
    emit navigationStarting(navigation);
}

// A filled form that a script sends to a new window elsewhere goes nowhere: the new window's page
// knows nothing of the fill. What the user opens stays theirs to open.
void WebView::onNewWindowRequested(QWebEngineNewWindowRequest &request)
{
    const QString guarded = static_cast<WebPage *>(page())->guardedAction();
    const QString url = request.requestedUrl().toString(QUrl::FullyEncoded);
    if (!guarded.isEmpty() && !request.isUserInitiated() && !sendsHome(url, guarded)) {
        qCInfo(lcPlayer) << "refused a new window of a filled document at" << loggedAddress(url);
        emit sendRefused(url);
        return;
    }
    emit newWindowRequested(request);
}

void WebView::onDocumentLoaded(const dom::Window &window)
{
    if (m_documentCompleted) {
        qCDebug(lcAgent) << "dropped a document report: the load was completed already";
        return;
    }
    m_agentCompletion = window;
    if (m_loadFinished && isOfCurrentDocument(window))
        completeLoad(window);
}

void WebView::onDocumentListed(const dom::Window &window)
{
    if (isOfCurrentDocument(window))
        emit documentListed(window);
    else
        qCDebug(lcAgent) << "dropped the forms of a document that is gone";
}

void WebView::onSubmission(const PageAgentLink::Submission &submission)
{
    if (m_submissions.size() == kMaxWaitingSubmissions) {
        qCDebug(lcAgent) << "dropped the oldest submission report: no navigation came for it";
        m_submissions.removeFirst();
    }
    m_submissions.append(submission);
}

void WebView::onSubmissionRead(int submissionId, const QByteArray &postData, const dom::Window &window)
{
    const auto waiting =
        std::find_if(m_submissions.cbegin(), m_submissions.cend(),
                     [submissionId](const PageAgentLink::Submission &submission) { return submission.id == submissionId; });
    if (waiting == m_submissions.cend()) {
        emit submissionRead(submissionId, postData, window);
        return;
    }
    // Read before its navigation came: it goes with the navigation.
    if (m_submittedContent.size() == kMaxWaitingSubmissions) {
        qCDebug(lcAgent) << "dropped" << m_submittedContent.size() << "submitted documents: no navigation came for them";
        m_submittedContent.clear();
    }
    m_submittedContent.insert(submissionId, SubmissionContent{postData, window});
}

void WebView::onLoadingChanged(const QWebEngineLoadingInfo &loading)
{
    switch (loading.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        if (static_cast<WebPage *>(page())->isRefusedLoad(loading.url()))
            return;
        m_agent->startDocument();
        m_documentCompleted = false;
        m_loadFinished = false;
        m_agentCompletion.reset();
        m_submittedContent.clear();
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        // No document completed. A load given up for another navigation is past already.
        if (withoutFragment(loading.url()) == withoutFragment(QUrl(m_agent->nextDocumentUrl())))
            emit loadStopped(loading.url().toString(QUrl::FullyEncoded));
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        completeAddressOnly(loading.url());  // the engine's error page is no document of the site
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus: break;
    }
    m_loadFinished = true;
    if (m_agentCompletion && isOfCurrentDocument(*m_agentCompletion)) {
        completeLoad(*m_agentCompletion);
        return;
    }
    const QUrl url = loading.url();
    const bool wanted = m_agent->wantsAgent(url.toString(QUrl::FullyEncoded));
    // Asking a document without the agent would give it the agent's world, and every later
    // document of the tab with it; one that has the agent but needs none has nothing to tell.
    if (!wanted && !m_agent->documentHasAgent()) {
        completeAddressOnly(url);
        return;
    }
    // The agent tells of its document's load itself; where its word has not come, ask. A
    // document that came without it while it is wanted (the script was swapped too late) gets it.
    askCompletion(url, wanted);
}

void WebView::askCompletion(const QUrl &url, bool addAgent)
{
    m_agent->askCompletion([this, url, addAgent](const std::optional<dom::Window> &completion) {
        // The agent's own report came meanwhile.
        if (m_documentCompleted)
            return;
        if (completion)
            completeLoad(*completion);
        else if (addAgent)
            m_agent->addAgentToDocument([this, url] { askCompletion(url, false); });
        else
            completeAddressOnly(url);
    });
}

// A document given up for the next may still tell of its load after that one started.
bool WebView::isOfCurrentDocument(const dom::Window &completion) const
{
    return withoutFragment(QUrl(completion.url)) == withoutFragment(url());
}

void WebView::completeLoad(dom::Window completion)
{
    m_documentCompleted = true;
    m_agentCompletion.reset();
    emitDocumentComplete(completion);
}

void WebView::completeAddressOnly(const QUrl &url)
{
    m_documentCompleted = true;
    dom::Window window;
    window.url = url.toString(QUrl::FullyEncoded);
    emit documentCompleted(window, window.url);
}

void WebView::emitDocumentComplete(const dom::Window &window)
{
    if (window.document) {
        for (const dom::Window &frame : window.document->frames)
            emitDocumentComplete(frame);
    }
    emit documentCompleted(window, window.url);
}

void WebView::holdSending()
{
    static_cast<WebPage *>(page())->holdSubmissions();
}

void WebView::guardSending(const QList<QList<int>> &framePaths, const QString &recordAction)
{
    static_cast<WebPage *>(page())->guardSubmissions(recordAction);
    m_agent->guardSending(framePaths, recordAction);
}
