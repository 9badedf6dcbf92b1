// SPDX-License-Identifier: MIT
#include "session/Replay.h"

#include "browser/BrowserProfile.h"
#include "browser/CrashPage.h"
#include "browser/NavigationEvent.h"
#include "browser/WebPage.h"
#include "browser/WebView.h"
#include "keyring/KeychainSecretStore.h"
#include "playback/HomeOrigin.h"
#include "playback/PlaybackTrigger.h"
#include "records/AddressHelpers.h"
#include "records/FieldDescription.h"
#include "records/FieldList.h"
#include "records/Logging.h"
#include "records/TerminalText.h"
#include "session/Player.h"
#include "session/RecordStore.h"
#include "storage/RecordSecrets.h"

#include <QJsonArray>
#include <QSet>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>

namespace {

// The HTTP status a load ended with: the server's, 200 for a page without one, 0 for a failure.
int httpStatusOf(const QWebEngineLoadingInfo &loading)
{
    if (loading.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain)
        return loading.errorCode();
    return loading.status() == QWebEngineLoadingInfo::LoadFailedStatus ? 0 : 200;
}

// What a dry run shows for the value of a password box.
const QString kHiddenValue = QStringLiteral("\u2022\u2022\u2022\u2022");
// Shown through Replay::tr().
constexpr char kNothingToClickText[] =
    QT_TRANSLATE_NOOP("Replay", "The form was filled, but nothing could be clicked: the click is the user's.");

// What a record's user typed into password boxes: the names it was sent under and the values,
// decoded (names lower-cased). A value is secret under a new name too, or in a box the page has
// turned into a text box since.
class RecordedSecrets {
public:
    explicit RecordedSecrets(const RecordSession &record)
    {
        FieldList fields;
        fields.splitPostData(record.postData);
        const QList<FieldDescription> descriptions = decodeFieldDescriptions(record.fields);
        for (int i = 0; i < fields.count() && i < descriptions.size(); ++i) {
            if (!descriptions.at(i).isSecret())
                continue;
            m_names.insert(decodeUrlText(fields.names().at(i)).toLower());
            if (const QString value = decodeUrlText(fields.values().at(i)); !value.isEmpty())
                m_values.insert(value);
        }
    }
    // Whether an entry to be sent, as encoded, holds one of them.
    bool holds(const QString &name, const QString &value) const
    {
        return m_names.contains(decodeUrlText(name).toLower()) || m_values.contains(decodeUrlText(value));
    }

private:
    QSet<QString> m_names;
    QSet<QString> m_values;
};

}  // namespace

Replay::Replay(const QString &dataDir, MessageSeam &messages, QObject *parent) : QObject(parent)
{
    auto *keyring = new KeychainSecretStore(this);
    m_records = new RecordStore(messages, *keyring, this);
    // The record's file is named by the command line: no folder is opened for it here.
    m_secrets = std::make_unique<RecordSecrets>(*keyring);
    m_profile = createBrowserProfile(dataDir);
    m_view = std::make_unique<WebView>(m_profile.get());
    // Never shown, but a page that counts as hidden runs its timers slowly.
    m_view->page()->setVisible(true);
    m_player = new Player(m_records->permanentList(), *m_view, messages, this);
    m_player->setFillMode(Player::FillMode::AutoClick);
    m_player->setPromptBeforeFill(false);
    m_player->setSecretFetch([this](const RecordSession &record, QObject *context, RecordSecrets::Done done) {
        m_secrets->fetch(record, m_sessionFile, context, [this, done](const RecordSecrets::Outcome &fetched) {
            // A dry run masks the values the keyring gave wherever the page puts them.
            if (fetched.ok)
                m_record = fetched.record;
            done(fetched);
        });
    });
    connect(m_player, &Player::secretsUnavailable, this, [this](const QString &text) {
        if (m_mode == Mode::Check) {
            m_check.error = text;
            m_loadFinished = true;  // the keyring's answer is the whole check
            finishCheck(FormCheck::Result::NoSecrets);
            return;
        }
        finish(KeyringUnavailable, text);
    });

    connect(m_view.get(), &WebView::documentCompleted, m_player, &Player::onDocumentComplete);
    connect(m_view.get(), &WebView::documentCompleted, this, &Replay::onDocumentComplete);
    connect(m_view.get(), &WebView::documentChanged, m_player, &Player::onDocumentChanged);
    connect(m_view.get(), &WebView::navigationStarting, m_player, &Player::onNavigation);
    connect(m_view->page(), &QWebEnginePage::loadingChanged, this, &Replay::onLoadingChanged);
    connect(m_view.get(), &WebView::newWindowRequested, this, &Replay::openAnswerWindow);
    connect(m_view.get(), &WebView::navigationStarting, this, [this](const NavigationEvent &navigation) {
        if (navigation.isMainFrame)
            m_topNavigated = true;
    });
    connect(m_view->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
        // A page that crashes at once has no address of its own yet. The query may hold values.
        const QString page = m_view->url().isEmpty() ? m_record.url : m_view->url().toString();
        finish(PageCrashed, tr("The page %1 stopped working: %2.").arg(loggedAddress(page), CrashPage::reasonText(status)));
    });
    connect(m_player, &Player::formFilled, this, [this] { m_submitted = true; });
    connect(m_player, &Player::sendsElsewhere, this, [this](const QString &origin) {
        finish(SendsElsewhere,
               tr("The recorded form now sends to %1, not where it was recorded to: nothing was sent.").arg(origin));
    });
    connect(m_player, &Player::recordDoesNotFit, this,
            [this](const QStringList &missing) { finish(DoesNotFit, Player::notSentText(missing)); });
    connect(m_player, &Player::formNotFound, this, [this] {
        if (m_mode == Mode::Check)
            finishCheck(FormCheck::Result::NoForm);
        else
            finish(FormNotFound, tr("The recorded form was not found on %1").arg(m_record.url));
    });
    connect(m_player, &Player::formChecked, this, [this](const FormFit &fit, const QString &destination) {
        m_check.fit = fit;
        m_check.destination = destination;
        finishCheck(FormCheck::Result::Checked);
    });
    connect(m_player, &Player::formReadyToSend, this, &Replay::onReadyToSend);
    connect(m_player, &Player::fieldsFound, this,
            [this](const RecordSession &, const QList<RenamedField> &renamed, const QString &) {
        if (!renamed.isEmpty())
            emit fieldsRenamed(tr("found again under new names: %1 (quillset --check --update \"%2\" keeps them)")
                                   .arg(renamedFieldsText(renamed), m_record.name));
    });
    connect(m_player, &Player::autoClickFailed, this, [this] { finish(NothingToClick, tr(kNothingToClickText)); });
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (m_mode == Mode::Check) {
            m_check.error = QStringLiteral("no answer in time");
            m_loadFinished = true;  // a page that loaded but held no form in time tells no more
            finishCheck(m_played ? FormCheck::Result::NoForm : FormCheck::Result::NoAnswer);
            return;
        }
        finish(TimedOut,
               m_submitted ? tr("The submission got no answer in time.") : tr("The page was not filled and sent in time."));
    });
}

