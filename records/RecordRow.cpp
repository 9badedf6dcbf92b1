#include "records/RecordRow.h"

#include <QStringEncoder>

RecordRow::RecordRow(const QString &key, const RecordSession &record, bool keyFollowsUrl)
    : m_keyFollowsUrl(keyFollowsUrl)
{
    const QString *parts[PartCount] = {&record.type,     &record.name,   &record.url,   &record.action,
                                       &record.postData, &record.header, &record.frame, &key};
    QStringEncoder utf8(QStringEncoder::Utf8);
    qsizetype room = 0;
    for (const QString *part : parts)
        room += utf8.requiredSpace(part->size());
    m_bytes.resize(room);
    char *const start = m_bytes.data();
    char *end = start;
    for (int i = 0; i < PartCount; ++i) {
        end = utf8.appendToBuffer(end, *parts[i]);
        m_ends[i] = quint32(end - start);
    }
    m_bytes.resize(end - start);
    m_bytes.squeeze();
}

RecordSession RecordRow::record() const
{
    return {text(Type), text(Name), text(Url), text(Action), text(PostData), text(Header), text(Frame)};
}

QString RecordRow::text(Part part) const
{
    return QString::fromUtf8(bytes(part));
}

QByteArrayView RecordRow::bytes(Part part) const
{
    const quint32 start = part == 0 ? 0 : m_ends[part - 1];
    return QByteArrayView(m_bytes.constData() + start, m_ends[part] - start);
}
