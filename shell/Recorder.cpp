#include "shell/Recorder.h"

#include "dialogs/MessageSeam.h"
#include "playback/FormWalker.h"
#include "records/AddressHelpers.h"
#include "records/RecordList.h"

#include <QTimer>

Recorder::Recorder(RecordList &temporaryList, MessageSeam &messages, QObject *parent)
    : QObject(parent), m_temporaryList(temporaryList), m_messages(messages)
{
}

void Recorder::rearm()
{
    m_pageForms.clear();
    m_armed = true;
}

void Recorder::addDocument(const dom::Window &window, const QString &url)
{
    m_pageForms.addDocument(window, url);
}

void Recorder::onNavigation(const NavigationEvent &navigation)
{
    if (!m_armed || !m_autoRecord)
        return;
    const QString &url = navigation.url;
    if (navigation.postData.isEmpty()) {
        // A query submission; a navigation with neither a body nor a query is never one.
        const qsizetype query = url.indexOf(QLatin1Char('?'));
        if (query < 0)
            return;
        const QString action = url.left(query);
        for (const PageFormList::Entry &entry : m_pageForms.entries()) {
            if (entry.action.isEmpty() || !isSameAddress(action, entry.action))
                continue;
            const QString pageUrl = entry.pageUrl;
            m_pageForms.clear();
            createTemporaryRecord(navigation, pageUrl, action, url.mid(query + 1));
            return;
        }
        return;
    }
    // The body is URL-encoded text: one character per byte.
    const QString postData = QString::fromLatin1(navigation.postData);
    for (const PageFormList::Entry &entry : m_pageForms.entries()) {
        if (entry.action.isEmpty() || (!isSameAddress(url, entry.action) && entry.action != kFrameMarker))
            continue;
        const QString pageUrl = entry.pageUrl;
        m_pageForms.clear();
        createTemporaryRecord(navigation, pageUrl, url, postData);
        return;
    }
}

void Recorder::createTemporaryRecord(const NavigationEvent &navigation, const QString &pageUrl, const QString &action,
                                     QString postData)
{
    // The window is the submitting document as it stood when the user submitted it.
    QString address = action;
    WalkContext context{m_fields, m_armed, false, {}, [this](const QString &text) { emit statusMessage(text); }};
    walkFrames(navigation.window, kReadMode, address, postData, context);

    const QString number = QString::number(++m_temporaryRecordCount);
    const QString key = QStringLiteral("K") + number;
    const RecordSession record{QStringLiteral("Form"), QStringLiteral("Session") + number, pageUrl, action, postData,
                               navigation.headers, navigation.targetFrameName};
    m_temporaryList.addRecordItemWithKey(key, record);

    // Asked once this event has returned, so the page goes on loading while the question is open.
    QTimer::singleShot(0, this, [this, key] { offerToEdit(key); });
}

void Recorder::offerToEdit(const QString &key)
{
    if (m_messages.ask(QStringLiteral("A temporary record is created, do you want to view/edit it now?"),
                       kProgramTitle, MessageSeam::Buttons::YesNo)
        == MessageSeam::Answer::Yes)
        emit editRequested(key);
}
