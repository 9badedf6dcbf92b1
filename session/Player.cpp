// SPDX-License-Identifier: MIT
#include "session/Player.h"

#include "browser/CertificateExceptions.h"
#include "browser/NavigationEvent.h"
#include "browser/WebView.h"
#include "dialogs/MessageSeam.h"
#include "playback/AutoClick.h"
#include "playback/FormWalker.h"
#include "playback/HomeOrigin.h"
#include "playback/PlaybackTrigger.h"
#include "records/AddressHelpers.h"
#include "records/FieldDescription.h"
#include "records/Logging.h"
#include "records/RecordList.h"
#include "records/SecretFields.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

namespace {

// The origin an address names, as the user reads it: scheme, host and a port of its own.
QString originOf(const QString &address)
{
    if (address.isEmpty())
        return QCoreApplication::translate("Player", "an unknown address");
    const QUrl url(address);
    return url.host().isEmpty() ? address : url.scheme() + QStringLiteral("://") + displayHost(address);
}

// Whether the walk found every recorded field on the page and said what each is there.
bool describedEveryField(const QList<FieldDescription> &found)
{
    return !found.isEmpty() && std::none_of(found.cbegin(), found.cend(), [](const FieldDescription &description) {
        return description.kind == FieldDescription::Kind::Unknown;
    });
}

}  // namespace

Player::Player(const RecordList &permanent, WebView &view, MessageSeam &messages, QObject *parent)
    : QObject(parent), m_permanent(permanent), m_view(view), m_messages(messages)
{
    connect(&m_wait, &FormWait::timedOut, this, [this] {
        qCInfo(lcPlayer) << "gave up: the recorded form did not appear in time";
        stopWaiting();
        emit statusMessage(tr(kFormNotFoundText));
        emit formNotFound();
    });
    // Documents without a record to play, in a frame or the top window, are spared the agent.
    m_view.agent().setPlaybackCheck([this](const QString &url) {
        return m_fillMode != FillMode::NoFill && !playbackCandidateRows(m_permanent, url).isEmpty();
    });
    // A page that crashed brings no form.
    connect(m_view.page(), &QWebEnginePage::renderProcessTerminated, this, [this] { stopWaiting(); });
    connect(&m_view, &WebView::sendRefused, this, &Player::onSendRefused);
}

void Player::restart()
{
    ++m_pageSerial;
    stopWaiting();
    m_active = true;
    m_lastCompletedUrl.clear();
}

bool Player::fillsAt(const QString &url) const
{
    return m_active && m_fillMode != FillMode::NoFill && m_lastCompletedUrl.toLower() != url.toLower();
}

bool Player::isTrusted(const QString &url) const
{
    return CertificateExceptions::of(*m_view.page()->profile()).isTrusted(QUrl(url));
}

bool Player::mayFill(const QString &url)
{
    if (isTrusted(url))
        return true;
    if (!playbackCandidateRows(m_permanent, url).isEmpty())
        emit statusMessage(tr(kUntrustedPageText));
    return false;
}

void Player::onDocumentComplete(const dom::Window &window, const QString &url)
{
    // A frame is reported by its element's address, which need not be that of the document in
    // it: what is played is decided from the document read.
    if (fillsAt(url)) {
        if (playbackCandidateRows(m_permanent, url).isEmpty())
            qCDebug(lcPlayer) << "nothing to fill: no Form record of" << loggedAddress(url);
        else if (window.document && window.document->whole)
            offer(window);
        else
            read(window.framePath, [this](const dom::Window &read) { offer(read); });
    }
    m_lastCompletedUrl = url;
}

