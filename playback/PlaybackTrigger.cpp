#include "playback/PlaybackTrigger.h"

QList<int> PlaybackCandidateRows(const RecordList &permanent, const QString &url)
{
    const QString address = url.toLower();
    QList<int> rows;
    for (int row = 0; row < permanent.count(); ++row) {
        const RecordSession record = permanent.ReadRecordItem(row);
        if (record.Type == u"Form" && record.Url.toLower() == address)
            rows.append(row);
    }
    return rows;
}
