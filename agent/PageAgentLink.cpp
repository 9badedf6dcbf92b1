// SPDX-License-Identifier: MIT
#include "agent/PageAgentLink.h"

#include "agent/PageAgentHost.h"
#include "records/Logging.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLatin1StringView>
#include <QPointer>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScriptCollection>

#include <utility>

namespace {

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

PageAgentLink::EditResult editResultOf(const QString &text)
{
    if (text == QLatin1String("done"))
        return PageAgentLink::EditResult::Done;
    if (text == QLatin1String("replaced"))
        return PageAgentLink::EditResult::Replaced;
    if (text == QLatin1String("disabled"))
        return PageAgentLink::EditResult::Disabled;
    if (text == QLatin1String("missing"))
        return PageAgentLink::EditResult::Missing;
    if (text == QLatin1String("refused"))
        return PageAgentLink::EditResult::Refused;
    return PageAgentLink::EditResult::Gone;
}

}  // namespace

std::optional<PageAgentLink::Message> PageAgentLink::messageOf(const QString &kind)
{
    // The names the agent's script sends its messages by.
    static constexpr std::pair<Message, QLatin1StringView> kNames[] = {
        {Message::DocumentLoaded, QLatin1StringView("documentLoaded")},
        {Message::FrameComplete, QLatin1StringView("frameComplete")},
        {Message::Submission, QLatin1StringView("submission")},
        {Message::SubmittedWindow, QLatin1StringView("submittedWindow")},
        {Message::DocumentListed, QLatin1StringView("documentListed")},
        {Message::FormsAdded, QLatin1StringView("formsAdded")},
        {Message::DocumentChanged, QLatin1StringView("documentChanged")},
        {Message::EditsApplied, QLatin1StringView("editsApplied")},
        {Message::SendRefused, QLatin1StringView("sendRefused")},
    };
    for (const auto &[message, name] : kNames) {
        if (kind == name)
            return message;
    }
    return std::nullopt;
}

PageAgentLink::PageAgentLink(QWebEnginePage *page) : QObject(page), m_page(page)
{
    auto *host = new PageAgentHost(this);
    connect(host, &PageAgentHost::messageReceived, this, &PageAgentLink::onMessage);
    auto *channel = new QWebChannel(this);
    channel->registerObject(QStringLiteral("quillsetAgentHost"), host);
    // The channel's transport costs a document nothing until a script of that world runs in it.
    m_page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    m_agentScript = agentWorldScript(QStringLiteral("quillset-page-agent"), agentSource());
}

QString PageAgentLink::agentOptions() const
{
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringLiteral("{submissions: %1, forms: %1, whole: %2}").arg(flag(m_recording), flag(m_wholeCompletion));
}

bool PageAgentLink::wantsAgent(const QString &url) const
{
    return m_recording || m_wholeCompletion || (m_mayPlayAt && m_mayPlayAt(url));
}

void PageAgentLink::setPlaybackCheck(std::function<bool(const QString &)> mayPlayAt)
{
    m_mayPlayAt = std::move(mayPlayAt);
}

void PageAgentLink::setRecording(bool on)
{
    if (on == m_recording)
        return;
    m_recording = on;
    updateAgentOptions();
}

void PageAgentLink::setWholeCompletion(bool on)
{
    if (on == m_wholeCompletion)
        return;
    m_wholeCompletion = on;
    // It concerns the documents to come alone: the one shown has completed, and telling it now,
    // as a navigation is asked for, would only hold that navigation back.
    scheduleAgentScriptRefresh();
}

void PageAgentLink::updateAgentOptions()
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
void PageAgentLink::scheduleAgentScriptRefresh()
{
    if (m_agentScriptStale)
        return;
    m_agentScriptStale = true;
    QMetaObject::invokeMethod(this, &PageAgentLink::refreshAgentScript, Qt::QueuedConnection);
}

// The channel transport exists in the top frame only; the agent there reaches same-origin frames.
// Each new document's agent starts with what the program wants reported, which a small script
// of its own gives it: the agent's own text never changes, so the engine compiles it once.
void PageAgentLink::refreshAgentScript()
{
    m_agentScriptStale = false;
    const bool wanted = wantsAgent(m_nextDocumentUrl);
    const QString options =
        wanted ? QStringLiteral("Object.assign(window.__quillsetOptions || (window.__quillsetOptions = {}), %1);")
                     .arg(agentOptions())
               : QString();
    if (wanted == m_agentScriptInstalled && (!wanted || options == m_optionsScript.sourceCode()))
        return;
    QWebEngineScriptCollection &scripts = m_page->scripts();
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

void PageAgentLink::setNextDocument(const QString &url)
{
    m_nextDocumentUrl = url;
    scheduleAgentScriptRefresh();
}

void PageAgentLink::startDocument()
{
    ++m_documentSerial;
    m_documentHasAgent = false;
}

void PageAgentLink::prepareFrame(const QString &url, bool pageLoaded)
{
    // Only the agent tells of a frame that comes after its page completed (an advertisement),
    // and a frame with a record to play needs it in the page around it.
    if (!m_documentHasAgent && (pageLoaded || (!m_agentScriptInstalled && wantsAgent(url))))
        addAgentToDocument();
}

void PageAgentLink::addAgentToDocument(const std::function<void()> &done)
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

void PageAgentLink::runInAgent(const QString &script, const std::function<void(const QVariant &)> &done)
{
    runInAgentWorld(QStringLiteral("typeof __quillsetAgent === 'object' ? (%1) : undefined").arg(script), done);
}

void PageAgentLink::runInAgentWorld(const QString &script, const std::function<void(const QVariant &)> &done)
{
    if (!done) {
        m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
        return;
    }
    QPointer<PageAgentLink> self(this);
    const int serial = m_documentSerial;
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self, serial, done](const QVariant &result) {
        // An answer about a document that is gone is no answer.
        if (self && !self->m_detached && self->m_documentSerial == serial)
            done(result);
        else
            qCDebug(lcAgent) << "dropped an answer of the page agent: its document is gone";
    });
}