void Player::offer(const dom::Window &window)
{
    const QString url = window.document ? window.document->url : QString();
    const QString top = m_view.url().toString(QUrl::FullyEncoded);
    if (!mayFill(url))
        return;
    for (int row : playbackCandidateRows(m_permanent, url)) {
        const RecordSession record = m_permanent.readRecordItem(row);
        // Another site's page is never asked about, nor filled with, a record of a site it frames.
        if (!fillsAtHome(record.url, url, top)) {
            qCInfo(lcPlayer) << "not played: the page" << originOf(top) << "is not of the record's site";
            continue;
        }
        if (m_promptBeforeFill
            && m_messages.ask(tr("Do you want to auto fill-in this form"), tr("Session=%1").arg(record.name),
                              MessageSeam::Buttons::OkCancel)
                   != MessageSeam::Answer::Ok) {
            qCDebug(lcPlayer) << "not filled: the user declined the record" << record.name;
            continue;
        }
        // One record is played on a document, even when its form is not there (yet).
        if (keyringFieldsOf(record).isEmpty())
            onRead(window, record, true);
        else
            playWithSecrets(window, record);
        break;
    }
}

void Player::playWithSecrets(const dom::Window &window, const RecordSession &record)
{
    const auto refuse = [this, name = record.name](const QString &reason) {
        qCWarning(lcPlayer).noquote() << "not filled: the keyring did not give the passwords of the record" << name;
        const QString text =
            tr("Not filled: the record \"%1\" keeps its passwords in the desktop keyring. %2").arg(name, reason);
        emit statusMessage(text);
        emit secretsUnavailable(text);
    };
    if (!m_fetchSecrets) {
        refuse(tr("No keyring is at hand."));
        return;
    }
    m_fetchSecrets(record, this, [this, window, serial = m_pageSerial, refuse](const RecordSecrets::Outcome &fetched) {
        if (serial != m_pageSerial) {
            qCDebug(lcPlayer) << "dropped the keyring's answer: the page is gone";
            return;
        }
        if (!fetched.ok) {
            refuse(fetched.reason);
            return;
        }
        onRead(window, fetched.record, true);
    });
}

void Player::read(const QList<int> &framePath, std::function<void(const dom::Window &)> done)
{
    m_reading = true;
    m_view.agent().readWindow(framePath, [this, done](const dom::Window &window) {
        m_reading = false;
        done(window);
    });
}

void Player::readAgain(const QList<int> &framePath, const RecordSession &record)
{
    read(framePath, [this, record](const dom::Window &window) { onRead(window, record, false); });
}

void Player::onRead(const dom::Window &window, const RecordSession &record, bool waitForForm)
{
    const QList<int> &framePath = window.framePath;
    if (!waitForForm && !m_wait.isWaitingOn(framePath)) {
        qCDebug(lcPlayer) << "dropped a read document: the wait for its form ended meanwhile";
        return;
    }
    if (fill(window, record, false)) {
        stopWaiting();
        return;
    }
    if (waitForForm) {
        m_wait.start(record, framePath);
        m_view.agent().watchDocument(framePath);
    } else if (m_changedMeanwhile) {
        m_changedMeanwhile = false;
        readAgain(framePath, record);
    }
}

void Player::onDocumentChanged(const QList<int> &framePath)
{
    if (!m_wait.isWaitingOn(framePath))
        return;
    // One read at a time; a page that keeps changing is read again once that one is back.
    if (m_reading) {
        m_changedMeanwhile = true;
        return;
    }
    readAgain(framePath, m_wait.record());
}

