// SPDX-License-Identifier: MIT
#pragma once

#include "playback/RenamedFields.h"
#include "records/FieldList.h"

#include <QHash>
#include <QObject>
#include <QString>

class BookmarkDialog;
class RecordEditDialog;
class RecordList;
class RecordStore;
struct RecordSession;
class QWidget;

// Editing records: the Edit command opens the dialog that fits the record, writes the edit back
// into its row and, for a permanent record, its file. Bookmarking turns a page into a permanent
// bookmark record and opens it for editing.
class RecordEditor : public QObject {
    Q_OBJECT
public:
    RecordEditor(RecordStore &records, QWidget *dialogParent);

    // Edit: the record of this key in one of the store's two lists.
    void edit(RecordList &list, const QString &key);
    // Keeps the page at `url` as a bookmark, selects its row and opens it for editing.
    void bookmark(const QString &url);
    // A fill found the fields of a permanent record (as it was played): renamed ones are offered
    // the next time the record is edited; descriptions for a record without them go into its row,
    // and with its next save into its file.
    void onFieldsFound(const RecordSession &record, const QList<RenamedField> &renamed, const QString &fields);

signals:
    void statusMessage(const QString &text);

private:
    // `shown` is the record with the passwords that the keyring keeps for it.
    void editFormRecord(RecordList &list, const QString &key, const RecordSession &record, const RecordSession &shown);
    void editBookmarkRecord(const QString &key, const RecordSession &record);

    RecordStore &m_records;
    QWidget *m_dialogParent;
    RecordEditDialog *m_editDialog = nullptr;
    BookmarkDialog *m_bookmarkDialog = nullptr;
    FieldList m_fields;
    // What the last fill found of a permanent record's fields under new names, by its row's key;
    // offered while the row holds the fields that were played.
    struct FoundFields {
        QString postData;  // as played
        QList<RenamedField> renamed;
        QString fields;
    };
    QHash<QString, FoundFields> m_foundFields;
};
