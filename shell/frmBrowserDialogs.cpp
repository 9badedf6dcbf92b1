// Edit, Bookmark and Proxy commands of the main window.
#include "shell/frmBrowser.h"

#include "dialogs/DialogPlacement.h"
#include "dialogs/frmBookmark.h"
#include "dialogs/frmEdit.h"
#include "settings/frmProxy.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const QString kCancelledText = QStringLiteral("Modification is cancelled!");
const QString kModifiedText = QStringLiteral("Record session is modified!");

QString selectedKey(const RecordList &list)
{
    const int row = list.selectedRow();
    return row < 0 ? QString() : list.keyOfRow(row);
}

// Browser events still arrive while a dialog is open, and one may select another row; the
// edit is written back to the row the dialog was opened on. False when that row is gone.
bool selectRowOfKey(RecordList &list, const QString &key)
{
    const int row = list.rowOfKey(key);
    if (row < 0)
        return false;
    list.selectRow(row);
    return true;
}

} // namespace

void frmBrowser::cmdEdit_Click()
{
    RecordList &list = GetCurrentRecordList();
    RecordSession record;
    if (!list.ReadSelectedRecord(record)) {
        m_messages.tell(QStringLiteral("Please select a record session from the list first!"), kProgramTitle);
        return;
    }
    if (record.Type == QLatin1String("Form"))
        EditFormRecord(list, record);
    if (record.Type == QLatin1String("Bookmark"))
        EditBookmarkRecord(record);
}

void frmBrowser::EditFormRecord(RecordList &list, const RecordSession &record)
{
    if (!editDialog)
        editDialog = new frmEdit(this);
    // Already open on a record (a new record offered for editing meanwhile): that edit goes on.
    if (editDialog->isVisible())
        return;
    frmEdit &dialog = *editDialog;
    dialog.bEditFlag = false;
    dialog.bSavePermanent = false;
    dialog.txtSession->setText(record.Session);
    dialog.txtUrl->setText(record.Url);
    dialog.txtAction->setText(record.Action);
    if (!fieldList.SplitPostData(record.Postdata))
        setStatusText(kFieldLimitWarning);

    const bool permanent = glngCurTab == 0;
    dialog.cmdPermanentOK->setEnabled(!permanent);
    dialog.setWindowTitle(permanent ? QStringLiteral("Edit Permanent Record Session")
                                    : QStringLiteral("Edit Temporary Record Session"));
    centreOnScreen(dialog);
    // The rebuild counts on these fields as shown, not on the field list, which browser events
    // may split anew while the dialog is open.
    const int n = dialog.ShowFields(fieldList.strFieldName, fieldList.strFieldValue);
    const QString key = selectedKey(list);
    dialog.exec();

    if (!dialog.bEditFlag || !selectRowOfKey(list, key)) {
        setStatusText(kCancelledText);
        return;
    }
    RecordSession edited = record;
    edited.Session = dialog.txtSession->text();
    edited.Url = dialog.txtUrl->text();
    edited.Action = dialog.txtAction->text();
    edited.Postdata = dialog.EditedPostData(n);
    list.UpdateSelectedRecord(edited);
    if (!permanent || SaveRecordFile(edited, record.Url))
        setStatusText(kModifiedText);
    if (dialog.bSavePermanent)
        cmdSave_Click();
}

void frmBrowser::cmdBookmark_Click()
{
    if (!strLastUrl.isEmpty())
        MakeBookmark();
    lngPageFormCount = 0;
    strPageFormUrl.clear();
    strPageFormAction.clear();
}

void frmBrowser::MakeBookmark()
{
    RecordSession bookmark{QStringLiteral("Bookmark"), kSysgenName, strLastUrl, strLastUrl, {}, {}, {}};
    const QString key = lvwPermanent.keyReplacedBy(bookmark.Url);
    SSTab1->setCurrentIndex(0);

    // A row of the same key becomes the bookmark; the file of the record it held goes with it,
    // so the next start does not bring that record back beside the bookmark.
    const int existing = lvwPermanent.rowOfKey(key);
    const QString replacedUrl = existing >= 0 ? lvwPermanent.ReadRecordItem(existing).Url : QString();
    SetRecord(lvwPermanent, key, bookmark, lngBookmarkId, glngNoOfPermanentSession);
    if (SaveRecordFile(bookmark, replacedUrl))
        setStatusText(QStringLiteral("Bookmark (") + bookmark.Session + QStringLiteral(") is recorded!"));

    lvwPermanent.selectRow(lvwPermanent.rowOfKey(key));
    cmdEdit_Click();
}

void frmBrowser::EditBookmarkRecord(const RecordSession &record)
{
    if (!bookmarkDialog)
        bookmarkDialog = new frmBookmark(this);
    if (bookmarkDialog->isVisible())
        return;
    frmBookmark &dialog = *bookmarkDialog;
    dialog.bEditFlag = false;
    dialog.txtSession->setText(record.Session);
    dialog.txtUrl->setText(record.Url);
    dialog.txtAction->setText(record.Action);
    centreOnScreen(dialog);
    const QString key = selectedKey(lvwPermanent);
    dialog.exec();

    if (!dialog.bEditFlag || !selectRowOfKey(lvwPermanent, key)) {
        setStatusText(kCancelledText);
        return;
    }
    RecordSession edited{record.Type, dialog.txtSession->text(), dialog.txtUrl->text(), dialog.txtAction->text(),
                         {}, {}, {}};
    lvwPermanent.UpdateSelectedRecord(edited);
    if (SaveRecordFile(edited, record.Url))
        setStatusText(kModifiedText);
}

void frmBrowser::mnuProxy_Click()
{
    if (!proxyDialog)
        return;
    proxyDialog->setBrowserPage(wbMyBrowser->page());
    centreOnScreen(*proxyDialog);
    proxyDialog->exec();
}
