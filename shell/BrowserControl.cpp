#include "shell/BrowserControl.h"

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

class BrowserPage : public QWebEnginePage {
public:
    using NavigationHandler = std::function<void(const QUrl &, NavigationType, bool)>;

    BrowserPage(QWebEngineProfile *profile, QObject *parent, NavigationHandler onNavigation)
        : QWebEnginePage(profile, parent), m_onNavigation(std::move(onNavigation)) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        m_onNavigation(url, type, isMainFrame);
        return true;
    }

private:
    NavigationHandler m_onNavigation;
};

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

// The object the page agent talks to over the channel. Only the agent's isolated world has the
// channel, so page scripts cannot call it.
class PageAgentHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    std::function<void(const QString &)> onSubmission;
    std::function<void(const QString &)> onFrameComplete;

    Q_INVOKABLE void submission(const QString &json) { onSubmission(json); }
    Q_INVOKABLE void frameComplete(const QString &json) { onFrameComplete(json); }
};

BrowserControl::BrowserControl(QWebEngineProfile *profile, QWidget *parent) : QWebEngineView(parent)
{
    auto *page = new BrowserPage(profile, this, [this](const QUrl &url, QWebEnginePage::NavigationType type,
                                                       bool isMainFrame) {
        onNavigationRequest(url, type, isMainFrame);
    });
    setPage(page);
    installPageAgent();
    connect(page, &QWebEnginePage::loadingChanged, this, &BrowserControl::onLoadingChanged);
    connect(page, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) { emit NewWindow2(request); });
    QAction *back = pageAction(QWebEnginePage::Back);
    connect(back, &QAction::changed, this, [this, back] { emit CommandStateChange(kCommandBack, back->isEnabled()); });
}

BrowserControl::~BrowserControl()
{
    m_closing = true;
    delete page();
}

void BrowserControl::installPageAgent()
{
    initPageAgentResource();
    auto *host = new PageAgentHost(this);
    host->onSubmission = [this](const QString &json) { onSubmission(json); };
    host->onFrameComplete = [this](const QString &json) { onFrameComplete(json); };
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

void BrowserControl::onNavigationRequest(const QUrl &url, QWebEnginePage::NavigationType type, bool isMainFrame)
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
    emit BeforeNavigate2(navigation);
}

void BrowserControl::onSubmission(const QString &json)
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

void BrowserControl::onFrameComplete(const QString &json)
{
    const QJsonObject snapshot = parseObject(json);
    if (!snapshot.isEmpty())
        emitDocumentComplete(dom::windowFromSnapshot(snapshot));
}

void BrowserControl::onLoadingChanged(const QWebEngineLoadingInfo &loading)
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
    QPointer<BrowserControl> self(this);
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

void BrowserControl::emitAddressOnly(const QUrl &url)
{
    dom::Window window;
    window.url = url.toString(QUrl::FullyEncoded);
    emit DocumentComplete(window, window.url);
}

void BrowserControl::emitDocumentComplete(const dom::Window &window)
{
    if (window.document) {
        for (const dom::Window &frame : window.document->frames)
            if (frame.document)
                emitDocumentComplete(frame);
    }
    emit DocumentComplete(window, window.url);
}

void BrowserControl::applyEdits(const dom::EditList &edits, std::function<void(bool)> done)
{
    if (edits.isEmpty()) {
        if (done)
            done(true);
        return;
    }
    const QString script = QStringLiteral("typeof __quillsetAgent === 'object' && __quillsetAgent.applyEdits(%1)")
                               .arg(QString::fromUtf8(QJsonDocument(dom::editsToJson(edits)).toJson(QJsonDocument::Compact)));
    QPointer<BrowserControl> self(this);
    page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [self, done](const QVariant &result) {
        if (self && !self->m_closing && done)
            done(result.toBool());
    });
}

#include "BrowserControl.moc"
