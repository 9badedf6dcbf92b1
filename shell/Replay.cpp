#include "shell/Replay.h"

#include "shell/BrowserProfile.h"
#include "shell/CrashPage.h"
#include "shell/Player.h"
#include "shell/Recorder.h"
#include "shell/WebView.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>

Replay::Replay(const QString &dataDir, MessageSeam &messages, QObject *parent) : QObject(parent)
{
    m_profile = createBrowserProfile(dataDir);
    m_view = new WebView(m_profile);
    // Never shown, but a page that counts as hidden runs its timers slowly.
    m_view->page()->setVisible(true);
    m_recorder = new Recorder(m_temporary, messages, this);
    m_player = new Player(m_permanent, *m_recorder, *m_view, messages, this);
    m_player->setFillMode(Player::FillMode::AutoClick);
    m_player->setPromptBeforeFill(false);

    connect(m_view, &WebView::documentCompleted, m_player, &Player::onDocumentComplete);
    connect(m_view, &WebView::documentChanged, m_player, &Player::onDocumentChanged);
    connect(m_view, &WebView::navigationStarting, m_player, &Player::onNavigation);
    connect(m_view->page(), &QWebEnginePage::loadingChanged, this, &Replay::onLoadingChanged);
    connect(m_view->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                finish(PageCrashed, QStringLiteral("The page %1 stopped working: %2.")
                                        .arg(m_view->url().toString(), CrashPage::reasonText(status)));
            });
    connect(m_player, &Player::formFilled, this, [this] { m_submitted = true; });
    connect(m_player, &Player::formNotFound, this,
            [this] { finish(FormNotFound, QStringLiteral("The recorded form was not found on %1").arg(m_record.url)); });
    connect(m_player, &Player::autoClickFailed, this, [this] {
        finish(NothingToClick, QStringLiteral("The form was filled, but nothing could be clicked: the click is the user's."));
    });
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        finish(TimedOut, m_submitted ? QStringLiteral("The submission got no answer in time.")
                                     : QStringLiteral("The page was not filled and sent in time."));
    });
}

Replay::~Replay()
{
    // The page goes before its profile.
    delete m_view;
    delete m_profile;
}

void Replay::start(const RecordSession &record, int timeoutSeconds)
{
    m_record = record;
    m_permanent.addRecordItem(record);
    m_player->restart();
    m_timeout.start(timeoutSeconds * 1000);
    m_view->navigate(record.url);
}

// The last load of the page tells the outcome once the form was sent; before, only a failure does.
void Replay::onLoadingChanged(const QWebEngineLoadingInfo &loading)
{
    if (loading.status() == QWebEngineLoadingInfo::LoadStartedStatus
        || loading.status() == QWebEngineLoadingInfo::LoadStoppedStatus)
        return;
    const bool failed = loading.status() == QWebEngineLoadingInfo::LoadFailedStatus;
    const bool hasStatus = loading.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain;
    const int status = hasStatus ? loading.errorCode() : (failed ? 0 : 200);
    const QString address = loading.url().toString();
    if (!m_submitted) {
        if (failed || status >= 400)
            finish(PageNotLoaded, QStringLiteral("The page %1 did not load: %2")
                                      .arg(address, hasStatus ? QStringLiteral("HTTP %1").arg(status) : loading.errorString()));
        return;
    }
    if (status >= 400)
        finish(HttpError, QStringLiteral("The submission reached %1 with HTTP %2").arg(address).arg(status));
    else if (failed)
        finish(PageNotLoaded, QStringLiteral("The submission's answer did not load: %1").arg(loading.errorString()));
    else
        finish(Sent, QStringLiteral("%1\t%2").arg(address).arg(status));
}

void Replay::finish(Outcome outcome, const QString &line)
{
    if (m_finished)
        return;
    m_finished = true;
    m_timeout.stop();
    emit finished(outcome, line);
}
