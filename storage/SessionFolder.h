#pragma once

#include "records/RecordSession.h"
#include "storage/SessionFile.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// The session folder: one file per permanent record, plus the settings file. It remembers which
// file holds which address, so saving and deleting find a record's file by its address.
//
// A file's name comes from its record's address (makeSessionFileName). Two different addresses
// never share a file: the second gets the next free name (stem_2.xml, stem_3.xml, ...).
class SessionFolder {
public:
    struct LoadResult {
        QList<RecordSession> records;  // in folder listing order
        bool hasHome = false;
        QString home;
        bool listed = true;  // false: the folder could not be listed (error says why)
        QString error;
    };

    // Sets the folder and creates it, for the user alone, when it is missing.
    FileResult open(const QString &sessionPath);
    QString path() const { return m_path; }

    // Reads every session file (plain files only: links and the like are left out, but their
    // names are never given to a record); pump runs now and then so the window stays responsive.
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
    QString pathOf(const QString &name) const;
    QString fileNameFor(const QString &url, const QString &releasedName = {}) const;
    bool isNameTaken(const QString &name) const;
    void remember(const QString &url, const QString &name);
    void forget(const QString &url);

    QString m_path;
    QHash<QString, QString> m_fileOfUrl;  // address -> file name in the folder
    QHash<QString, QString> m_urlOfFile;  // lower-cased name of every file in use -> its address
};
