// SPDX-License-Identifier: MIT
#include "session/RecordStore.h"

#include "dialogs/MessageSeam.h"
#include "records/Logging.h"
#include "records/SecretFields.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {

constexpr qsizetype kLoadBatch = 256;

// The fields marked as kept in the keyring whose value the record holds as well (a new one typed
// in), or only the keyring.
QList<int> keyringFields(const RecordSession &record, bool valueInRecord)
{
    const QList<QString> values = postDataValues(record.postData);
    QList<int> fields;
    for (int field : keyringFieldsOf(record)) {
        if (values.value(field).isEmpty() != valueInRecord)
            fields.append(field);
    }
    return fields;
}

bool holdsSecretValues(const RecordSession &record)
{
    const QList<QString> values = postDataValues(record.postData);
    const QList<int> secrets = secretFieldsOf(record);
    return std::any_of(secrets.cbegin(), secrets.cend(), [&values](int field) { return !values.value(field).isEmpty(); });
}

}  // namespace

RecordStore::RecordStore(MessageSeam &messages, SecretStore &secrets, QObject *parent)
    : QObject(parent), m_messages(messages), m_secrets(secrets)
{
}

void RecordStore::tellFileFailure(const QString &what, const FileResult &result)
{
    qCWarning(lcStorage).noquote() << what << result.path << result.error;
    m_messages.tell(what + QStringLiteral("\n\n") + QDir::toNativeSeparators(result.path) + QStringLiteral("\n")
                        + result.error,
                    kProgramTitle, MessageSeam::Icon::Exclamation);
}

