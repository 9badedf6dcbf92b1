// SPDX-License-Identifier: MIT
#include "session/RecordEditor.h"

#include "dialogs/BookmarkDialog.h"
#include "dialogs/DialogPlacement.h"
#include "dialogs/RecordEditDialog.h"
#include "records/Logging.h"
#include "records/SecretFields.h"
#include "session/RecordStore.h"

#include <QCoreApplication>

namespace {

const char *const kCancelledText = QT_TRANSLATE_NOOP("RecordEditor", "Modification is cancelled!");
const char *const kModifiedText = QT_TRANSLATE_NOOP("RecordEditor", "Record session is modified!");

// Browser events still arrive while a dialog is open, and one may select another row; the
// edit is written back to the row the dialog was opened on. Its row, or -1 when it is gone.
int selectRowOfKey(RecordList &list, const QString &key)
{
    const int row = list.rowOfKey(key);
    if (row >= 0)
        list.selectRow(row);
    return row;
}

}  // namespace

RecordEditor::RecordEditor(RecordStore &records, QWidget *dialogParent)
    : QObject(dialogParent), m_records(records), m_dialogParent(dialogParent)
{
}

void RecordEditor::edit(RecordList &list, const QString &key)
{
    const RecordSession record = list.readRecordItem(list.rowOfKey(key));
    if (record.type == RecordType::Bookmark) {
        editBookmarkRecord(key, record);
        return;
    }
    if (record.type != RecordType::Form)
        return;
    if (keyringFieldsOf(record).isEmpty()) {
        editFormRecord(list, key, record, record);
        return;
    }
    // Shown masked like any password; one the keyring does not give stays there as it is.
    m_records.fetchSecrets(record, this, [this, &list, key, record](const RecordSecrets::Outcome &fetched) {
        if (selectRowOfKey(list, key) < 0)
            return;
        if (!fetched.ok)
            emit statusMessage(tr("The desktop keyring did not give the passwords of \"%1\": they stay there as "
                                  "they are. %2")
                                   .arg(record.name, fetched.reason));
        editFormRecord(list, key, record, fetched.ok ? fetched.record : record);
    });
}

void RecordEditor::editFormRecord(RecordList &list, const QString &key, const RecordSession &record,
                                  const RecordSession &shown)
{
    if (!m_editDialog)
        m_editDialog = new RecordEditDialog(m_dialogParent);
    // Already open on a record (a new record offered for editing meanwhile): that edit goes on.
    if (m_editDialog->isVisible())
        return;
    RecordEditDialog &dialog = *m_editDialog;
    dialog.setRecordText(record.name, record.url, record.action);
    m_fields.splitPostData(shown.postData);

    const bool permanent = &list == &m_records.permanentList();
    dialog.setSavePermanentOffered(!permanent);
    dialog.setWindowTitle(permanent ? tr("Edit Permanent Record Session") : tr("Edit Temporary Record Session"));
    centreOnScreen(dialog);
    // The rebuild counts on these fields as shown, not on a field list that browser events may
    // split anew while the dialog is open.
    const int n = dialog.showFields(m_fields.names(), m_fields.values(), decodeFieldDescriptions(shown.fields));
    FoundFields found = permanent ? m_foundFields.value(key) : FoundFields();
    if (found.postData != record.postData)
        found = FoundFields();
    dialog.offerNewNames(renamedFieldsText(found.renamed));
    const bool saved = dialog.exec() == QDialog::Accepted;

    const int row = saved ? selectRowOfKey(list, key) : -1;
    if (row < 0) {
        emit statusMessage(tr(kCancelledText));
        return;
    }
    RecordSession edited = record;
    edited.name = dialog.name();
    edited.url = dialog.url();
    edited.action = dialog.action();
    edited.postData = dialog.editedPostData(n);
    if (dialog.newNamesTaken()) {
        edited.postData = renamedPostData(edited.postData, found.renamed);
        edited.fields = found.fields;
        m_foundFields.remove(key);
    }
    list.writeRecordItem(row, edited);
    // A permanent row's key follows its address.
    const QString editedKey = list.keyOfRow(row);
    if (!permanent) {
        emit statusMessage(tr(kModifiedText));
    } else {
        // The row holds the record as kept: its passwords in the keyring when that is used.
        m_records.keepRecord(edited, record.url, [this, &list, editedKey](bool ok, const RecordSession &kept) {
            if (!ok)
                return;
            if (const int keptRow = list.rowOfKey(editedKey); keptRow >= 0) {
                RecordSession shown = kept;
                list.writeRecordItem(keptRow, shown);
            }
            emit statusMessage(tr(kModifiedText));
        });
    }
    if (dialog.savePermanentChosen())
        m_records.moveToPermanent(editedKey);
}

void RecordEditor::onFieldsFound(const RecordSession &record, const QList<RenamedField> &renamed, const QString &fields)
{
    RecordList &permanent = m_records.permanentList();
    for (int row : permanent.rowsOfAddress(record.url)) {
        // A record whose passwords the keyring keeps was played with them.
        const RecordSession kept = permanent.readRecordItem(row);
        if (!isPlayedFrom(record, kept))
            continue;
        const QString key = permanent.keyOfRow(row);
        if (!renamed.isEmpty()) {
            m_foundFields.insert(key, {kept.postData, renamed, fields});
            return;
        }
        RecordSession described = kept;
        described.fields = fields;
        permanent.setRecord(key, described);
        return;
    }
    qCDebug(lcPlayer) << "what a fill found is dropped: its record changed meanwhile";
}

void RecordEditor::bookmark(const QString &url)
{
    RecordList &permanent = m_records.permanentList();
    RecordSession bookmark{RecordType::Bookmark, kSysgenName, url, url, {}, {}, {}};
    // A row of that very address becomes the bookmark, and its file holds the bookmark then;
    // records of other addresses keep their rows and files.
    const QString key = permanent.keyReplacedBy(bookmark.url);
    permanent.setRecord(key, bookmark);
    if (m_records.saveRecordFile(bookmark))
        emit statusMessage(tr("Bookmark (%1) is recorded!").arg(bookmark.name));

    permanent.selectRow(permanent.rowOfKey(key));
    edit(permanent, key);
}

void RecordEditor::editBookmarkRecord(const QString &key, const RecordSession &record)
{
    if (!m_bookmarkDialog)
        m_bookmarkDialog = new BookmarkDialog(m_dialogParent);
    if (m_bookmarkDialog->isVisible())
        return;
    BookmarkDialog &dialog = *m_bookmarkDialog;
    dialog.setRecordText(record.name, record.url, record.action);
    centreOnScreen(dialog);
    RecordList &permanent = m_records.permanentList();
    const bool saved = dialog.exec() == QDialog::Accepted;

    const int row = saved ? selectRowOfKey(permanent, key) : -1;
    if (row < 0) {
        emit statusMessage(tr(kCancelledText));
        return;
    }
    RecordSession edited{record.type, dialog.name(), dialog.url(), dialog.action(), {}, {}, {}};
    permanent.writeRecordItem(row, edited);
    if (m_records.saveRecordFile(edited, record.url))
        emit statusMessage(tr(kModifiedText));
}
