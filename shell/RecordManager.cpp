// SPDX-License-Identifier: MIT
#include "shell/RecordManager.h"

#include "dialogs/MessageSeam.h"
#include "records/Logging.h"
#include "shell/RecordPanel.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const char *const kSelectFirst = QT_TRANSLATE_NOOP("RecordManager", "Please select a record session from the list first!");
constexpr qsizetype kLoadBatch = 256;

}  // namespace

RecordManager::RecordManager(RecordPanel &panel, MessageSeam &messages, QObject *parent)
    : QObject(parent), m_panel(panel), m_messages(messages)
{
}

void RecordManager::tellFileFailure(const QString &what, const FileResult &result)
{
    qCWarning(lcStorage).noquote() << what << result.path << result.error;
    m_messages.tell(what + QStringLiteral("\n\n") + QDir::toNativeSeparators(result.path) + QStringLiteral("\n")
                        + result.error,
                    kProgramTitle, MessageSeam::Icon::Exclamation);
}

void RecordManager::loadPermanentRecords(const QString &sessionPath)
{
    const FileResult opened = m_folder.open(sessionPath);
    if (!opened.ok) {
        tellFileFailure(tr("The session folder cannot be created, so no record can be kept in this run."), opened);
        return;
    }
    RecordList &permanent = m_panel.permanentList();
    // Rows go in a batch at a time as the files are read, so the records are never all held twice.
    QList<RecordSession> batch;
    const auto addBatch = [&] {
        permanent.addRecordItems(batch);
        batch.clear();
    };
    const SessionFolder::LoadResult loaded = m_folder.load(
        [&](RecordSession &&record) {
        batch.append(std::move(record));
        if (batch.size() == kLoadBatch)
            addBatch();
        },
        [] { QCoreApplication::processEvents(); });
    addBatch();
    if (!loaded.listed)
        tellFileFailure(tr("The saved records cannot be read, so the permanent list starts empty."),
                        {false, m_folder.path(), loaded.error});
    if (!loaded.unreadableNames.isEmpty())
        m_messages.tell(tr("These files in the session folder were not loaded: their names are not valid "
                           "text, so they cannot be opened by name. Rename them to load them.")
                            + QStringLiteral("\n\n") + loaded.unreadableNames.join(QLatin1Char('\n')),
                        kProgramTitle, MessageSeam::Icon::Exclamation);
    if (loaded.hasHome)
        emit homePageLoaded(loaded.home);
    if (permanent.count() > 0)
        permanent.selectRow(0);
    emit statusMessage(tr("%1 Permanent Record").arg(permanent.count()));
}

bool RecordManager::saveRecordFile(const RecordSession &record, const QString &previousUrl)
{
    const FileResult saved = m_folder.save(record, previousUrl);
    if (!saved.ok)
        tellFileFailure(tr("The record \"%1\" could not be saved.").arg(record.name), saved);
    return saved.ok;
}

bool RecordManager::saveHomePage(const QString &address)
{
    const FileResult saved = m_folder.saveHome(address);
    if (!saved.ok)
        tellFileFailure(tr("The default home page could not be saved."), saved);
    return saved.ok;
}

void RecordManager::moveSelectedToPermanent()
{
    RecordList &list = m_panel.currentList();
    RecordList &permanent = m_panel.permanentList();
    RecordSession record;
    if (!list.readSelectedRecord(record)) {
        m_messages.tell(tr(kSelectFirst), kProgramTitle);
        return;
    }
    // A permanent row of that very address is replaced, and its file with it; records of other
    // addresses keep their rows and files.
    const QString key = permanent.keyReplacedBy(record.url);
    // Written first: when the file cannot be written the record stays where it was.
    if (!saveRecordFile(record)) {
        emit statusMessage(QString());
        return;
    }
    const QString temporaryKey = list.keyOfRow(list.selectedRow());
    permanent.setRecord(key, record);
    list.removeByKey(temporaryKey);
    emit movedToPermanent();
}

void RecordManager::deleteSelected()
{
    RecordList &list = m_panel.currentList();
    const int row = list.selectedRow();
    if (row < 0) {
        m_messages.tell(tr(kSelectFirst), kProgramTitle);
        return;
    }
    const RecordSession record = list.readRecordItem(row);
    const QString key = list.keyOfRow(row);
    if (m_panel.isPermanentTabCurrent()) {
        if (m_messages.ask(tr("Are you sure to delete this permanent record session?"), record.name,
                           MessageSeam::Buttons::YesNo)
            != MessageSeam::Answer::Yes) {
            emit statusMessage(tr("Delete action is aborted!"));
            return;
        }
        const FileResult removed = m_folder.remove(record.url);
        if (!removed.ok) {
            tellFileFailure(tr("The record \"%1\" could not be deleted.").arg(record.name), removed);
            emit statusMessage(QString());
            return;
        }
    }
    list.removeByKey(key);
    emit statusMessage(tr("Record session is deleted!"));
}
