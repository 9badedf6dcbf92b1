// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordSession.h"

#include <QString>

// The outcome of a file operation, with what the user is told when it failed.
struct FileResult {
    bool ok = true;
    QString path;
    QString error;  // the reason, in words a user understands; empty when ok
};

// Values are stored as they are, but for two escapes that keep each value to its own element:
// "<" is written "&lt;", and an "&" that begins "&lt;", "&amp;" or "&#" digits ";" (a reference)
// is written "&amp;". The reader decodes exactly these references, so a value without "<" and
// without such an "&" is stored byte for byte as files have always held it.

// The text of a session file: ten lines joined by CR LF (eleven with the element clicked), no
// final CR LF. A record's type "Home"
// is written "&#72;ome", so that only the settings file is taken for the settings file.
QString buildSessionXml(const RecordSession &record);
// The text of the settings file: five lines joined by CR LF, no final CR LF.
QString buildHomeXml(const QString &address);

// The value of the first element of that tag name (letter case ignored), references decoded,
// or the empty text.
QString getTagValue(const QString &content, const QString &tagName);
// Reads the fields of a session file. A missing or empty type reads as "Form"; for a type
// stored as exactly "Home" (the settings file) the other fields are left as they were, and the
// result is true: the type as stored decides, so a record whose type reads "Home" once decoded
// is a record.
bool parseSessionXml(const QString &content, RecordSession &record);

// The text of a file's bytes: UTF-8 or, when they are not valid UTF-8, Windows-1252 (the code
// page files of earlier versions were written in).
QString decodeFileText(QByteArrayView bytes);
// The whole content of the file, decoded so; false (content untouched) when it is missing,
// unreadable or empty, or a link or a pipe (FolderReader::readFileAt).
bool readTextFile(const QString &path, QString &content);
// Replaces the file atomically by the text and a final CR LF, in UTF-8 without a byte order
// mark, readable by the user alone (these files hold passwords). On failure the previous file
// is left whole. A symbolic link at the path is a failure: nothing is written through it.
FileResult writeTextFile(const QString &path, const QString &text);

// The settings file is this stem with ".xml", in the session folder.
inline const QString kSettingsFileStem = QStringLiteral("Quillset");
inline constexpr qsizetype kMaxFileStemLength = 200;

// The file name stem of a record's session file: from the 8th character on, ASCII letters and
// digits kept, every other character "_". A name is always visible and short enough, and never
// the settings file's: "_" for an address of seven characters or fewer; a stem past
// kMaxFileStemLength cut there, with "_" and 8 hex digits of a SHA-1 of the address; the
// settings file's stem (any letter case) followed by "_".
QString makeSessionFileName(const QString &url);