void PageAgentLink::askCompletion(std::function<void(const std::optional<dom::Window> &)> done)
{
    runInAgent(QStringLiteral("__quillsetAgent.completion()"), [this, done](const QVariant &result) {
        // The agent's own report is on its way.
        if (result.typeId() == QMetaType::Bool)
            return;
        const QJsonObject completion = parseObject(result.toString());
        if (completion.isEmpty()) {
            done(std::nullopt);
            return;
        }
        m_documentHasAgent = true;
        done(dom::windowFromSnapshot(completion));
    });
}

void PageAgentLink::readWindow(const QList<int> &framePath, std::function<void(const dom::Window &)> done)
{
    runInAgent(QStringLiteral("__quillsetAgent.read(%1)").arg(pathArgument(framePath)),
               [done](const QVariant &result) { done(dom::windowFromSnapshot(parseObject(result.toString()))); });
}

void PageAgentLink::readWouldSend(const QList<int> &framePath, int element, int form,
                                  std::function<void(const QJsonObject &)> done)
{
    runInAgent(QStringLiteral("__quillsetAgent.wouldSend(%1, %2, %3)")
                   .arg(pathArgument(framePath), QString::number(element), QString::number(form)),
               [done](const QVariant &result) { done(parseObject(result.toString())); });
}

void PageAgentLink::watchDocument(const QList<int> &framePath)
{
    runInAgent(QStringLiteral("__quillsetAgent.watch(%1)").arg(pathArgument(framePath)));
}

void PageAgentLink::stopWatching()
{
    runInAgent(QStringLiteral("__quillsetAgent.stopWatching()"));
}

void PageAgentLink::applyEdits(const dom::EditList &edits, std::function<void(EditResult)> done)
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

void PageAgentLink::guardSending(const QList<QList<int>> &framePaths, const QString &recordAction)
{
    // A JSON string is a script's string literal.
    const QString action = jsonText(QJsonArray{recordAction}).mid(1).chopped(1);
    for (const QList<int> &framePath : framePaths)
        runInAgent(QStringLiteral("__quillsetAgent.guardSending(%1, %2)").arg(pathArgument(framePath), action));
}

void PageAgentLink::onMessage(const QString &kind, const QJsonObject &message)
{
    const std::optional<Message> known = messageOf(kind);
    if (!known) {
        qCWarning(lcAgent) << "the page agent sent a message of unknown kind" << kind;
        return;
    }
    switch (*known) {
    case Message::DocumentLoaded:
        m_documentHasAgent = true;
        emit documentLoaded(dom::windowFromSnapshot(message));
        return;
    case Message::FrameComplete: emit frameCompleted(dom::windowFromSnapshot(message)); return;
    case Message::Submission: onSubmission(message); return;
    case Message::SubmittedWindow:
        emit submissionRead(message.value(QLatin1String("id")).toInt(),
                            message.value(QLatin1String("data")).toString().toUtf8(),
                            dom::windowFromSnapshot(message.value(QLatin1String("window")).toObject()));
        return;
    case Message::DocumentListed: emit documentListed(dom::windowFromSnapshot(message)); return;
    case Message::FormsAdded: {
        QList<dom::Form> forms;
        for (const QJsonValue &form : message.value(QLatin1String("forms")).toArray())
            forms.append(dom::formFromJson(form.toObject(), 0));
        emit formsAppeared(message.value(QLatin1String("url")).toString(), forms);
        return;
    }
    case Message::DocumentChanged: emit documentChanged(pathOf(message.value(QLatin1String("framePath")))); return;
    case Message::EditsApplied: onEditsApplied(message); return;
    case Message::SendRefused: emit sendRefused(message.value(QLatin1String("url")).toString()); return;
    }
}

void PageAgentLink::onSubmission(const QJsonObject &message)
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
    emit submissionReported(submission);
}

void PageAgentLink::onEditsApplied(const QJsonObject &message)
{
    const auto done = m_editCallbacks.take(message.value(QLatin1String("ticket")).toInt());
    if (done)
        done(editResultOf(message.value(QLatin1String("result")).toString()));
}
