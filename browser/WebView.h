// SPDX-License-Identifier: MIT
#pragma once

#include "browser/NavigationEvent.h"
#include "playback/DomModel.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <functional>

class QWebEngineLoadingInfo;
class QWebEngineNewWindowRequest;
class QWebEngineProfile;

// The embedded web browser: a Qt WebEngine view that reports each navigation before it leaves
// and each completed document. A page agent in an isolated world tells about documents, reads
// them on request, reports submissions and new forms while recording, watches a document for a
// form that playback waits for, and applies the edits the program sends back. Only documents
// that are recorded, or that a record may be played in, get the agent: an isolated world costs
// every document of the tab that has one a few milliseconds.
class WebView : public QWebEngineView {
    Q_OBJECT
public:
    // How an edit list went: all made; an element to write was gone; the page drew the written
    // form again before the click; the element to click was disabled; no element of the page
    // fits the recorded click; the click would have sent the form elsewhere (sendRefused).
    enum class EditResult { Done, Gone, Replaced, Disabled, Missing, Refused };

    explicit WebView(QWebEngineProfile *profile, QWidget *parent = nullptr);
    ~WebView() override;

    // Goes to an address as a user types it (a missing scheme is guessed).
    void navigate(const QString &address);
    void goBack();

    // While recording, the agent reports submissions (with the submitting document) and the
    // forms of every document, those that appear later included; otherwise only completions.
    void setRecording(bool on);
    // A record waits for the next document of the page: its completion brings it whole.
    void setWholeCompletion(bool on);
    // Whether a record may be played in a document at this address, in a frame or the top window.
    void setPlaybackCheck(std::function<bool(const QString &url)> mayPlayAt);

    // Reads the window at the frame path whole, with its frames one level deep. Nothing is
    // called back when the page is replaced meanwhile.
    void readWindow(const QList<int> &framePath, std::function<void(const dom::Window &)> done);
    // Reports documentChanged whenever the document at the frame path changes, until stopped.
    void watchDocument(const QList<int> &framePath);
    void stopWatching();

    // What a click on the submit element would send, sent nothing: {"method", "action" (where it
    // goes as the page stands now), "entries": [{"name", "value" (URL-encoded as sent), "secret"
    // (of a password box)}]}; empty when it sends no form. Where `element` names none (a click found
    // by its description, or no click), the document's form of index `form` sent by itself.
    void readWouldSend(const QList<int> &framePath, int element, int form, std::function<void(const QJsonObject &)> done);
    // Applies an edit list in the page: writes first, then, once the page has seen them, clicks.
    void applyEdits(const dom::EditList &edits, std::function<void(EditResult)> done = {});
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
    // A submission the agent reported, waiting for the navigation that sends it: a POST to its
    // url, or a GET to its url with the data as the query.
    struct Submission {
        int id = 0;
        QUrl url;
        bool isPost = false;
        QString target;
        QString click;  // the element whose click made the page's script send the form
    };
    // What was sent and the submitting document, read after the submission.
    struct SubmissionContent {
        QByteArray postData;
        dom::Window window;
    };

    void installPageAgent();
    QString agentOptions() const;
    // Whether documents at this address get the agent.
    bool wantsAgent(const QString &url) const;
    // Tells the agent of this document and of the next ones what the program wants reported.
    void updateAgentOptions();
    void scheduleAgentScriptRefresh();
    // Gives the documents yet to come the agent with the options as they are now, or none.
    void refreshAgentScript();
    // Puts the agent into the document shown, which came without it, then calls done.
    void addAgentToDocument(const std::function<void()> &done = {});
    void askCompletion(const QUrl &url, bool addAgent);
    // Runs the script with the agent, when the document has it; done gets undefined otherwise.
    void runInAgent(const QString &script, const std::function<void(const QVariant &)> &done = {});
    void runInAgentWorld(const QString &script, const std::function<void(const QVariant &)> &done = {});
    void onNavigationRequested(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame);
    void onNewWindowRequested(QWebEngineNewWindowRequest &request);
    void onAgentMessage(const QString &kind, const QJsonObject &message);
    void onSubmission(const QJsonObject &message);
    void onSubmittedWindow(const QJsonObject &message);
    void onFormsAdded(const QJsonObject &message);
    void onEditsApplied(const QJsonObject &message);
    void onLoadingChanged(const QWebEngineLoadingInfo &loading);
    bool isOfCurrentDocument(const QJsonObject &completion) const;
    void completeLoad(const QJsonObject &completion);
    void emitDocumentComplete(const dom::Window &window);
    // Completes the load with a document that is not read: its address alone.
    void completeAddressOnly(const QUrl &url);

    QWebEngineScript m_agentScript;
    QWebEngineScript m_optionsScript;  // what the program wants reported, for the agent of a new document
    bool m_agentScriptInstalled = false;
    bool m_agentScriptStale = false;  // a refresh of the injected script is on its way
    QString m_nextDocumentUrl;        // where the top window's latest navigation goes
    bool m_documentHasAgent = false;  // known to have it: it reported, answered or was given it
    std::function<bool(const QString &)> m_mayPlayAt;
    bool m_recording = false;
    bool m_wholeCompletion = false;
    QList<Submission> m_submissions;
    QHash<int, SubmissionContent> m_submittedContent;  // read before their navigation came
    QHash<int, std::function<void(EditResult)>> m_editCallbacks;
    int m_nextTicket = 0;
    int m_loadSerial = 0;
    int m_completedSerial = 0;
    bool m_loadFinished = false;
    QJsonObject m_agentCompletion;  // the agent's report of the document now loading
    bool m_closing = false;         // the page answers its pending scripts while it is destroyed
};
