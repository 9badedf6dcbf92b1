// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordType.h"

#include <QString>

// One record: a recorded form submission, a bookmark or (settings file only) the home page.
// Field order is the canonical one used by every record operation and by the session file.
struct RecordSession {
    RecordType type;
    QString name;      // shown to the user; the file keeps it as "Session"
    QString url;       // the page that holds the form: where playback goes
    QString action;    // where the form was submitted to
    QString postData;  // the submitted fields, URL-encoded
    QString header;    // the request headers; may hold line breaks
    QString frame;     // the submission's target frame
    // The element whose click made the page's script send the form (a URL-encoded description:
    // tag, id, name, text, index, and what it holds: aria-label, title, picture, class); empty
    // when the form was sent by a button of its own or Enter.
    QString click = {};
    // What each post data field came from on the page (records/FieldDescription.h), encoded;
    // empty for a record made before descriptions were kept.
    QString fields = {};

    bool operator==(const RecordSession &) const = default;
};

// The name marker meaning "no name given": writeRecordItem keeps the row's own name,
// setRecord generates one when it adds a row.
inline const QString kSysgenName = QStringLiteral("*sysgen*");
