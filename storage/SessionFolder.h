#pragma once

#include "records/RecordSession.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// The outcome of a file operation, with what the user is told when it failed.
struct FileResult {
    bool ok = true;
    QString path;
    QString error;
};

// The session folder: one file per permanent record, plus the settings file. It remembers which
// file holds which address, so saving and deleting find a record's file by its address.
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

    // Reads every session file; pump runs between files so the window stays responsive.
    LoadResult load(const std::function<void()> &pump = {});
    // Writes the record's file atomically; when previousUrl names another file, that one is
    // removed once the new one is written.
    FileResult save(const RecordSession &record, const QString &previousUrl = {});
    // Deletes the file of that address, if there is one.
    FileResult remove(const QString &url);
    FileResult saveHome(const QString &address);

    QString filePathFor(const QString &url) const;
    QString settingsFilePath() const;

private:
    QString m_path;
    QHash<QString, QString> m_fileOfUrl;  // address -> file name in the folder
};
