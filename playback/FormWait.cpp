// SPDX-License-Identifier: MIT
#include "playback/FormWait.h"

FormWait::FormWait(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FormWait::timedOut);
}

void FormWait::start(const RecordSession &record, const QList<int> &framePath, int timeoutMs)
{
    m_record = record;
    m_framePath = framePath;
    m_timer.start(timeoutMs);
}

void FormWait::stop()
{
    m_timer.stop();
}
