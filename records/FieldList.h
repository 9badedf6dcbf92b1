#pragma once

#include <QString>
#include <QStringList>

// The fields of one post data text, names and values still URL-encoded, in text order.
class FieldList {
public:
    static constexpr int kMaxFields = 60;

    QStringList strFieldName;
    QStringList strFieldValue;

    // Replaces the list by the fields of the text; false when fields past the limit were
    // dropped (the caller shows kFieldLimitWarning).
    bool SplitPostData(const QString &postData);
    QString GetFieldValue(const QString &name, bool &found) const;
    bool GetFieldValues(const QString &name, QStringList &values) const;
    bool SetFieldValue(const QString &name, const QString &newValue, int occurrence);
    int count() const { return int(strFieldName.size()); }
};

QString JoinPostData(const QStringList &names, const QStringList &values);
QString DecodeUrlText(const QString &text);
QString EncodeUrlText(const QString &text);
int GetHexDigitValue(QChar c);

inline const QString kFieldLimitWarning = QStringLiteral("Warning: Only maximum 20 fields can be recorded!");