bool Player::fill(const dom::Window &window, const RecordSession &record, bool secondTry)
{
    if (m_playbackMode == PlaybackMode::Check)
        return check(window, record);
    QString address = record.action;
    QString postData = record.postData;
    WalkContext context{.autoClick = m_fillMode == FillMode::AutoClick,
                        .sendAnyway = m_sendAnyway,
                        .recordedClick = record.click,
                        .showStatus = [this](const QString &text) { emit statusMessage(text); },
                        .descriptions = decodeFieldDescriptions(record.fields)};
    const bool found = walkFrames(homeDocuments(window, record.url), WalkMode::Write, address, postData, context);
    if (found && !maySendTo(context.destination, record))
        return true;
    if (!found) {
        qCDebug(lcPlayer) << "the form of the record" << record.name << "is not on the page (yet)";
        return false;
    }
    // Before any click: the submission that follows is not recorded.
    emit recordingDisarmed();
    tellFieldsFound(record, context);
    // A field the user gave that found no control: the form is filled, and left unsent.
    const QStringList missing = m_sendAnyway ? QStringList() : context.missingGiven;
    if (m_sendAnyway && !context.missingGiven.isEmpty())
        qCInfo(lcPlayer) << "sent as asked, though the page has no control for" << context.missingGiven;
    // In auto-click mode a fill without a click is one where nothing could be clicked.
    const bool clickFailed =
        m_fillMode == FillMode::AutoClick && missing.isEmpty()
        && std::none_of(context.edits.cbegin(), context.edits.cend(), [](const dom::Edit &edit) { return edit.sends(); });
    // A dry run takes the click out of the edits.
    dom::Edit click;
    if (m_playbackMode == PlaybackMode::StopBeforeClick) {
        const auto clicked =
            std::find_if(context.edits.cbegin(), context.edits.cend(), [](const dom::Edit &edit) { return edit.sends(); });
        if (clicked != context.edits.cend()) {
            click = *clicked;
            context.edits.erase(clicked);
        }
    }
    const QList<int> framePath = window.framePath;
    const QString destination = context.destination;
    const int form = context.form;
    guardSending(context.edits, record);
    m_view.agent().applyEdits(context.edits, [this, framePath, record, secondTry, missing, clickFailed, click, form,
                                              destination](PageAgentLink::EditResult result) {
        switch (result) {
        case PageAgentLink::EditResult::Replaced:
            // The page drew its form again before the click: fill the new one, once.
            if (!secondTry) {
                m_view.agent().readWindow(framePath,
                                          [this, record](const dom::Window &again) { fill(again, record, true); });
                return;
            }
            [[fallthrough]];
        case PageAgentLink::EditResult::Disabled:
        case PageAgentLink::EditResult::Missing:
            emit statusMessage(autoClickFailedText());
            emit autoClickFailed();
            return;
        case PageAgentLink::EditResult::Gone:
            qCDebug(lcPlayer) << "edits dropped: the page took the form away meanwhile";
            return;
        case PageAgentLink::EditResult::Refused: return;  // sendRefused told it
        case PageAgentLink::EditResult::Done: break;
        }
        if (!missing.isEmpty()) {
            emit statusMessage(notSentText(missing));
            emit recordDoesNotFit(missing);
        } else if (clickFailed)
            emit autoClickFailed();
        else if (m_playbackMode == PlaybackMode::StopBeforeClick)
            emit formReadyToSend(click.framePath, click.element, form, destination);
        else
            emit formFilled();
    });
    return true;
}

bool Player::maySendTo(const QString &destination, const RecordSession &record)
{
    const QString origin = originOf(destination);
    if (!sendsHome(destination, record.action)) {
        // The recorded form would now send its values to another site: nothing is written.
        qCInfo(lcPlayer) << "not filled: the form now sends to" << origin;
        emit statusMessage(tr("Not filled: this form now sends to %1, not where it was recorded to.").arg(origin));
        emit sendsElsewhere(origin);
        return false;
    }
    if (!isTrusted(destination)) {
        qCInfo(lcPlayer) << "not filled: the form sends to" << origin << "whose certificate was passed over";
        emit statusMessage(tr("Not filled: this form sends to %1, whose certificate is not trusted.").arg(origin));
        return false;
    }
    return true;
}

void Player::guardSending(const dom::EditList &edits, const RecordSession &record)
{
    m_guardedAction = record.action;
    // A dry run sends nothing, not even where a page's script sends the form as it is filled.
    if (m_playbackMode == PlaybackMode::StopBeforeClick) {
        m_view.holdSending();
        return;
    }
    QList<QList<int>> framePaths;
    for (const dom::Edit &edit : edits) {
        if (!framePaths.contains(edit.framePath))
            framePaths.append(edit.framePath);
    }
    m_view.guardSending(framePaths, record.action);
}