void RecordStore::loadPermanentRecords(const QString &sessionPath)
{
    const FileResult opened = m_folder.open(sessionPath);
    if (!opened.ok) {
        tellFileFailure(tr("The session folder cannot be created, so no record can be kept in this run."), opened);
        return;
    }
    // Rows go in a batch at a time as the files are read, so the records are never all held twice.
    QList<RecordSession> batch;
    const auto addBatch = [&] {
        m_permanent.addRecordItems(batch);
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
    if (m_permanent.count() > 0)
        m_permanent.selectRow(0);
    emit statusMessage(tr("%1 Permanent Record").arg(m_permanent.count()));
}

bool RecordStore::saveRecordFile(const RecordSession &record, const QString &previousUrl)
{
    const FileResult saved = m_folder.save(record, previousUrl);
    if (!saved.ok)
        tellFileFailure(tr("The record \"%1\" could not be saved.").arg(record.name), saved);
    return saved.ok;
}

bool RecordStore::saveHomePage(const QString &address)
{
    const FileResult saved = m_folder.saveHome(address);
    if (!saved.ok)
        tellFileFailure(tr("The default home page could not be saved."), saved);
    return saved.ok;
}

void RecordStore::keepRecord(const RecordSession &record, const QString &previousUrl, Kept done)
{
    keep(record, previousUrl, [this, record, done](const std::optional<RecordSession> &kept, const QString &failure) {
        if (!failure.isEmpty())
            m_messages.tell(tr("The record \"%1\" was not saved: its passwords could not be kept.").arg(record.name)
                                + QStringLiteral("\n\n") + failure,
                            kProgramTitle, MessageSeam::Icon::Exclamation);
        done(kept.has_value(), kept.value_or(record));
    });
}

void RecordStore::keep(const RecordSession &record, const QString &previousUrl, KeptOrWhy done)
{
    const QString oldPath = m_folder.filePathFor(previousUrl.isEmpty() ? record.url : previousUrl);
    // Entries go with their file: one renamed, or the keyring given up, takes them out first,
    // and they are removed once the file is written.
    const bool moving = !m_usesKeyring || oldPath != m_folder.filePathFor(record.url);
    if (!moving || keyringFields(record, false).isEmpty()) {
        const bool leavesEntries = moving && !keyringFieldsOf(record).isEmpty();
        storeAndSave(record, previousUrl, record, leavesEntries ? oldPath : QString(), std::move(done));
        return;
    }
    m_secrets.fetch(record, oldPath, this,
                    [this, record, previousUrl, oldPath, done](const RecordSecrets::Outcome &fetched) {
        if (!fetched.ok) {
            done(std::nullopt, fetched.reason);
            return;
        }
        storeAndSave(fetched.record, previousUrl, record, oldPath, done);
    });
}

void RecordStore::storeAndSave(const RecordSession &record, const QString &previousUrl, const RecordSession &original,
                               const QString &leftBehind, KeptOrWhy done)
{
    const auto save = [this, previousUrl, original, leftBehind, done](const RecordSession &toWrite) {
        if (!saveRecordFile(toWrite, previousUrl)) {
            done(std::nullopt, {});
            return;
        }
        if (leftBehind.isEmpty()) {
            done(toWrite, {});
            return;
        }
        // The record is whole in its file now; entries the keyring keeps on would only be stale.
        m_secrets.forget(original, leftBehind, this, [toWrite, done](const RecordSecrets::Outcome &forgotten) {
            if (!forgotten.ok)
                qCWarning(lcStorage) << "the keyring kept the old entries of the record" << toWrite.name;
            done(toWrite, {});
        });
    };
    if (!m_usesKeyring || !holdsSecretValues(record)) {
        // A value the file holds is no longer the keyring's.
        save(withKeyringMarks(record, keyringFields(record, true), false));
        return;
    }
    m_secrets.store(record, m_folder.filePathFor(record.url), this, [save, done](const RecordSecrets::Outcome &stored) {
        if (!stored.ok) {
            done(std::nullopt, stored.reason);
            return;
        }
        save(stored.record);
    });
}

void RecordStore::fetchSecrets(const RecordSession &record, QObject *context, RecordSecrets::Done done)
{
    m_secrets.fetch(record, m_folder.filePathFor(record.url), context, std::move(done));
}

void RecordStore::moveSecrets(bool intoKeyring)
{
    QStringList keys;
    for (int row = 0; row < m_permanent.count(); ++row) {
        const RecordSession record = m_permanent.readRecordItem(row);
        if (intoKeyring ? holdsSecretValues(record) : !keyringFieldsOf(record).isEmpty())
            keys.append(m_permanent.keyOfRow(row));
    }
    moveNext(intoKeyring, keys, {});
}

// One record after another, each file rewritten only once its passwords are where they go.
void RecordStore::moveNext(bool intoKeyring, QStringList keys, QStringList notMoved)
{
    while (!keys.isEmpty() && m_permanent.rowOfKey(keys.constFirst()) < 0)
        keys.removeFirst();
    if (keys.isEmpty()) {
        emit keyringMoved(intoKeyring, notMoved);
        return;
    }
    const QString key = keys.takeFirst();
    const RecordSession record = m_permanent.readRecordItem(m_permanent.rowOfKey(key));
    keep(record, {},
         [this, intoKeyring, keys, notMoved, key, record](const std::optional<RecordSession> &kept,
                                                          const QString &failure) mutable {
        const int row = m_permanent.rowOfKey(key);
        if (!kept) {
            qCWarning(lcStorage).noquote() << "the passwords of the record" << record.name << "were not moved:" << failure;
            notMoved.append(record.name);
        } else if (row >= 0) {
            RecordSession moved = *kept;
            m_permanent.writeRecordItem(row, moved);
        }
        moveNext(intoKeyring, keys, notMoved);
    });
}

void RecordStore::moveToPermanent(const QString &temporaryKey)
{
    const RecordSession record = m_temporary.readRecordItem(m_temporary.rowOfKey(temporaryKey));
    // A permanent row of that very address is replaced, and its file with it; records of other
    // addresses keep their rows and files.
    const QString key = m_permanent.keyReplacedBy(record.url);
    // Written first: when the file cannot be written the record stays where it was.
    keepRecord(record, {}, [this, key, temporaryKey](bool ok, const RecordSession &kept) {
        if (!ok) {
            emit statusMessage(QString());
            return;
        }
        RecordSession added = kept;
        m_permanent.setRecord(key, added);
        m_temporary.removeByKey(temporaryKey);
        emit movedToPermanent();
    });
}

void RecordStore::deleteRecord(RecordList &list, const QString &key)
{
    const RecordSession record = list.readRecordItem(list.rowOfKey(key));
    if (&list == &m_permanent) {
        if (m_messages.ask(tr("Are you sure to delete this permanent record session?"), record.name,
                           MessageSeam::Buttons::YesNo)
            != MessageSeam::Answer::Yes) {
            emit statusMessage(tr("Delete action is aborted!"));
            return;
        }
        const QString path = m_folder.filePathFor(record.url);
        const FileResult removed = m_folder.remove(record.url);
        if (!removed.ok) {
            tellFileFailure(tr("The record \"%1\" could not be deleted.").arg(record.name), removed);
            emit statusMessage(QString());
            return;
        }
        // Its passwords go with it; the file went first, so no record is left without them.
        if (!keyringFieldsOf(record).isEmpty())
            m_secrets.forget(record, path, this, [this, name = record.name](const RecordSecrets::Outcome &forgotten) {
                if (forgotten.ok)
                    return;
                qCWarning(lcStorage).noquote() << "the keyring kept the passwords of the deleted record" << name;
                emit statusMessage(tr("The record \"%1\" is deleted, but the desktop keyring still holds its passwords: %2")
                                       .arg(name, forgotten.reason));
            });
    }
    list.removeByKey(key);
    emit statusMessage(tr("Record session is deleted!"));
}
