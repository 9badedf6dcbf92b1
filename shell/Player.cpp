#include "shell/Player.h"

#include "dialogs/MessageSeam.h"
#include "playback/AutoClick.h"
#include "playback/FormWalker.h"
#include "playback/PlaybackTrigger.h"
#include "records/RecordList.h"
#include "shell/NavigationEvent.h"
#include "shell/Recorder.h"
#include "shell/WebView.h"

#include <algorithm>

namespace {

const QString kFormType = QStringLiteral("Form");

} // namespace

Player::Player(const RecordList &permanent, Recorder &recorder, WebView &view, MessageSeam &messages,
               QObject *parent)
    : QObject(parent), m_permanent(permanent), m_recorder(recorder), m_view(view), m_messages(messages)
{
    connect(&m_wait, &FormWait::timedOut, this, [this] {
        stopWaiting();
        emit statusMessage(kFormNotFoundText);
        emit formNotFound();
    });
}

void Player::restart()
{
    stopWaiting();
    m_active = true;
    m_lastCompletedUrl.clear();
}

bool Player::fillsAt(const QString &url) const
{
    return m_active && m_fillMode != FillMode::NoFill && m_lastCompletedUrl.toLower() != url.toLower();
}

void Player::onDocumentComplete(const dom::Window &window, const QString &url)
{
    if (fillsAt(url)) {
        for (int row : playbackCandidateRows(m_permanent, url)) {
            const RecordSession record = m_permanent.readRecordItem(row);
            if (m_promptBeforeFill
                && m_messages.ask(QStringLiteral("Do you want to auto fill-in this form"),
                                  QStringLiteral("Session=") + record.name, MessageSeam::Buttons::OkCancel)
                       != MessageSeam::Answer::Ok)
                continue;
            // One record is played on a document, even when its form is not there (yet).
            if (window.document && window.document->whole)
                onRead(window, record, true);
            else
                read(window.framePath, record, true);
            break;
        }
    }
    m_lastCompletedUrl = url;
}

void Player::read(const QList<int> &framePath, const RecordSession &record, bool waitForForm)
{
    m_reading = true;
    m_view.readWindow(framePath, [this, record, waitForForm](const dom::Window &window) {
        m_reading = false;
        onRead(window, record, waitForForm);
    });
}

void Player::onRead(const dom::Window &window, const RecordSession &record, bool waitForForm)
{
    const QList<int> &framePath = window.framePath;
    if (!waitForForm && !m_wait.isWaitingOn(framePath))
        return;  // the wait ended while the document was read
    if (fill(window, record, false)) {
        stopWaiting();
        return;
    }
    if (waitForForm) {
        m_wait.start(record, framePath);
        m_view.watchDocument(framePath);
    } else if (m_changedMeanwhile) {
        m_changedMeanwhile = false;
        read(framePath, record, false);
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
    read(framePath, m_wait.record(), false);
}

bool Player::fill(const dom::Window &window, const RecordSession &record, bool secondTry)
{
    QString address = record.action;
    QString postData = record.postData;
    bool armed = m_recorder.isArmed();
    WalkContext context{m_fields, armed, m_fillMode == FillMode::AutoClick, {},
                        [this](const QString &text) { emit statusMessage(text); }};
    context.recordedClick = record.click;
    const bool found = walkFrames(window, kWriteMode, address, postData, context);
    // Before any click: the submission that follows is not recorded.
    if (!armed)
        m_recorder.disarm();
    if (!found)
        return false;
    // In auto-click mode a fill without a click is one where nothing could be clicked.
    const bool clickFailed = m_fillMode == FillMode::AutoClick
                             && std::none_of(context.edits.cbegin(), context.edits.cend(),
                                             [](const dom::Edit &edit) { return edit.sends(); });
    const QList<int> framePath = window.framePath;
    m_view.applyEdits(context.edits, [this, framePath, record, secondTry, clickFailed](WebView::EditResult result) {
        switch (result) {
        case WebView::EditResult::Replaced:
            // The page drew its form again before the click: fill the new one, once.
            if (!secondTry) {
                m_view.readWindow(framePath, [this, record](const dom::Window &again) { fill(again, record, true); });
                return;
            }
            [[fallthrough]];
        case WebView::EditResult::Disabled:
        case WebView::EditResult::Missing:
            emit statusMessage(kAutoClickFailedText);
            emit autoClickFailed();
            return;
        case WebView::EditResult::Gone:
            return;  // the page took the form away meanwhile
        case WebView::EditResult::Done:
            break;
        }
        if (clickFailed)
            emit autoClickFailed();
        else
            emit formFilled();
    });
    return true;
}

void Player::stopWaiting()
{
    if (!m_wait.isWaiting())
        return;
    m_wait.stop();
    m_changedMeanwhile = false;
    m_view.stopWatching();
}

void Player::onNavigation(const NavigationEvent &navigation)
{
    if (!navigation.isMainFrame)
        return;
    stopWaiting();
    // A page with a record to play comes whole with its completion, which saves reading it after.
    m_view.setWholeCompletion(fillsAt(navigation.url) && !playbackCandidateRows(m_permanent, navigation.url).isEmpty());
}

void Player::goToSelectedRecord(const RecordList &list)
{
    m_recorder.forgetPageForms();
    RecordSession record;
    if (!list.readSelectedRecord(record)) {
        m_messages.tell(QStringLiteral("Please select a record session from the list first!"), kProgramTitle);
        return;
    }
    const QString question = record.type == kFormType ? QStringLiteral("Do you want to go to this form?")
                                                      : QStringLiteral("Do you want to go to this address?");
    if (m_messages.ask(question, QStringLiteral("Address: ") + record.url, MessageSeam::Buttons::YesNo)
        == MessageSeam::Answer::Yes)
        emit goToRequested(record.url);
}
