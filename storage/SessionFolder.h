// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordSession.h"
#include "storage/SessionFile.h"
#include "storage/TextDigest.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The session folder: one file per permanent record, plus the settings file. It remembers which
// file holds which address, so saving and deleting find a record's file by its address.
//
// A file's name comes from its record's address (makeSessionFileName). Two different addresses
// never share a file: the second gets the next free name (stem_2.xml, stem_3.xml, ...).
class SessionFolder {
public:
    struct LoadResult {
        QList<RecordSession> records;  // in folder listing order; empty when they went to a taker
        QStringList fileNames;         // the file each of records was read from, in the same order
        bool hasHome = false;
        QString home;
        bool listed = true;  // false: the folder could not be listed (error says why)
        QString error;
        QStringList unreadableNames;  // session files not loaded: their names are not valid text
    };

    // Sets the folder and creates it, for the user alone, when it is missing; one that exists loses
    // the rights of group and others (should it keep them, the folder is used all the same).
    FileResult open(const QString &sessionPath);
    QString path() const { return m_path; }

    // Reads every session file (plain files only: links and the like are left out, but their
    // names are never given to a record) and hands each record to `take` as it is read, in
    // folder listing order; pump runs now and then so the window stays responsive.
    LoadResult load(const std::function<void(RecordSession &&)> &take, const std::function<void()> &pump = {});
    // The same, with the records in the result.
    LoadResult load(const std::function<void()> &pump = {});
    // Writes the record's file atomically; when previousUrl names another file, that one is
    // removed once the new one is written. Should only that removal fail, the result is not ok,
    // names the old file, and the new file is in place.
    FileResult save(const RecordSession &record, const QString &previousUrl = {});
    // Deletes the file of that address, if there is one (a link there goes itself, not what it
    // leads to). A file that stays is a failure.
    FileResult remove(const QString &url);
    FileResult saveHome(const QString &address);

    // The file that holds, or would hold, the record of that address.
    QString filePathFor(const QString &url) const;
    QString settingsFilePath() const;

private:
    // A record, and the name of the file it was read from.
    using NamedTake = std::function<void(RecordSession &&, const QString &fileName)>;
    LoadResult loadNamed(const NamedTake &take, const std::function<void()> &pump);
    void loadFile(const QString &name, const QString &content, const NamedTake &take, LoadResult &result);
    QString pathOf(const QString &name) const;
    QString fileNameFor(const QString &url, const QString &releasedName = {}) const;
    bool isNameTaken(const QString &name) const;
    void takeName(const QString &name);
    // The file that holds the record of that address, when there is one.
    std::optional<QString> knownFileName(const TextDigest &address, const QString &url) const;
    void noteFile(const TextDigest &address, const QString &url, const QString &name);
    void remember(const QString &url, const QString &name);  // noteFile, and the name is taken
    void forget(const QString &url);

    QString m_path;
    QDir m_dir;  // m_path, for the paths of its files
    // The folder knows every file, and as text its addresses and names took more memory than
    // the records themselves: it keeps them as digests.
    QSet<TextDigest> m_urlsOfNamedFiles;          // addresses whose file has the name they give (most)
    QHash<TextDigest, QString> m_otherFileOfUrl;  // addresses whose file has another name
    QSet<TextDigest> m_takenNames;                // the lower-cased name of every file listed or in use
};
