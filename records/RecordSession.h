#pragma once

#include <QString>

// One record: a recorded form submission, a bookmark or (settings file only) the home page.
// Field order is the canonical one used by every record operation and by the session file.
struct RecordSession {
    QString Type;
    QString Session;
    QString Url;
    QString Action;
    QString Postdata;
    QString Header;
    QString Frame;

    bool operator==(const RecordSession &) const = default;
};

// The name marker meaning "no name given": WriteRecordItem keeps the row's own name,
// SetRecord generates one when it adds a row.
inline const QString kSysgenName = QStringLiteral("*sysgen*");
