#include "shell/WebView.h"

#include "shell/PageAgentHost.h"
#include "shell/WebPage.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QWebChannel>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <utility>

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

QJsonObject parseObject(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QUrl withoutFragment(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

} // namespace

WebView::WebView(QWebEngineProfile *profile, QWidget *parent) : QWebEngineView(parent)
{
    auto *page = new WebPage(profile, this);
    setPage(page);
    installPageAgent();
    connect(page, &WebPage::navigationRequested, this, &WebView::onNavigationRequested);
    connect(page, &QWebEnginePage::loadingChanged, this, &WebView::onLoadingChanged);
    connect(page, &QWebEnginePage::newWindowRequested, this, &WebView::newWindowRequested);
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
    connect(host, &PageAgentHost::submissionReported, this, &WebView::onSubmission);
    connect(host, &PageAgentHost::frameCompleted, this, &WebView::onFrameComplete);
    auto *channel = new QWebChannel(this);
    channel->registerObject(QStringLiteral("quillsetAgentHost"), host);
    page()->setWebChannel(channel, QWebEngineScript::ApplicationWorld);

    // The channel transport exists in the top frame only; the agent there reaches same-origin frames.
    QWebEngineScript agent;
    agent.setName(QStringLiteral("quillset-page-agent"));
    agent.setInjectionPoint(QWebEngineScript::DocumentCreation);
    agent.setWorldId(QWebEngineScript::ApplicationWorld);
    agent.setRunsOnSubFrames(false);
    agent.setSourceCode(readResource(QStringLiteral(":/qtwebchannel/qwebchannel.js")) + QLatin1Char('\n')
                        + readResource(QStringLiteral(":/shell/PageAgent.js")));
    page()->scripts().insert(agent);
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
        for (qsizetype i = m_submissions.size() - 1; i >= 0; --i) {
            Submission &submission = m_submissions[i];
            if (withoutFragment(submission.url) != destination)
                continue;
            navigation.window = std::move(submission.window);
            navigation.targetFrameName = submission.target;
            if (submission.isPost) {
                navigation.postData = submission.postData;
                navigation.headers = kPostHeaders;
            }
            break;
        }
        m_submissions.clear();
    }
    emit navigationStarting(navigation);
}

void WebView::onSubmission(const QString &json)
{
    const QJsonObject message = parseObject(json);
    Submission submission;
    submission.url = QUrl(message.value(QLatin1String("url")).toString());
    if (!submission.url.isValid())
        return;
    submission.isPost = message.value(QLatin1String("method")).toString() == QLatin1String("post");
    submission.target = message.value(QLatin1String("target")).toString();
    if (submission.isPost)
        submission.postData = message.value(QLatin1String("data")).toString().toUtf8();
    submission.window = dom::windowFromSnapshot(message.value(QLatin1String("window")).toObject());
    if (m_submissions.size() == kMaxWaitingSubmissions)
        m_submissions.removeFirst();
    m_submissions.append(std::move(submission));
}

void WebView::onFrameComplete(const QString &json)
{
    const QJsonObject snapshot = parseObject(json);
    if (!snapshot.isEmpty())
        emitDocumentComplete(dom::windowFromSnapshot(snapshot));
}

void WebView::onLoadingChanged(const QWebEngineLoadingInfo &loading)
{
    switch (loading.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        ++m_loadSerial;
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        return;  // given up for another navigation, or stopped: no document completed
    case QWebEngineLoadingInfo::LoadFailedStatus:
        emitAddressOnly(loading.url());  // the engine's error page is no document of the site
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        break;
    }
    const int serial = m_loadSerial;
    const QUrl url = loading.url();
    QPointer<WebView> self(this);
    page()->runJavaScript(
        QStringLiteral("typeof __quillsetAgent === 'object' ? __quillsetAgent.completeSnapshot() : ''"),
        QWebEngineScript::ApplicationWorld, [self, serial, url](const QVariant &result) {
            // A document replaced before it could be read is not reported; its successor will be.
            if (!self || self->m_closing || self->m_loadSerial != serial)
                return;
            const QJsonObject snapshot = parseObject(result.toString());
            if (snapshot.isEmpty())
                self->emitAddressOnly(url);  // no agent here: the start page, say
            else
                self->emitDocumentComplete(dom::windowFromSnapshot(snapshot));
        });
}

void WebView::emitAddressOnly(const QUrl &url)
{
    dom::Window window;
    window.url = url.toString(QUrl::FullyEncoded);
    emit documentCompleted(window, window.url);
}

void WebView::emitDocumentComplete(const dom::Window &window)
{
    if (window.document) {
        for (const dom::Window &frame : window.document->frames)
            if (frame.document)
                emitDocumentComplete(frame);
    }
    emit documentCompleted(window, window.url);
}

void WebView::applyEdits(const dom::EditList &edits, std::function<void(bool)> done)
{
    if (edits.isEmpty()) {
        if (done)
            done(true);
        return;
    }
    const QString script = QStringLiteral("typeof __quillsetAgent === 'object' && __quillsetAgent.applyEdits(%1)")
                               .arg(QString::fromUtf8(QJsonDocument(dom::editsToJson(edits)).toJson(QJsonDocument::Compact)));
    QPointer<WebView> self(this);
    page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self, done](const QVariant &result) {
        if (self && !self->m_closing && done)
            done(result.toBool());
    });
}

