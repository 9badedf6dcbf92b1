// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// What a record is: a recorded form submission, a bookmark or (settings file only) the home page.
// A type of a name this program does not know (a file made by hand) is Unknown and keeps that
// name, so the record is shown and written back as it was read.
class RecordType {
public:
    enum Kind { Form, Bookmark, Home, Unknown };

    RecordType(Kind kind = Form) : m_kind(kind) {}
    // The type of that name, letter case and all; any other name is an Unknown type of that name.
    static RecordType fromName(const QString &name);

    Kind kind() const { return m_kind; }
    // The name the session file stores and the record list shows.
    QString name() const;

    bool operator==(const RecordType &) const = default;

private:
    Kind m_kind = Form;
    QString m_unknownName;
};