Replay::~Replay() = default;

void Replay::setMode(Mode mode, bool showValues)
{
    m_mode = mode;
    m_showValues = showValues;
    m_player->setPlaybackMode(mode == Mode::Check    ? Player::PlaybackMode::Check
                              : mode == Mode::DryRun ? Player::PlaybackMode::StopBeforeClick
                                                     : Player::PlaybackMode::Fill);
}

void Replay::setSendAnyway(bool on)
{
    m_player->setSendAnyway(on);
}

void Replay::start(const RecordSession &record, int timeoutSeconds, const QString &sessionFile)
{
    m_record = record;
    m_sessionFile = sessionFile;
    m_submitted = m_finished = m_played = m_loadFinished = m_checkPending = false;
    m_check = FormCheck();
    RecordList &permanent = m_records->permanentList();
    permanent.clearRecords();
    qCDebug(lcReplay) << "replaying" << record.name << "on" << loggedAddress(record.url);
    permanent.addRecordItem(record);
    m_player->restart();
    m_timeout.start(timeoutSeconds * 1000);
    m_clock.start();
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
    const int status = httpStatusOf(loading);
    const QString address = loading.url().toString();
    if (m_mode == Mode::Check) {
        if (failed || status >= 400) {
            m_check.httpStatus = status;
            m_check.error = loading.errorString();
            const bool untrusted = loading.errorDomain() == QWebEngineLoadingInfo::CertificateErrorDomain;
            finishCheck(status >= 400 ? FormCheck::Result::HttpError
                        : untrusted   ? FormCheck::Result::Untrusted
                                      : FormCheck::Result::NoAnswer);
            return;
        }
        m_loadFinished = true;
        if (m_checkPending)
            finishCheck(m_check.result);
        return;
    }
    if (!m_submitted) {
        // Sent on to another site (a redirect, a script): the record is not of that page.
        if (!failed && !isSameOrigin(address, m_record.url))
            finish(PageElsewhere,
                   tr("The page %1 went on to %2, another site: nothing was filled.").arg(m_record.url, address));
        else if (failed || status >= 400)
            finish(PageNotLoaded, tr("The page %1 did not load: %2")
                                      .arg(address, hasStatus ? tr("HTTP %1").arg(status) : loading.errorString()));
        return;
    }
    onAnswerLoaded(loading);
}

void Replay::onAnswerLoaded(const QWebEngineLoadingInfo &loading)
{
    if (loading.status() == QWebEngineLoadingInfo::LoadStartedStatus
        || loading.status() == QWebEngineLoadingInfo::LoadStoppedStatus)
        return;
    const int status = httpStatusOf(loading);
    // A GET form's answer has the values sent in its query: the address is printed without it.
    const QString answer = loggedAddress(loading.url().toString());
    // The server sent the answer on to another site (a 307 sends the form's body there too).
    if (!answeredHome(loading.url()))
        finish(PageElsewhere, tr("The submission's answer came from %1, another site than the record's.").arg(answer));
    else if (status >= 400)
        finish(HttpError, tr("The submission reached %1 with HTTP %2").arg(answer).arg(status));
    else if (loading.status() == QWebEngineLoadingInfo::LoadFailedStatus)
        finish(PageNotLoaded, tr("The submission's answer did not load: %1").arg(loading.errorString()));
    else
        finish(Sent, QStringLiteral("%1\t%2").arg(escapeControls(answer)).arg(status));
}

