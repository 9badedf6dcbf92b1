// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordSession.h"

#include <QList>
#include <QObject>
#include <QTimer>

// Playback's wait for a recorded form that is not on its page yet: pages build their forms after
// they load. It holds the record to fill and the document to look in, for a bounded time; every
// change of that document is a new chance, and the first fill ends the wait.
class FormWait : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 5000;

    explicit FormWait(QObject *parent = nullptr);

    // Waits for the record's form in the document at the frame path; a wait under way ends.
    void start(const RecordSession &record, const QList<int> &framePath, int timeoutMs = kDefaultTimeoutMs);
    // The form was filled, or the user went elsewhere: the wait ends without a word.
    void stop();

    bool isWaiting() const { return m_timer.isActive(); }
    // Whether the document at the frame path is the one waited on.
    bool isWaitingOn(const QList<int> &framePath) const { return isWaiting() && framePath == m_framePath; }
    const RecordSession &record() const { return m_record; }
    const QList<int> &framePath() const { return m_framePath; }

signals:
    // The time passed and no form came.
    void timedOut();

private:
    QTimer m_timer;
    RecordSession m_record;
    QList<int> m_framePath;
};
