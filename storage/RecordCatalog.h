// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordSession.h"

#include <QList>
#include <QString>
#include <QStringList>

// The permanent records as the command line sees them: read from the session folder, which it
// never creates or changes, in the order the window first shows them (by name).
class RecordCatalog {
public:
    explicit RecordCatalog(const QString &sessionPath);

    // False, with the reason, when the folder exists but cannot be read.
    bool isReadable() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    const QList<RecordSession> &records() const { return m_records; }
    // Each record's file in the session folder, in the order of records().
    const QStringList &fileNames() const { return m_fileNames; }

    struct Match {
        QList<RecordSession> records;
        QStringList fileNames;  // of each record, in the session folder
    };
    // The records named `name`, by their name or their file's name (with or without ".xml").
    Match find(const QString &name) const;
    // The same, as indexes into records().
    QList<int> indexesOf(const QString &name) const;

private:
    QList<RecordSession> m_records;
    QStringList m_fileNames;
    QString m_error;
};
