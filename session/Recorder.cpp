// SPDX-License-Identifier: MIT
#include "session/Recorder.h"

#include "dialogs/MessageSeam.h"
#include "playback/FormWalker.h"
#include "records/AddressHelpers.h"
#include "records/Logging.h"
#include "records/RecordList.h"

#include <QTimer>

#include <algorithm>

namespace {

// How long a submission waits for what it sent and its document; a query submission is
// recorded without its document after that, a post (whose body is missing then) not at all.
constexpr int kSubmissionReadWaitMs = 2000;

bool targetsAddress(const PageFormList::Entry &entry, const QString &address)
{
    return std::any_of(entry.targets.cbegin(), entry.targets.cend(),
                       [&address](const dom::FormTarget &target) { return isSameTarget(address, target.url); });
}

}  // namespace

Recorder::Recorder(RecordList &temporaryList, MessageSeam &messages, QObject *parent)
    : QObject(parent), m_temporaryList(temporaryList), m_messages(messages)
{
}

void Recorder::setState(bool autoRecord, bool armed)
{
    const bool was = isRecording();
    m_autoRecord = autoRecord;
    m_armed = armed;
    if (isRecording() != was)
        emit recordingChanged(isRecording());
}

void Recorder::setAutoRecord(bool on)
{
    setState(on, m_armed);
}

void Recorder::rearm()
{
    m_pageForms.clear();
    setState(m_autoRecord, true);
}

void Recorder::disarm()
{
    setState(m_autoRecord, false);
}

void Recorder::addDocument(const dom::Window &window, const QString &url)
{
    m_pageForms.addDocument(window, url);
}

void Recorder::addListedDocument(const dom::Window &window)
{
    m_pageForms.addWindow(window);
}

void Recorder::addForms(const QString &url, const QList<dom::Form> &forms)
{
    m_pageForms.addForms(url, forms);
}

int Recorder::entryFor(const QString &address, bool isFormSubmission) const
{
    const QList<PageFormList::Entry> &entries = m_pageForms.entries();
    for (int i = 0; i < entries.size(); ++i) {
        const QString &action = entries[i].action;
        if (!action.isEmpty() && (isSameAddress(address, action) || (isFormSubmission && action == kFrameMarker)))
            return i;
    }
    // Today's forms often name no page in their tag (no action, "#", a button's own action):
    // where no action matches, the address the form is really sent to decides.
    for (int i = 0; i < entries.size(); ++i) {
        if (targetsAddress(entries[i], address))
            return i;
    }
    return -1;
}

void Recorder::onNavigation(const NavigationEvent &navigation)
{
    if (!isRecording())
        return;
    const QString &url = navigation.url;
    Pending submission{navigation, {}, {}, {}};
    int entry = -1;
    if (!navigation.isPost && navigation.postData.isEmpty()) {
        // A query submission; a navigation with neither a body nor a query is never one.
        const qsizetype query = url.indexOf(QLatin1Char('?'));
        if (query < 0)
            return;
        submission.action = url.left(query);
        // A form sent to "#" keeps the fragment after its query; it is no part of the data.
        submission.postData = url.mid(query + 1).section(QLatin1Char('#'), 0, 0);
        // A query from a page with frames is taken for a form's only when the page said a form sent it.
        entry = entryFor(submission.action, navigation.submissionId != 0);
    } else {
        submission.action = url;
        // The body is URL-encoded text: one character per byte.
        submission.postData = QString::fromLatin1(navigation.postData);
        entry = entryFor(url, true);
    }
    if (entry < 0) {
        qCDebug(lcRecorder) << "not recorded: no form of the page is sent to" << loggedAddress(submission.action);
        return;
    }
    submission.pageUrl = m_pageForms.entries().at(entry).pageUrl;
    m_pageForms.clear();

    if (navigation.submissionId == 0 || navigation.window.document) {
        record(submission, navigation.window);
        return;
    }
    // The agent reads what was sent and the submitting document once the request is on its way.
    const int id = navigation.submissionId;
    m_pending.insert(id, submission);
    QTimer::singleShot(kSubmissionReadWaitMs, this, [this, id] {
        if (m_pending.contains(id) && !m_pending.value(id).navigation.isPost) {
            qCDebug(lcRecorder) << "a query submission is recorded without its document, which did not come in time";
            record(m_pending.take(id), {});
        } else if (m_pending.remove(id)) {
            qCInfo(lcRecorder) << "not recorded: what a post sent did not come in time";
        }
    });
}

void Recorder::onSubmissionRead(int submissionId, const QByteArray &postData, const dom::Window &window)
{
    if (!m_pending.contains(submissionId)) {
        qCDebug(lcRecorder) << "dropped what a submission sent: it waits for no record (late, or not recorded)";
        return;
    }
    Pending submission = m_pending.take(submissionId);
    if (submission.navigation.isPost) {
        submission.postData = QString::fromLatin1(postData);
        // A post that sends no field is none the recording keeps.
        if (submission.postData.isEmpty()) {
            qCDebug(lcRecorder) << "not recorded: a post that sends no field";
            return;
        }
    }
    record(submission, window);
}

void Recorder::record(const Pending &submission, const dom::Window &window)
{
    // The window is the submitting document as it stood when the user submitted it.
    QString address = submission.action;
    QString postData = submission.postData;
    WalkContext context{.showStatus = [this](const QString &text) { emit statusMessage(text); }};
    walkFrames(window, WalkMode::Read, address, postData, context);

    const QString number = QString::number(++m_temporaryRecordCount);
    const QString key = QStringLiteral("K") + number;
    const RecordSession record{RecordType::Form,
                               QStringLiteral("Session") + number,
                               submission.pageUrl,
                               submission.action,
                               postData,
                               submission.navigation.headers,
                               submission.navigation.targetFrameName,
                               submission.navigation.click,
                               encodeFieldDescriptions(context.descriptions)};
    m_temporaryList.addRecordItemWithKey(key, record);

    // Asked once this event has returned, so the page goes on loading while the question is open.
    QTimer::singleShot(0, this, [this, key] { offerToEdit(key); });
}

void Recorder::offerToEdit(const QString &key)
{
    if (m_messages.ask(tr("A temporary record is created, do you want to view/edit it now?"), kProgramTitle,
                       MessageSeam::Buttons::YesNo)
        == MessageSeam::Answer::Yes)
        emit editRequested(key);
}
