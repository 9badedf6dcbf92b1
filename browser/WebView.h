// SPDX-License-Identifier: MIT
#pragma once

#include "agent/PageAgentLink.h"
#include "browser/NavigationEvent.h"
#include "playback/DomModel.h"

#include <QHash>
#include <QList>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <optional>

class QWebEngineLoadingInfo;
class QWebEngineNewWindowRequest;
class QWebEngineProfile;

// The embedded web browser: a Qt WebEngine view that reports each navigation before it leaves
// and each completed document. Its page agent (PageAgentLink) tells about documents, reads them
// on request, reports submissions and new forms while recording, watches a document for a form
// that playback waits for, and applies the edits the program sends back; the view joins each
// submission the agent reports with the navigation that sends it.
class WebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit WebView(QWebEngineProfile *profile, QWidget *parent = nullptr);
    ~WebView() override;

    // Goes to an address as a user types it (a missing scheme is guessed).
    void navigate(const QString &address);
    void goBack();

    // What the page agent is to report, read and do in the page.
    PageAgentLink &agent() const { return *m_agent; }
    // The documents at the frame paths are about to get the values of a record sent to
    // `recordAction`: their form submissions may go to its origin only, as the agent reads them
    // before its click and as they leave, and as the navigation request they make says.
    void guardSending(const QList<QList<int>> &framePaths, const QString &recordAction);
    // The document shown is being checked, or filled for a dry run: it sends no form until another
    // one has loaded.
    void holdSending();

signals:
    // For a form submission, the body it posted and the submitting document come with it when
    // already read, else in submissionRead with the same submission id (with the URL-encoded
    // data of a GET submission too, which its address holds as well).
    void navigationStarting(const NavigationEvent &navigation);
    void submissionRead(int submissionId, const QByteArray &postData, const dom::Window &window);
    // For each document: its frames' first (deepest first), then the document's own. A document
    // that was not read, or cannot be (another site's frame, a failed load), has no document.
    // While recording, read documents come with their forms.
    void documentCompleted(const dom::Window &window, const QString &url);
    // Recording began on the completed document: it comes again, with its frames and forms.
    void documentListed(const dom::Window &window);
    // While recording: forms that appeared in a document after it completed.
    void formsAppeared(const QString &url, const QList<dom::Form> &forms);
    void documentChanged(const QList<int> &framePath);
    // A guarded document's form was not sent: it would have gone to `url`.
    void sendRefused(const QString &url);
    // The receiver opens the request in a window of its own, or leaves it (blocked).
    void newWindowRequested(QWebEngineNewWindowRequest &request);
    void backAvailableChanged(bool available);
    // The top window's load ended without a document: the user or the page stopped it. A load
    // given up for the next navigation is not reported.
    void loadStopped(const QString &url);

private:
    // What was sent and the submitting document, read after the submission.
    struct SubmissionContent {
        QByteArray postData;
        dom::Window window;
    };

    void askCompletion(const QUrl &url, bool addAgent);
    void onNavigationRequested(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame);
    void onNewWindowRequested(QWebEngineNewWindowRequest &request);
    void onDocumentLoaded(const dom::Window &window);
    void onSubmission(const PageAgentLink::Submission &submission);
    void onSubmissionRead(int submissionId, const QByteArray &postData, const dom::Window &window);
    void onDocumentListed(const dom::Window &window);
    void onLoadingChanged(const QWebEngineLoadingInfo &loading);
    bool isOfCurrentDocument(const dom::Window &completion) const;
    void completeLoad(dom::Window completion);
    void emitDocumentComplete(const dom::Window &window);
    // Completes the load with a document that is not read: its address alone.
    void completeAddressOnly(const QUrl &url);

    PageAgentLink *m_agent;
    QList<PageAgentLink::Submission> m_submissions;
    QHash<int, SubmissionContent> m_submittedContent;  // read before their navigation came
    bool m_documentCompleted = false;                  // the latest load's document was reported
    bool m_loadFinished = false;
    std::optional<dom::Window> m_agentCompletion;  // the agent's report of the document now loading
};
