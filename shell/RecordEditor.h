// SPDX-License-Identifier: MIT
#pragma once

#include "records/FieldList.h"

#include <QObject>
#include <QString>

class BookmarkDialog;
class MessageSeam;
class RecordEditDialog;
class RecordList;
class RecordManager;
class RecordPanel;
struct RecordSession;
class QWidget;

// Editing records: the Edit command opens the dialog that fits the selected record, writes the
// edit back into its row and, for a permanent record, its file. Bookmarking turns a page into a
// permanent bookmark record and opens it for editing.
class RecordEditor : public QObject {
    Q_OBJECT
public:
    RecordEditor(RecordPanel &panel, RecordManager &records, MessageSeam &messages, QWidget *dialogParent);

    // Edit: the selected record of the current list.
    void editSelected();
    // Keeps the page at `url` as a bookmark, then opens it for editing.
    void bookmark(const QString &url);

signals:
    void statusMessage(const QString &text);

private:
    // `shown` is the record with the passwords that the keyring keeps for it.
    void editFormRecord(RecordList &list, const RecordSession &record, const RecordSession &shown);
    void editBookmarkRecord(const RecordSession &record);

    RecordPanel &m_panel;
    RecordManager &m_records;
    MessageSeam &m_messages;
    QWidget *m_dialogParent;
    RecordEditDialog *m_editDialog = nullptr;
    BookmarkDialog *m_bookmarkDialog = nullptr;
    FieldList m_fields;
};
