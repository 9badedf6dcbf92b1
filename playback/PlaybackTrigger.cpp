// SPDX-License-Identifier: MIT
#include "playback/PlaybackTrigger.h"

QList<int> playbackCandidateRows(const RecordList &permanent, const QString &url)
{
    QList<int> rows;
    for (int row : permanent.rowsOfAddress(url)) {
        if (permanent.readRecordItem(row).type == RecordType::Form)
            rows.append(row);
    }
    return rows;
}
