// SPDX-License-Identifier: MIT
#include "records/RecordType.h"

#include <QStringView>

namespace {

// By kind, as session files have always stored them.
constexpr QStringView kNames[] = {u"Form", u"Bookmark", u"Home"};

}  // namespace

RecordType RecordType::fromName(const QString &name)
{
    for (int kind = Form; kind < Unknown; ++kind) {
        if (kNames[kind] == name)
            return Kind(kind);
    }
    RecordType type(Unknown);
    type.m_unknownName = name;
    return type;
}

QString RecordType::name() const
{
    return m_kind == Unknown ? m_unknownName : kNames[m_kind].toString();
}
