// SPDX-License-Identifier: MIT
#include "storage/RecordCatalog.h"

#include "records/RecordList.h"
#include "storage/SessionFolder.h"

#include <QFileInfo>
#include <QHash>

RecordCatalog::RecordCatalog(const QString &sessionPath)
{
    // No folder, no records: it is not made here.
    if (!QFileInfo(sessionPath).isDir())
        return;
    SessionFolder folder;
    const FileResult opened = folder.open(sessionPath);
    if (!opened.ok) {
        m_error = opened.error;
        return;
    }
    const SessionFolder::LoadResult loaded = folder.load();
    if (!loaded.listed) {
        m_error = loaded.error;
        return;
    }
    RecordList list;
    list.addRecordItems(loaded.records);
    // Each row's own file: two files may hold records of one address.
    QHash<QString, QString> fileOfKey;
    for (int row = 0; row < list.count(); ++row)
        fileOfKey.insert(list.keyOfRow(row), loaded.fileNames.at(row));
    list.sortByColumn(0);
    for (int row = 0; row < list.count(); ++row) {
        m_records.append(list.readRecordItem(row));
        m_fileNames.append(fileOfKey.value(list.keyOfRow(row)));
    }
}

RecordCatalog::Match RecordCatalog::find(const QString &name) const
{
    Match match;
    for (int i : indexesOf(name)) {
        match.records.append(m_records.at(i));
        match.fileNames.append(m_fileNames.at(i));
    }
    return match;
}

QList<int> RecordCatalog::indexesOf(const QString &name) const
{
    QList<int> indexes;
    for (int i = 0; i < m_records.size(); ++i) {
        const QString &file = m_fileNames.at(i);
        if (m_records.at(i).name == name || file == name || file == name + QStringLiteral(".xml"))
            indexes.append(i);
    }
    return indexes;
}
