// SPDX-License-Identifier: MIT
#include "browser/WebView.h"

#include "agent/PageAgentHost.h"
#include "browser/WebPage.h"
#include "playback/HomeOrigin.h"
#include "records/Logging.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>

static void initPageAgentResource()
{
    Q_INIT_RESOURCE(PageAgent);
}

namespace {

// How many reported submissions wait for their navigation; a page that builds FormData objects
// for its own use must not make the list grow without end.
constexpr int kMaxWaitingSubmissions = 8;

const QString kPostHeaders = QStringLiteral("Content-Type: application/x-www-form-urlencoded\r\n");

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing resource %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// The agent talks on the channel's transport itself: it needs no channel client.
const QString &agentSource()
{
    static const QString source = readResource(QStringLiteral(":/agent/PageAgent.js"));
    return source;
}

QWebEngineScript agentWorldScript(const QString &name, const QString &source)
{
    QWebEngineScript script;
    script.setName(name);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(source);
    return script;
}

QJsonObject parseObject(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QString jsonText(const QJsonValue &value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

QString pathArgument(const QList<int> &framePath)
{
    QJsonArray path;
    for (int index : framePath)
        path.append(index);
    return jsonText(path);
}

QList<int> pathOf(const QJsonValue &value)
{
    QList<int> path;
    for (const QJsonValue &index : value.toArray())
        path.append(index.toInt(-1));
    return path;
}

QUrl withoutFragment(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

WebView::EditResult editResultOf(const QString &text)
{
    if (text == QLatin1String("done"))
        return WebView::EditResult::Done;
    if (text == QLatin1String("replaced"))
        return WebView::EditResult::Replaced;
    if (text == QLatin1String("disabled"))
        return WebView::EditResult::Disabled;
    if (text == QLatin1String("missing"))
        return WebView::EditResult::Missing;
    if (text == QLatin1String("refused"))
        return WebView::EditResult::Refused;
    return WebView::EditResult::Gone;
}

}  // namespace

WebView::WebView(QWebEngineProfile *profile, QWidget *parent) : QWebEngineView(parent)
{
    auto *page = new WebPage(profile, this);
    setPage(page);
    installPageAgent();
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
    m_closing = true;
    delete page();
}

void WebView::installPageAgent()
{
    initPageAgentResource();
    auto *host = new PageAgentHost(this);
    connect(host, &PageAgentHost::messageReceived, this, &WebView::onAgentMessage);
    auto *channel = new QWebChannel(this);
    channel->registerObject(QStringLiteral("quillsetAgentHost"), host);
    // The channel's transport costs a document nothing until a script of that world runs in it.
    page()->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    m_agentScript = agentWorldScript(QStringLiteral("quillset-page-agent"), agentSource());
}

QString WebView::agentOptions() const
{
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("{submissions: %1, forms: %1, whole: %2}").arg(flag(m_recording), flag(m_wholeCompletion));
}

bool WebView::wantsAgent(const QString &url) const
{
    return m_recording || m_wholeCompletion || (m_mayPlayAt && m_mayPlayAt(url));
}

void WebView::setPlaybackCheck(std::function<bool(const QString &)> mayPlayAt)
{
    m_mayPlayAt = std::move(mayPlayAt);
}

void WebView::updateAgentOptions()
{
    if (m_documentHasAgent || m_recording) {
        const QString script = QStringLiteral("(__quillsetAgent.setOptions(%1), true)").arg(agentOptions());
        runInAgent(script, [this](const QVariant &told) {
            // Recording from now on, in a document that came without the agent.
            if (!told.toBool() && m_recording)
                addAgentToDocument();
        });
    }
    scheduleAgentScriptRefresh();
}

// Swapping the script costs the engine an update of its scripts, which inside a navigation
// request (playback's options change there) would hold the request back. The next document
// comes long after the current event has returned, so the swap waits for that.
void WebView::scheduleAgentScriptRefresh()
{
    if (m_agentScriptStale)
        return;
    m_agentScriptStale = true;
    QMetaObject::invokeMethod(this, &WebView::refreshAgentScript, Qt::QueuedConnection);
}

// The channel transport exists in the top frame only; the agent there reaches same-origin frames.
// Each new document's agent starts with what the program wants reported, which a small script
// of its own gives it: the agent's own text never changes, so the engine compiles it once.
void WebView::refreshAgentScript()
{
    m_agentScriptStale = false;
    const bool wanted = wantsAgent(m_nextDocumentUrl);
    const QString options =
        wanted ? QStringLiteral("Object.assign(window.__quillsetOptions || (window.__quillsetOptions = {}), %1);")
                     .arg(agentOptions())
               : QString();
    if (wanted == m_agentScriptInstalled && (!wanted || options == m_optionsScript.sourceCode()))
        return;
    QWebEngineScriptCollection &scripts = page()->scripts();
    if (m_agentScriptInstalled) {
        scripts.remove(m_optionsScript);
        scripts.remove(m_agentScript);
    }
    m_agentScriptInstalled = wanted;
    if (!wanted)
        return;
    // The options first, so that the agent starts with them.
    m_optionsScript = agentWorldScript(QStringLiteral("quillset-page-agent-options"), options);
    scripts.insert(m_optionsScript);
    scripts.insert(m_agentScript);
}

void WebView::addAgentToDocument(const std::function<void()> &done)
{
    m_documentHasAgent = true;
    // Started in a complete document, the agent hears of no load; told the options, it lists the
    // forms already there as a recording does from then on.
    const QString script = agentSource() + QStringLiteral("\n__quillsetAgent.setOptions(%1), true").arg(agentOptions());
    runInAgentWorld(script, [done](const QVariant &) {
        if (done)
            done();
    });
}

void WebView::setRecording(bool on)
{
    if (on == m_recording)
        return;
    m_recording = on;
    updateAgentOptions();
}

void WebView::setWholeCompletion(bool on)
{
    if (on == m_wholeCompletion)
        return;
    m_wholeCompletion = on;
    // It concerns the documents to come alone: the one shown has completed, and telling it now,
    // as a navigation is asked for, would only hold that navigation back.
    scheduleAgentScriptRefresh();
}

void WebView::runInAgent(const QString &script, const std::function<void(const QVariant &)> &done)
{
    runInAgentWorld(QStringLiteral("typeof __quillsetAgent === 'object' ? (%1) : undefined").arg(script), done);
}

void WebView::runInAgentWorld(const QString &script, const std::function<void(const QVariant &)> &done)
{
    if (!done) {
        page()->runJavaScript(script, QWebEngineScript::ApplicationWorld);
        return;
    }
    QPointer<WebView> self(this);
    const int serial = m_loadSerial;
    page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self, serial, done](const QVariant &result) {
        // An answer about a document that is gone is no answer.
        if (self && !self->m_closing && self->m_loadSerial == serial)
            done(result);
        else
            qCDebug(lcAgent) << "dropped an answer of the page agent: its document is gone";
    });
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
    if (isMainFrame) {
        m_nextDocumentUrl = url.toString(QUrl::FullyEncoded);
        scheduleAgentScriptRefresh();
    } else if (!m_documentHasAgent
               && (m_loadFinished || (!m_agentScriptInstalled && wantsAgent(url.toString(QUrl::FullyEncoded))))) {
        // Only the agent tells of a frame that comes after its page completed (an advertisement),
        // and a frame with a record to play needs it in the page around it.
        addAgentToDocument();
    }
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
            const Submission &submission = m_submissions[i];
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

void WebView::onAgentMessage(const QString &kind, const QJsonObject &message)
{
    if (kind == QLatin1String("documentLoaded")) {
        m_documentHasAgent = true;
        if (m_completedSerial == m_loadSerial) {
            qCDebug(lcAgent) << "dropped a document report: the load was completed already";
            return;
        }
        m_agentCompletion = message;
        if (m_loadFinished && isOfCurrentDocument(message))
            completeLoad(message);
    } else if (kind == QLatin1String("frameComplete")) {
        emitDocumentComplete(dom::windowFromSnapshot(message));
    } else if (kind == QLatin1String("submission")) {
        onSubmission(message);
    } else if (kind == QLatin1String("submittedWindow")) {
        onSubmittedWindow(message);
    } else if (kind == QLatin1String("documentListed")) {
        if (isOfCurrentDocument(message))
            emit documentListed(dom::windowFromSnapshot(message));
        else
            qCDebug(lcAgent) << "dropped the forms of a document that is gone";
    } else if (kind == QLatin1String("formsAdded")) {
        onFormsAdded(message);
    } else if (kind == QLatin1String("documentChanged")) {
        emit documentChanged(pathOf(message.value(QLatin1String("framePath"))));
    } else if (kind == QLatin1String("editsApplied")) {
        onEditsApplied(message);
    } else if (kind == QLatin1String("sendRefused")) {
        emit sendRefused(message.value(QLatin1String("url")).toString());
    } else {
        qCWarning(lcAgent) << "the page agent sent a message of unknown kind" << kind;
    }
}

void WebView::onSubmission(const QJsonObject &message)
{
    Submission submission;
    submission.id = message.value(QLatin1String("id")).toInt();
    submission.url = QUrl(message.value(QLatin1String("url")).toString());
    if (!submission.url.isValid()) {
        qCDebug(lcAgent) << "dropped a submission report: its address is not valid";
        return;
    }
    submission.isPost = message.value(QLatin1String("method")).toString() == QLatin1String("post");
    submission.target = message.value(QLatin1String("target")).toString();
    submission.click = message.value(QLatin1String("click")).toString();
    if (m_submissions.size() == kMaxWaitingSubmissions) {
        qCDebug(lcAgent) << "dropped the oldest submission report: no navigation came for it";
        m_submissions.removeFirst();
    }
    m_submissions.append(std::move(submission));
}

void WebView::onSubmittedWindow(const QJsonObject &message)
{
    const int id = message.value(QLatin1String("id")).toInt();
    SubmissionContent content{message.value(QLatin1String("data")).toString().toUtf8(),
                              dom::windowFromSnapshot(message.value(QLatin1String("window")).toObject())};
    const auto waiting = std::find_if(m_submissions.cbegin(), m_submissions.cend(),
                                      [id](const Submission &submission) { return submission.id == id; });
    if (waiting == m_submissions.cend()) {
        emit submissionRead(id, content.postData, content.window);
        return;
    }
    // Read before its navigation came: it goes with the navigation.
    if (m_submittedContent.size() == kMaxWaitingSubmissions) {
        qCDebug(lcAgent) << "dropped" << m_submittedContent.size() << "submitted documents: no navigation came for them";
        m_submittedContent.clear();
    }
    m_submittedContent.insert(id, std::move(content));
}

void WebView::onFormsAdded(const QJsonObject &message)
{
    QList<dom::Form> forms;
    for (const QJsonValue &form : message.value(QLatin1String("forms")).toArray())
        forms.append(dom::formFromJson(form.toObject(), 0));
    emit formsAppeared(message.value(QLatin1String("url")).toString(), forms);
}

void WebView::onEditsApplied(const QJsonObject &message)
{
    const auto done = m_editCallbacks.take(message.value(QLatin1String("ticket")).toInt());
    if (done)
        done(editResultOf(message.value(QLatin1String("result")).toString()));
}

void WebView::onLoadingChanged(const QWebEngineLoadingInfo &loading)
{
    switch (loading.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        if (static_cast<WebPage *>(page())->isRefusedLoad(loading.url()))
            return;
        ++m_loadSerial;
        m_loadFinished = false;
        m_documentHasAgent = false;
        m_agentCompletion = {};
        m_submittedContent.clear();
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        // No document completed. A load given up for another navigation is past already.
        if (withoutFragment(loading.url()) == withoutFragment(QUrl(m_nextDocumentUrl)))
            emit loadStopped(loading.url().toString(QUrl::FullyEncoded));
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        completeAddressOnly(loading.url());  // the engine's error page is no document of the site
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus: break;
    }
    m_loadFinished = true;
    if (isOfCurrentDocument(m_agentCompletion)) {
        completeLoad(m_agentCompletion);
        return;
    }
    const QUrl url = loading.url();
    const bool wanted = wantsAgent(url.toString(QUrl::FullyEncoded));
    // Asking a document without the agent would give it the agent's world, and every later
    // document of the tab with it; one that has the agent but needs none has nothing to tell.
    if (!wanted && !m_documentHasAgent) {
        completeAddressOnly(url);
        return;
    }
    // The agent tells of its document's load itself; where its word has not come, ask. A
    // document that came without it while it is wanted (the script was swapped too late) gets it.
    askCompletion(url, wanted);
}

void WebView::askCompletion(const QUrl &url, bool addAgent)
{
    runInAgent(QStringLiteral("__quillsetAgent.completion()"), [this, url, addAgent](const QVariant &result) {
        // The agent's own report is on its way.
        if (m_completedSerial == m_loadSerial || result.typeId() == QMetaType::Bool)
            return;
        const QJsonObject completion = parseObject(result.toString());
        if (!completion.isEmpty()) {
            m_documentHasAgent = true;
            completeLoad(completion);
        } else if (addAgent) {
            addAgentToDocument([this, url] { askCompletion(url, false); });
        } else {
            completeAddressOnly(url);
        }
    });
}

// A document given up for the next may still tell of its load after that one started.
bool WebView::isOfCurrentDocument(const QJsonObject &completion) const
{
    return !completion.isEmpty()
           && withoutFragment(QUrl(completion.value(QLatin1String("url")).toString())) == withoutFragment(url());
}

void WebView::completeLoad(const QJsonObject &completion)
{
    m_completedSerial = m_loadSerial;
    const dom::Window window = dom::windowFromSnapshot(completion);
    m_agentCompletion = {};
    emitDocumentComplete(window);
}

void WebView::completeAddressOnly(const QUrl &url)
{
    m_completedSerial = m_loadSerial;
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

void WebView::readWindow(const QList<int> &framePath, std::function<void(const dom::Window &)> done)
{
    runInAgent(QStringLiteral("__quillsetAgent.read(%1)").arg(pathArgument(framePath)),
               [done](const QVariant &result) { done(dom::windowFromSnapshot(parseObject(result.toString()))); });
}

void WebView::readWouldSend(const QList<int> &framePath, int element, int form,
                            std::function<void(const QJsonObject &)> done)
{
    runInAgent(QStringLiteral("__quillsetAgent.wouldSend(%1, %2, %3)")
                   .arg(pathArgument(framePath), QString::number(element), QString::number(form)),
               [done](const QVariant &result) { done(parseObject(result.toString())); });
}

void WebView::watchDocument(const QList<int> &framePath)
{
    runInAgent(QStringLiteral("__quillsetAgent.watch(%1)").arg(pathArgument(framePath)));
}

void WebView::stopWatching()
{
    runInAgent(QStringLiteral("__quillsetAgent.stopWatching()"));
}

void WebView::applyEdits(const dom::EditList &edits, std::function<void(EditResult)> done)
{
    if (edits.isEmpty()) {
        if (done)
            done(EditResult::Done);
        return;
    }
    const int ticket = ++m_nextTicket;
    if (done)
        m_editCallbacks.insert(ticket, std::move(done));
    const QString script = QStringLiteral("(__quillsetAgent.applyEdits(%1, %2), true)")
                               .arg(QString::number(ticket), jsonText(dom::editsToJson(edits)));
    runInAgent(script, [this, ticket](const QVariant &started) {
        // No agent in this document: nothing could be made.
        if (!started.toBool()) {
            qCDebug(lcAgent) << "edits not applied: the document has no page agent";
            if (const auto done = m_editCallbacks.take(ticket))
                done(EditResult::Gone);
        }
    });
}

void WebView::holdSending()
{
    static_cast<WebPage *>(page())->holdSubmissions();
}

void WebView::guardSending(const QList<QList<int>> &framePaths, const QString &recordAction)
{
    static_cast<WebPage *>(page())->guardSubmissions(recordAction);
    // A JSON string is a script's string literal.
    const QString action = jsonText(QJsonArray{recordAction}).mid(1).chopped(1);
    for (const QList<int> &framePath : framePaths)
        runInAgent(QStringLiteral("__quillsetAgent.guardSending(%1, %2)").arg(pathArgument(framePath), action));
}
