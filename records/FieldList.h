// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The fields of one post data text, names and values still URL-encoded, in text order. A name
// given to a look-up matches a field whose name, decoded and lower-cased, equals it; each name is
// decoded once, when the text is split, so a walk over a big form costs one look-up per control.
class FieldList {
public:
    // Replaces the list by the fields of the text, every one of them: checkout forms hold more
    // than the edit dialog's slots.
    void splitPostData(const QString &postData);
    QString getFieldValue(const QString &name, bool &found) const;
    bool getFieldValues(const QString &name, QStringList &values) const;
    bool setFieldValue(const QString &name, const QString &newValue, int occurrence);
    // The indexes of the fields of that name, in text order.
    QList<int> fieldsOf(const QString &name) const { return m_fieldsOfName.value(name); }
    int count() const { return int(m_names.size()); }
    const QStringList &names() const { return m_names; }
    const QStringList &values() const { return m_values; }

private:
    void appendField(QStringView piece);

    QStringList m_names;
    QStringList m_values;
    QHash<QString, QList<int>> m_fieldsOfName;  // decoded, lower-cased name: its fields, in text order
};

QString joinPostData(const QStringList &names, const QStringList &values);
QString decodeUrlText(const QString &text);
QString encodeUrlText(const QString &text);
int getHexDigitValue(QChar c);
