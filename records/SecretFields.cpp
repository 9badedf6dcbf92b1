// SPDX-License-Identifier: MIT
#include "records/SecretFields.h"

namespace {

// The pieces of the post data that are fields, as [start, end) in the text.
QList<std::pair<qsizetype, qsizetype>> fieldValueSpans(const QString &postData)
{
    QList<std::pair<qsizetype, qsizetype>> spans;
    qsizetype start = 0;
    while (start <= postData.size() && !postData.isEmpty()) {
        qsizetype end = postData.indexOf(u'&', start);
        if (end < 0)
            end = postData.size();
        const qsizetype equals = postData.indexOf(u'=', start);
        if (equals >= 0 && equals < end)
            spans.append({equals + 1, end});
        start = end + 1;
    }
    return spans;
}

}  // namespace

bool isSecretField(const QList<FieldDescription> &descriptions, int field)
{
    return field >= 0 && field < descriptions.size() && descriptions.at(field).isSecret();
}

QList<int> secretFieldsOf(const RecordSession &record)
{
    const QList<FieldDescription> descriptions = decodeFieldDescriptions(record.fields);
    QList<int> fields;
    for (int i = 0; i < descriptions.size(); ++i) {
        if (descriptions.at(i).isSecret())
            fields.append(i);
    }
    return fields;
}

QList<int> keyringFieldsOf(const RecordSession &record)
{
    const QList<FieldDescription> descriptions = decodeFieldDescriptions(record.fields);
    QList<int> fields;
    for (int i = 0; i < descriptions.size(); ++i) {
        if (descriptions.at(i).inKeyring)
            fields.append(i);
    }
    return fields;
}

QList<QString> postDataValues(const QString &postData)
{
    QList<QString> values;
    for (const auto &[start, end] : fieldValueSpans(postData))
        values.append(postData.sliced(start, end - start));
    return values;
}

QString withFieldValues(const QString &postData, const QHash<int, QString> &values)
{
    const QList<std::pair<qsizetype, qsizetype>> spans = fieldValueSpans(postData);
    QString out = postData;
    // From the last, so the spans before stay where they are.
    for (qsizetype i = spans.size() - 1; i >= 0; --i) {
        const auto replacement = values.constFind(int(i));
        if (replacement != values.constEnd())
            out.replace(spans.at(i).first, spans.at(i).second - spans.at(i).first, *replacement);
    }
    return out;
}

RecordSession withKeyringMarks(RecordSession record, const QList<int> &fields, bool inKeyring)
{
    QList<FieldDescription> descriptions = decodeFieldDescriptions(record.fields);
    bool changed = false;
    for (int field : fields) {
        if (field >= 0 && field < descriptions.size() && descriptions.at(field).inKeyring != inKeyring) {
            descriptions[field].inKeyring = inKeyring;
            changed = true;
        }
    }
    // Written anew only when a mark changed: the text as stored may hold what this version skips.
    if (changed)
        record.fields = encodeFieldDescriptions(descriptions);
    return record;
}

bool isPlayedFrom(const RecordSession &played, const RecordSession &kept)
{
    const QList<int> marked = keyringFieldsOf(kept);
    QHash<int, QString> emptied;
    for (int field : marked)
        emptied.insert(field, QString());
    RecordSession asKept = withKeyringMarks(played, marked, true);
    asKept.postData = withFieldValues(played.postData, emptied);
    return asKept == kept;
}
