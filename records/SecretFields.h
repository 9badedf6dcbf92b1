// SPDX-License-Identifier: MIT
#pragma once

#include "records/FieldDescription.h"
#include "records/RecordSession.h"

#include <QHash>
#include <QList>
#include <QString>

// Which values of a record are secrets: those of its fields that came from a password box. A
// record made before kinds were kept has none until playback describes its fields.

// Whether the field at that place of the post data holds a secret.
bool isSecretField(const QList<FieldDescription> &descriptions, int field);
// The places of the record's secret fields, in post data order.
QList<int> secretFieldsOf(const RecordSession &record);
// The places of the fields whose value the desktop keyring keeps.
QList<int> keyringFieldsOf(const RecordSession &record);

// The values of the post data fields, still URL-encoded, in order; a piece without "=" is no field.
QList<QString> postDataValues(const QString &postData);
// The post data with the value of each field listed replaced (still URL-encoded); every other
// byte stays as it was.
QString withFieldValues(const QString &postData, const QHash<int, QString> &values);
// The record with its fields' keyring marks set (true) or cleared for those places.
RecordSession withKeyringMarks(RecordSession record, const QList<int> &fields, bool inKeyring);
// Whether `played` is the record `kept`, with the values that the keyring keeps for it filled in.
bool isPlayedFrom(const RecordSession &played, const RecordSession &kept);
