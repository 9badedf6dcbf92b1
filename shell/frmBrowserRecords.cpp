// The session folder commands of the main window: load, Move Record to Permanent, Delete,
// and the default home page.
#include "shell/frmBrowser.h"

#include "dialogs/DialogPlacement.h"
#include "settings/frmHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

namespace {

const QString kSelectFirst = QStringLiteral("Please select a record session from the list first!");

} // namespace

frmHome &frmBrowser::homePageDialog()
{
    if (!homeDialog)
        homeDialog = new frmHome(this);
    return *homeDialog;
}

void frmBrowser::tellFileFailure(const QString &what, const FileResult &result)
{
    m_messages.tell(what + QStringLiteral("\n\n") + QDir::toNativeSeparators(result.path) + QStringLiteral("\n")
                        + result.error,
                    kProgramTitle, MessageSeam::Icon::Exclamation);
}

void frmBrowser::LoadPermanentSession()
{
    glngNoOfPermanentSession = 0;
    const SessionFolder::LoadResult loaded = sessionFolder.load([] { QCoreApplication::processEvents(); });
    if (!loaded.listed)
        tellFileFailure(QStringLiteral("The saved records cannot be read, so the permanent list starts empty."),
                        {false, sessionFolder.path(), loaded.error});
    lvwPermanent.AddRecordItems(loaded.records);
    glngNoOfPermanentSession = qint32(loaded.records.size());
    if (loaded.hasHome)
        homePageDialog().txtHome->setText(loaded.home);
    if (lvwPermanent.count() > 0)
        lvwPermanent.selectRow(0);
    setStatusText(QString::number(glngNoOfPermanentSession) + QStringLiteral(" Permanent Record"));
}

bool frmBrowser::SaveRecordFile(const RecordSession &record, const QString &previousUrl)
{
    const FileResult saved = sessionFolder.save(record, previousUrl);
    if (!saved.ok)
        tellFileFailure(QStringLiteral("The record \"%1\" could not be saved.").arg(record.Session), saved);
    return saved.ok;
}

void frmBrowser::cmdSave_Click()
{
    RecordList &list = GetCurrentRecordList();
    RecordSession record;
    if (!list.ReadSelectedRecord(record)) {
        m_messages.tell(kSelectFirst, kProgramTitle);
        return;
    }
    const QString key = lvwPermanent.keyReplacedBy(record.Url);
    // A permanent row of the same key is replaced, so its file goes too.
    const int replaced = lvwPermanent.rowOfKey(key);
    const QString previousUrl = replaced < 0 ? QString() : lvwPermanent.ReadRecordItem(replaced).Url;
    // Written first: when the file cannot be written the record stays where it was.
    if (!SaveRecordFile(record, previousUrl)) {
        setStatusText(QString());
        return;
    }
    const QString temporaryKey = list.keyOfRow(list.selectedRow());
    SetRecord(lvwPermanent, key, record, lngBookmarkId, glngNoOfPermanentSession);
    list.removeByKey(temporaryKey);
    AutoHideRecordPanel();
}

void frmBrowser::cmdDelete_Click()
{
    RecordList &list = GetCurrentRecordList();
    const int row = list.selectedRow();
    if (row < 0) {
        m_messages.tell(kSelectFirst, kProgramTitle);
        return;
    }
    const RecordSession record = list.ReadRecordItem(row);
    const QString key = list.keyOfRow(row);
    if (glngCurTab == 0) {
        if (m_messages.ask(QStringLiteral("Are you sure to delete this permanent record session?"), record.Session,
                           MessageSeam::Buttons::YesNo)
            != MessageSeam::Answer::Yes) {
            setStatusText(QStringLiteral("Delete action is aborted!"));
            return;
        }
        const FileResult removed = sessionFolder.remove(record.Url);
        if (!removed.ok) {
            tellFileFailure(QStringLiteral("The record \"%1\" could not be deleted.").arg(record.Session), removed);
            setStatusText(QString());
            return;
        }
        --glngNoOfPermanentSession;
    }
    list.removeByKey(key);
    setStatusText(QStringLiteral("Record session is deleted!"));
}

void frmBrowser::mnuHome_Click()
{
    frmHome &home = homePageDialog();
    home.bSaveFlag = false;
    centreOnScreen(home);
    home.exec();
    if (!home.bSaveFlag) {
        setStatusText(QString());
        return;
    }
    const FileResult saved = sessionFolder.saveHome(home.txtHome->text());
    if (!saved.ok) {
        tellFileFailure(QStringLiteral("The default home page could not be saved."), saved);
        setStatusText(QString());
        return;
    }
    setStatusText(QStringLiteral("Setting is updated"));
}
