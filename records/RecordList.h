#pragma once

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
    bool readSelectedRecord(RecordSession &record) const;
    // The name is in and out: kSysgenName keeps the row's own name and hands it back. A row keyed
    // by its address is keyed anew, as addRecordItem would key it, when the address changes.
    void writeRecordItem(int row, RecordSession &record);
    bool updateSelectedRecord(RecordSession &record);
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
    // The rows, in list order, whose address equals this one once both are lower-cased; as fast
    // with 10,000 rows as with 10.
    QList<int> rowsOfAddress(const QString &address) const;
    // The key of the row that a record of this address replaces: the row holding that very
    // address, whose file the record's file replaces, else stripQuery(url).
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
    struct Row {
        QString key;
        RecordSession record;
        bool keyFollowsUrl = false;  // the key was made from the address
    };
    // The key addRecordItem gives the record; keys held by ownRow count as free.
    QString uniqueKeyFor(const RecordSession &record, int ownRow = -1) const;
    int appendRow(const QString &key, const RecordSession &record, bool keyFollowsUrl);
    void reindexFrom(int row);
    // The look-up by address follows every change of the rows: appended, moved, removed, readdressed.
    void indexAddress(int row);
    void unindexAddress(int row, const QString &url);
    void moveAddressRows(const QList<int> &newRowOf);  // the sort moved row r to newRowOf[r]

    QList<Row> m_rows;
    QHash<QString, int> m_rowOfKey;
    QHash<QString, QList<int>> m_rowsOfAddress;  // lower-cased address: its rows, ascending
    QItemSelectionModel m_selection;
    int m_sortColumn = 0;
    // Before the first sort the list counts as descending, so the start-up sort shows names ascending.
    bool m_ascending = false;
    qint32 m_lastGeneratedName = 0;  // "Session" + this number names the last row added unnamed
};
