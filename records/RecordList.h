// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordRow.h"
#include "records/RecordSession.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QItemSelectionModel>
#include <QList>
#include <QStringList>

// The lower-cased address cut before its first "?": the record key of a permanent row.
QString stripQuery(const QString &address);

// A record list: the rows are the records, each with a key unique in the list, at most one
// selected. The model is the store; a QTreeView shows it through selectionModel().
// Look-up by key is O(1) at any size.
class RecordList : public QAbstractTableModel {
    Q_OBJECT
public:
    static const QStringList &columnHeadings();
    static const QList<int> &columnWidthsTwips();

    explicit RecordList(QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    RecordSession readRecordItem(int row) const;
    // The name is in and out: kSysgenName keeps the row's own name and hands it back. A row keyed
    // by its address is keyed anew, as addRecordItem would key it, when the address changes.
    void writeRecordItem(int row, RecordSession &record);
    // Appends a row keyed by stripQuery(url); by url when that key is taken (and, should url be
    // taken as well, by url with a number that makes it unique). Returns the new row.
    int addRecordItem(const RecordSession &record);
    // Appends many rows at once (start-up load), each keyed as addRecordItem keys it.
    void addRecordItems(const QList<RecordSession> &records);
    // Appends a row under an explicit key (temporary rows: "K1", "K2", ...), which it keeps.
    int addRecordItemWithKey(const QString &key, const RecordSession &record);
    // Updates the row keyed `key`, or adds one. The name is in and out: kSysgenName keeps an
    // updated row's own name, and names an added row "Session" followed by the next number of
    // the run.
    void setRecord(const QString &key, RecordSession &record);

    int rowOfKey(const QString &key) const;  // -1 when no row has it
    // The rows, in list order, whose address equals this one once both are written as the engine
    // writes addresses (a raw "|" in a query as "%7C") and lower-cased; as fast with 10,000 rows
    // as with 10.
    QList<int> rowsOfAddress(const QString &address) const;
    // The key under which a record of this address goes into the list: that of the row holding
    // that very address, which the record replaces (its file too), else the key a new row of
    // that address gets. A row of another address is never replaced, not even one whose address
    // differs only after the "?" or in letter case: the new record gets its own row and file.
    QString keyReplacedBy(const QString &url) const;
    QString keyOfRow(int row) const;
    bool removeByKey(const QString &key);
    void clearRecords();

    int selectedRow() const;  // -1 when none
    void selectRow(int row);
    QItemSelectionModel *selectionModel() { return &m_selection; }

    // Sorts by the column and flips the direction on every call, whichever column it is.
    void sortByColumn(int column);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // The key addRecordItem gives a record of that address; keys held by ownRow count as free.
    QString uniqueKeyFor(const QString &url, int ownRow = -1) const;
    int appendRow(RecordRow row);
    void replaceRow(int row, RecordRow replacement);
    void reindexFrom(int row);
    // The rows changed: the look-up by address is made again when next asked.
    void forgetAddresses() { m_addressIndex.clear(); }

    // A key in the index: a view of a row's own bytes, so that it costs no copy, with its hash,
    // so that probing and growing the index do not read the bytes of other rows.
    struct IndexKey {
        QByteArrayView bytes;
        size_t hash = 0;

        IndexKey() = default;
        explicit IndexKey(QByteArrayView keyBytes);
        friend bool operator==(const IndexKey &a, const IndexKey &b) { return a.hash == b.hash && a.bytes == b.bytes; }
        friend size_t qHash(const IndexKey &key, size_t seed) { return key.hash ^ seed; }
    };
    static IndexKey indexKeyOf(const RecordRow &row) { return IndexKey(row.bytes(RecordRow::Key)); }

    QList<RecordRow> m_rows;
    // The row of each key. A row leaves it before its bytes go (replaceRow, removeByKey, clearRecords).
    QHash<IndexKey, int> m_rowOfKey;
    // The look-up by address: (hash of the lower-cased address, row) of every row, sorted, so a
    // row costs 16 bytes in it; empty until first asked after a change.
    mutable QList<std::pair<size_t, int>> m_addressIndex;
    QItemSelectionModel m_selection;
    int m_sortColumn = 0;
    // Before the first sort the list counts as descending, so the start-up sort shows names ascending.
    bool m_ascending = false;
    qint32 m_lastGeneratedName = 0;  // "Session" + this number names the last row added unnamed
};
