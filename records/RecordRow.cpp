// SPDX-License-Identifier: MIT
#include "records/RecordRow.h"

#include <QStringEncoder>
#include <QVarLengthArray>

RecordRow::RecordRow(const QString &key, const RecordSession &record, bool keyFollowsUrl) : m_keyFollowsUrl(keyFollowsUrl)
{
    const QString type = record.type.name();
    const QString *fields[Key] = {&type,          &record.name,  &record.url,   &record.action, &record.postData,
                                  &record.header, &record.frame, &record.click, &record.fields};
    QStringEncoder utf8(QStringEncoder::Utf8);
    qsizetype room = utf8.requiredSpace(key.size());
    for (const QString *field : fields)
        room += utf8.requiredSpace(field->size());
    // Encoded aside and then copied, so the row's buffer is allocated at its exact size: rows
    // are many, and room left in each would go to waste.
    QVarLengthArray<char, 4096> encoded(room);
    char *const start = encoded.data();
    char *end = start;
    for (int i = 0; i < Key; ++i) {
        end = utf8.appendToBuffer(end, *fields[i]);
        m_ends[i] = quint32(end - start);
    }
    char *const keyStart = end;
    end = utf8.appendToBuffer(end, key);
    // A permanent row's key is its address cut before the "?" and lower-cased: often just the
    // start of the address, and then not held twice.
    const QByteArrayView keyBytes(keyStart, end);
    const QByteArrayView urlBytes(start + m_ends[Url - 1], start + m_ends[Url]);
    if (urlBytes.startsWith(keyBytes)) {
        m_keyLengthInUrl = quint32(keyBytes.size());
        end = keyStart;
    }
    m_bytes = QByteArray(start, end - start);
}

RecordSession RecordRow::record() const
{
    return {RecordType::fromName(text(Type)),
            text(Name),
            text(Url),
            text(Action),
            text(PostData),
            text(Header),
            text(Frame),
            text(Click),
            text(Fields)};
}

QString RecordRow::text(Part part) const
{
    return QString::fromUtf8(bytes(part));
}

QByteArrayView RecordRow::bytes(Part part) const
{
    if (part == Key) {
        if (m_keyLengthInUrl != kKeyNotInUrl)
            return bytes(Url).first(m_keyLengthInUrl);
        return QByteArrayView(m_bytes).sliced(m_ends[Key - 1]);
    }
    const quint32 start = part == 0 ? 0 : m_ends[part - 1];
    return QByteArrayView(m_bytes.constData() + start, m_ends[part] - start);
}
