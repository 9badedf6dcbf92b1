#pragma once

#include "records/RecordSession.h"

#include <QString>

// The outcome of a file operation, with what the user is told when it failed.
struct FileResult {
    bool ok = true;
    QString path;
    QString error;  // the reason, in words a user understands; empty when ok
};

// The text of a session file: ten lines joined by CR LF, values unescaped, no final CR LF.
QString buildSessionXml(const RecordSession &record);
// The text of the settings file: five lines joined by CR LF, no final CR LF.
QString buildHomeXml(const QString &address);

// The value of the first element of that tag name (letter case ignored), or the empty text.
QString getTagValue(const QString &content, const QString &tagName);
// Reads the seven fields of a session file. A missing or empty type reads as "Form"; for the
// type "Home" the other six fields are left as they were.
void parseSessionXml(const QString &content, RecordSession &record);

// The whole UTF-8 content of the file; false (content untouched) when it is missing, unreadable
// or empty.
bool readTextFile(const QString &path, QString &content);
// Replaces the file atomically by the text and a final CR LF, in UTF-8 without a byte order
// mark, readable by the user alone (these files hold passwords). On failure the previous file
// is left whole.
FileResult writeTextFile(const QString &path, const QString &text);

// The file name stem of a record's session file: from the 8th character on, ASCII letters and
// digits kept, every other character "_".
QString makeSessionFileName(const QString &url);
