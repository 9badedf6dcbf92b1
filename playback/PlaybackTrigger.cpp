#include "playback/PlaybackTrigger.h"

QList<int> playbackCandidateRows(const RecordList &permanent, const QString &url)
{
    const QString address = url.toLower();
    QList<int> rows;
    for (int row = 0; row < permanent.count(); ++row) {
        const RecordSession record = permanent.readRecordItem(row);
        if (record.type == u"Form" && record.url.toLower() == address)
            rows.append(row);
    }
    return rows;
}
