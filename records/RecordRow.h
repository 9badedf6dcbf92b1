// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordSession.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// One row of a record list: its key and the fields of its record, one after another in a
// single UTF-8 buffer. The permanent list holds a row for every session file, and as eight
// QStrings in UTF-16, each its own allocation, a row took three times the memory.
class RecordRow {
public:
    // The record's fields in their canonical order, then the row's key.
    enum Part { Type, Name, Url, Action, PostData, Header, Frame, Click, Fields, Key };

    RecordRow() = default;
    RecordRow(const QString &key, const RecordSession &record, bool keyFollowsUrl);

    RecordSession record() const;
    QString text(Part part) const;
    // The UTF-8 bytes of a part: a view of the row's own buffer, which stays where it is for as
    // long as the row lives, moved or not.
    QByteArrayView bytes(Part part) const;
    QString key() const { return text(Key); }
    // The key was made from the record's address (permanent rows), not given (temporary rows).
    bool keyFollowsUrl() const { return m_keyFollowsUrl; }

private:
    static constexpr quint32 kKeyNotInUrl = 0xFFFFFFFF;

    QByteArray m_bytes;                       // the fields, then the key unless it begins the address
    std::array<quint32, Key> m_ends{};        // where each field ends in m_bytes
    quint32 m_keyLengthInUrl = kKeyNotInUrl;  // the key is that many first bytes of the address
    bool m_keyFollowsUrl = false;
};

Q_DECLARE_TYPEINFO(RecordRow, Q_RELOCATABLE_TYPE);