void Player::onSendRefused(const QString &url)
{
    const QString origin = originOf(url);
    if (sendsHome(url, m_guardedAction)) {
        emit statusMessage(tr("Not sent: this form sends to %1, whose certificate is not trusted.").arg(origin));
        return;
    }
    emit statusMessage(tr("Not sent: this form now sends to %1, not where it was recorded to.").arg(origin));
    emit sendsElsewhere(origin);
}

bool Player::check(const dom::Window &window, const RecordSession &record)
{
    QString address = record.action;
    QString postData = record.postData;
    // A check leaves recording as it is.
    WalkContext context{
        .checkOnly = true, .recordedClick = record.click, .descriptions = decodeFieldDescriptions(record.fields)};
    if (!walkFrames(homeDocuments(window, record.url), WalkMode::Write, address, postData, context))
        return false;
    const FormFit fit = context.fit;
    const QString loaded = context.destination;
    // A form that sends elsewhere as the page stands is not filled by a replay either.
    if (context.edits.isEmpty() || !sendsHome(loaded, record.action)) {
        emit formChecked(fit, loaded);
        return true;
    }
    // Where the click would find the form to go once the page's scripts have seen the fill; the
    // page sends nothing meanwhile.
    m_view.holdSending();
    m_view.agent().applyEdits(context.edits, [this, fit, loaded](PageAgentLink::EditResult result) {
        if (result != PageAgentLink::EditResult::Done) {
            emit formChecked(fit, loaded);
            return;
        }
        m_view.agent().readWouldSend(fit.framePath, fit.clickTarget, fit.form,
                                     [this, fit, loaded](const QJsonObject &sending) {
            emit formChecked(fit, sending.value(QLatin1String("action")).toString(loaded));
        });
    });
    return true;
}

void Player::tellFieldsFound(const RecordSession &record, const WalkContext &context)
{
    if (!context.renamed.isEmpty()) {
        const QString pairs = renamedFieldsText(context.renamed);
        qCInfo(lcPlayer) << "found again under new names:" << pairs;
        emit statusMessage(tr("Found again under new names: %1.").arg(pairs));
    } else if (!record.fields.isEmpty() || !describedEveryField(context.pageDescriptions)) {
        return;
    }
    emit fieldsFound(record, context.renamed, encodeFieldDescriptions(context.pageDescriptions));
}

void Player::stopWaiting()
{
    if (!m_wait.isWaiting())
        return;
    m_wait.stop();
    m_changedMeanwhile = false;
    m_view.agent().stopWatching();
}

void Player::onNavigation(const NavigationEvent &navigation)
{
    if (!navigation.isMainFrame)
        return;
    ++m_pageSerial;
    stopWaiting();
    // A read of the page being left gets no answer; the next page's reads must not wait on it.
    m_reading = false;
    // A page with a record to play comes whole with its completion, which saves reading it after.
    m_view.agent().setWholeCompletion(fillsAt(navigation.url)
                                      && !playbackCandidateRows(m_permanent, navigation.url).isEmpty());
}

QString Player::notSentText(const QStringList &missing)
{
    const QString names = missing.join(QStringLiteral(", "));
    return missing.size() == 1 ? tr(kNotSentText).arg(names) : tr(kNotSentManyText).arg(names);
}

void Player::goTo(const RecordSession &record)
{
    const QString question =
        record.type == RecordType::Form ? tr("Do you want to go to this form?") : tr("Do you want to go to this address?");
    if (m_messages.ask(question, tr("Address: %1").arg(record.url), MessageSeam::Buttons::YesNo) == MessageSeam::Answer::Yes)
        emit goToRequested(record.url);
}
