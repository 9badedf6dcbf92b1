// SPDX-License-Identifier: MIT
#pragma once

#include "playback/DomModel.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWebEngineScript>

#include <functional>
#include <optional>

class QWebEnginePage;

// The program's side of the page agent: it gives a page's documents the agent script, in its
// isolated world, where the program wants reports of them, asks the agent to read and fill them,
// and turns what the agent sends over the web channel into signals. Only documents that are
// recorded, or that a record may be played in, get the agent: an isolated world costs every
// document of the tab that has one a few milliseconds.
class PageAgentLink : public QObject {
    Q_OBJECT
public:
    // What the agent tells of.
    enum class Message {
        DocumentLoaded,
        FrameComplete,
        Submission,
        SubmittedWindow,
        DocumentListed,
        FormsAdded,
        DocumentChanged,
        EditsApplied,
        SendRefused
    };
    // The message of a kind the agent names; none for a kind it never sends.
    static std::optional<Message> messageOf(const QString &kind);

    // How an edit list went: all made; an element to write was gone; the page drew the written
    // form again before the click; the element to click was disabled; no element of the page
    // fits the recorded click; the click would have sent the form elsewhere (sendRefused).
    enum class EditResult { Done, Gone, Replaced, Disabled, Missing, Refused };

    // A submission as the agent reports it at once: a POST to its url, or a GET to its url with
    // the data as the query.
    struct Submission {
        int id = 0;
        QUrl url;
        bool isPost = false;
        QString target;
        QString click;  // the element whose click made the page's script send the form
    };

    // The link lives as long as the page, a child of it.
    explicit PageAgentLink(QWebEnginePage *page);

    // While recording, the agent reports submissions (with the submitting document) and the
    // forms of every document, those that appear later included; otherwise only completions.
    void setRecording(bool on);
    // A record waits for the next document of the page: its completion brings it whole.
    void setWholeCompletion(bool on);
    // Whether a record may be played in a document at this address, in a frame or the top window.
    void setPlaybackCheck(std::function<bool(const QString &url)> mayPlayAt);
    // Whether documents at this address get the agent.
    bool wantsAgent(const QString &url) const;

    // The top window is about to load the document at the address: the agent script follows
    // what that one wants.
    void setNextDocument(const QString &url);
    QString nextDocumentUrl() const { return m_nextDocumentUrl; }
    // A document has started loading: the agent's answers about the one before are dropped.
    void startDocument();
    // A frame of the document shown is about to load.
    void prepareFrame(const QString &url, bool pageLoaded);
    // Known to have the agent: it reported, answered or was given it.
    bool documentHasAgent() const { return m_documentHasAgent; }
    // Puts the agent into the document shown, which came without it, then calls done.
    void addAgentToDocument(const std::function<void()> &done = {});
    // The page is going: whatever it still answers is dropped.
    void detach() { m_detached = true; }

    // Asks the agent of the document shown for the completion it has not reported yet; done
    // gets no window when the document has no agent, and is not called when the report is on
    // its way.
    void askCompletion(std::function<void(const std::optional<dom::Window> &completion)> done);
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
    // The agent of each document at the frame paths reads where its forms go before its click and
    // as they leave: to the origin of `recordAction` only.
    void guardSending(const QList<QList<int>> &framePaths, const QString &recordAction);

signals:
    // The agent's report of the top document's load, as the program asked for it.
    void documentLoaded(const dom::Window &window);
    // A frame that loaded after its page completed.
    void frameCompleted(const dom::Window &window);
    void submissionReported(const PageAgentLink::Submission &submission);
    // What a reported submission sent, and the submitting document as it stood.
    void submissionRead(int submissionId, const QByteArray &postData, const dom::Window &window);
    // Recording began on a document that had completed: it comes again, with its frames and forms.
    void documentListed(const dom::Window &window);
    void formsAppeared(const QString &url, const QList<dom::Form> &forms);
    void documentChanged(const QList<int> &framePath);
    // A guarded document's form was not sent: it would have gone to `url`.
    void sendRefused(const QString &url);

private:
    QString agentOptions() const;
    // Tells the agent of this document and of the next ones what the program wants reported.
    void updateAgentOptions();
    void scheduleAgentScriptRefresh();
    // Gives the documents yet to come the agent with the options as they are now, or none.
    void refreshAgentScript();
    // Runs the script with the agent, when the document has it; done gets undefined otherwise.
    void runInAgent(const QString &script, const std::function<void(const QVariant &)> &done = {});
    void runInAgentWorld(const QString &script, const std::function<void(const QVariant &)> &done = {});
    void onMessage(const QString &kind, const QJsonObject &message);
    void onSubmission(const QJsonObject &message);
    void onEditsApplied(const QJsonObject &message);

    QWebEnginePage *m_page;
    QWebEngineScript m_agentScript;
    QWebEngineScript m_optionsScript;  // what the program wants reported, for the agent of a new document
    bool m_agentScriptInstalled = false;
    bool m_agentScriptStale = false;  // a refresh of the injected script is on its way
    QString m_nextDocumentUrl;        // where the top window's latest navigation goes
    bool m_documentHasAgent = false;
    std::function<bool(const QString &)> m_mayPlayAt;
    bool m_recording = false;
    bool m_wholeCompletion = false;
    QHash<int, std::function<void(EditResult)>> m_editCallbacks;
    int m_nextTicket = 0;
    int m_documentSerial = 0;
    bool m_detached = false;  // the page answers its pending scripts while it is destroyed
};
