// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordList.h"
#include "storage/RecordSecrets.h"
#include "storage/SessionFolder.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class MessageSeam;
class SecretStore;

// The records of a run: the permanent list, kept in the session folder one file each, and the
// temporary list of what was recorded since the start. Loads the permanent records at start-up,
// moves a temporary record to the permanent list, deletes records, and writes a record's file
// whenever a permanent record changes. Every failed file operation is told to the user. On
// request the records' passwords are kept in the desktop keyring instead of their files.
class RecordStore : public QObject {
    Q_OBJECT
public:
    RecordStore(MessageSeam &messages, SecretStore &secrets, QObject *parent = nullptr);

    RecordList &permanentList() { return m_permanent; }
    RecordList &temporaryList() { return m_temporary; }

    // Opens (and makes, when missing) the session folder and loads it into the permanent list.
    void loadPermanentRecords(const QString &sessionPath);
    // Move Record to Permanent: the temporary record of this key.
    void moveToPermanent(const QString &temporaryKey);
    // Delete: the record of this key in one of the two lists, after a question for a permanent one.
    void deleteRecord(RecordList &list, const QString &key);
    // Writes a permanent record's file; on failure tells the user and returns false.
    bool saveRecordFile(const RecordSession &record, const QString &previousUrl = {});
    bool saveHomePage(const QString &address);

    // Keeps a permanent record: its passwords go into the keyring first when it is used (or come
    // back from it when it is not), and the file is written only once they are safe. `done` gets
    // the record as kept, which the permanent row is to hold; a failure has been told.
    using Kept = std::function<void(bool ok, const RecordSession &kept)>;
    void keepRecord(const RecordSession &record, const QString &previousUrl, Kept done);
    // The record with the values that the keyring keeps for it.
    void fetchSecrets(const RecordSession &record, QObject *context, RecordSecrets::Done done);

    bool usesKeyring() const { return m_usesKeyring; }
    void setUsesKeyring(bool on) { m_usesKeyring = on; }
    // Moves the passwords of every permanent record into the keyring, or back into the files,
    // record by record; keyringMoved tells the records that were not moved.
    void moveSecrets(bool intoKeyring);

signals:
    void homePageLoaded(const QString &address);
    void movedToPermanent();
    void statusMessage(const QString &text);
    void keyringMoved(bool intoKeyring, const QStringList &notMoved);

private:
    // keepRecord without telling the keyring's failures: `done` gets the record kept, or none and
    // what went wrong with its passwords (empty when it was the file, which is told).
    using KeptOrWhy = std::function<void(const std::optional<RecordSession> &kept, const QString &failure)>;
    void keep(const RecordSession &record, const QString &previousUrl, KeptOrWhy done);
    // Writes the file once the passwords are where they go; the keyring entries of `leftBehind`
    // (a file name the record no longer has, or the keyring no longer used) go after it.
    void storeAndSave(const RecordSession &record, const QString &previousUrl, const RecordSession &original,
                      const QString &leftBehind, KeptOrWhy done);
    void moveNext(bool intoKeyring, QStringList keys, QStringList notMoved);
    // Tells the user that a file operation failed, naming the file and the reason.
    void tellFileFailure(const QString &what, const FileResult &result);

    RecordList m_permanent;
    RecordList m_temporary;
    MessageSeam &m_messages;
    SessionFolder m_folder;
    RecordSecrets m_secrets;
    bool m_usesKeyring = false;
};