bool Replay::answeredHome(const QUrl &url) const
{
    const QString address = url.toString(QUrl::FullyEncoded);
    return isSameOrigin(address, m_record.action) || isSameOrigin(address, m_record.url);
}

void Replay::openAnswerWindow(QWebEngineNewWindowRequest &request)
{
    if (m_mode != Mode::Send || !m_played || m_answerWindow) {
        qCDebug(lcReplay) << "a new window is not opened: no form of the record was sent to it";
        return;
    }
    m_answerWindow = std::make_unique<WebPage>(m_profile.get());
    m_answerWindow->setVisible(true);
    // The form sent there carries the record's values: it goes where they may go, or nowhere.
    m_answerWindow->guardSubmissions(static_cast<WebPage *>(m_view->page())->guardedAction());
    connect(m_answerWindow.get(), &WebPage::submissionRefused, m_player,
            [this](const QUrl &url) { m_player->onSendRefused(url.toString(QUrl::FullyEncoded)); });
    connect(m_answerWindow.get(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo &loading) {
        if (m_submitted)
            onAnswerLoaded(loading);
    });
    request.openIn(m_answerWindow.get());
}

void Replay::finish(Outcome outcome, const QString &line)
{
    if (m_finished) {
        qCDebug(lcReplay) << "a later outcome is dropped: the replay has ended" << outcome;
        return;
    }
    qCInfo(lcReplay) << "ended with outcome" << outcome;
    m_finished = true;
    m_timeout.stop();
    emit finished(outcome, line);
}

// A page that went elsewhere (a redirect, say) holds no form of the record: without a window, no
// one would go on from there.
void Replay::onDocumentComplete(const dom::Window &window, const QString &url)
{
    if (m_submitted && !m_topNavigated && !window.framePath.isEmpty()) {
        onFrameAnswer(window);
        return;
    }
    if (!playbackCandidateRows(m_records->permanentList(), url).isEmpty()) {
        m_played = true;
        m_topNavigated = false;
        return;
    }
    if (!window.framePath.isEmpty() || m_played || m_mode == Mode::Send)
        return;
    m_check.reached = url;
    if (m_mode == Mode::Check)
        finishCheck(FormCheck::Result::NoForm);
    else
        finish(FormNotFound, tr("The recorded form was not found: %1 went to %2").arg(m_record.url, url));
}

void Replay::onFrameAnswer(const dom::Window &frame)
{
    // A frame of another site cannot be read: its address is not known.
    if (!frame.document || !answeredHome(QUrl(frame.url))) {
        finish(PageElsewhere, tr("The submission's answer came from another site than the record's."));
        return;
    }
    finish(Sent, QStringLiteral("%1\t-").arg(escapeControls(loggedAddress(frame.url))));
}

void Replay::onReadyToSend(const QList<int> &framePath, int clickTarget, int form, const QString &destination)
{
    m_view->agent().readWouldSend(framePath, clickTarget, form, [this, destination](const QJsonObject &sending) {
        if (sending.isEmpty()) {
            finish(NothingToClick, tr(kNothingToClickText));
            return;
        }
        // Where the click would send it as the page stands after the fill, which its scripts see.
        const QString action = sending.value(QLatin1String("action")).toString(destination);
        if (!sendsHome(action, m_record.action)) {
            m_player->onSendRefused(action);
            return;
        }
        const RecordedSecrets secrets(m_record);
        QStringList lines{escapeControls(sending.value(QLatin1String("method")).toString().toUpper() + u' ' + action)};
        for (const QJsonValue &entry : sending.value(QLatin1String("entries")).toArray()) {
            const QJsonObject pair = entry.toObject();
            const QString name = pair.value(QLatin1String("name")).toString();
            const QString value = pair.value(QLatin1String("value")).toString();
            // Written into a password box now, or recorded from one.
            const bool hidden =
                !m_showValues && (pair.value(QLatin1String("secret")).toBool() || secrets.holds(name, value));
            lines << escapeControls(name + u'=' + (hidden ? kHiddenValue : value));
        }
        finish(Sent, lines.join(u'\n'));
    });
}

void Replay::finishCheck(FormCheck::Result result)
{
    if (m_finished)
        return;
    m_check.result = result;
    // The page's HTTP status tells more than what its document holds: it comes with the load.
    if (!m_loadFinished && (result == FormCheck::Result::Checked || result == FormCheck::Result::NoForm)) {
        m_checkPending = true;
        return;
    }
    m_finished = true;
    m_timeout.stop();
    m_check.elapsedMs = m_clock.elapsed();
    emit checked(m_check);
}
