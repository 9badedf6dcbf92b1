// SPDX-License-Identifier: MIT
#include "storage/RecordCatalog.h"

#include "storage/SessionFolder.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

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
    // By name as the window first sorts them; records of one name keep the folder's order.
    QList<int> order(loaded.records.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&loaded](int a, int b) {
        return loaded.records.at(a).name.compare(loaded.records.at(b).name, Qt::CaseInsensitive) < 0;
    });
    for (int i : order) {
        m_records.append(loaded.records.at(i));
        m_fileNames.append(loaded.fileNames.at(i));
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
