#pragma once

#include <QString>
#include <QStringList>

// The fields of one post data text, names and values still URL-encoded, in text order.
class FieldList {
public:
    static constexpr int kMaxFields = 60;

    // Replaces the list by the fields of the text; false when fields past the limit were
    // dropped (the caller shows kFieldLimitWarning).
    bool splitPostData(const QString &postData);
    QString getFieldValue(const QString &name, bool &found) const;
    bool getFieldValues(const QString &name, QStringList &values) const;
    bool setFieldValue(const QString &name, const QString &newValue, int occurrence);
    int count() const { return int(m_names.size()); }
    const QStringList &names() const { return m_names; }
    const QStringList &values() const { return m_values; }

private:
    bool appendField(QStringView piece);

    QStringList m_names;
    QStringList m_values;
};

QString joinPostData(const QStringList &names, const QStringList &values);
QString decodeUrlText(const QString &text);
QString encodeUrlText(const QString &text);
int getHexDigitValue(QChar c);

inline const QString kFieldLimitWarning = QStringLiteral("Warning: Only maximum 20 fields can be recorded!");
