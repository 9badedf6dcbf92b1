#include "shell/Player.h"

#include "dialogs/MessageSeam.h"
#include "playback/FormWalker.h"
#include "playback/PlaybackTrigger.h"
#include "shell/RecordPanel.h"
#include "shell/Recorder.h"
#include "shell/WebView.h"

namespace {

const QString kFormType = QStringLiteral("Form");

} // namespace

Player::Player(RecordPanel &panel, Recorder &recorder, WebView &view, MessageSeam &messages, QObject *parent)
    : QObject(parent), m_panel(panel), m_recorder(recorder), m_view(view), m_messages(messages)
{
}

void Player::restart()
{
    m_active = true;
    m_lastCompletedUrl.clear();
}

void Player::onDocumentComplete(const dom::Window &window, const QString &url)
{
    if (m_active && m_fillMode != FillMode::NoFill && m_lastCompletedUrl.toLower() != url.toLower()) {
        const RecordList &permanent = m_panel.permanentList();
        for (int row : playbackCandidateRows(permanent, url)) {
            const RecordSession record = permanent.readRecordItem(row);
            if (m_promptBeforeFill
                && m_messages.ask(QStringLiteral("Do you want to auto fill-in this form"),
                                  QStringLiteral("Session=") + record.name, MessageSeam::Buttons::OkCancel)
                       != MessageSeam::Answer::Ok)
                continue;
            fill(window, record);
            break;
        }
    }
    m_lastCompletedUrl = url;
}

void Player::fill(const dom::Window &window, const RecordSession &record)
{
    QString address = record.action;
    QString postData = record.postData;
    bool armed = m_recorder.isArmed();
    WalkContext context{m_fields, armed, m_fillMode == FillMode::AutoClick, {},
                        [this](const QString &text) { emit statusMessage(text); }};
    walkFrames(window, kWriteMode, address, postData, context);
    // Before any click: the submission that follows is not recorded.
    if (!armed)
        m_recorder.disarm();
    // Writes made before a failed read stay made, as they would in the page itself.
    m_view.applyEdits(context.edits);
}

void Player::goToSelectedRecord()
{
    m_recorder.forgetPageForms();
    RecordSession record;
    if (!m_panel.currentList().readSelectedRecord(record)) {
        m_messages.tell(QStringLiteral("Please select a record session from the list first!"), kProgramTitle);
        return;
    }
    const QString question = record.type == kFormType ? QStringLiteral("Do you want to go to this form?")
                                                      : QStringLiteral("Do you want to go to this address?");
    if (m_messages.ask(question, QStringLiteral("Address: ") + record.url, MessageSeam::Buttons::YesNo)
        == MessageSeam::Answer::Yes)
        emit goToRequested(record.url);
}
