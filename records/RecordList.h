#pragma once

#include "records/RecordSession.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QItemSelectionModel>
#include <QList>
#include <QStringList>

// The lower-cased address cut before its first "?": the record key of a permanent row.
QString StripQuery(const QString &address);

// A record list: the rows are the records, each with a key unique in the list, at most one
// selected. The model is the store; a QTreeView shows it through selectionModel().
// Look-up by key is O(1) at any size.
class RecordList : public QAbstractTableModel {
    Q_OBJECT
public:
    static const QStringList &ColumnHeadings();
    static const QList<int> &ColumnWidthsTwips();

    explicit RecordList(QObject *parent = nullptr);

    int count() const { return int(m_rows.size()); }
    RecordSession ReadRecordItem(int row) const;
    bool ReadSelectedRecord(RecordSession &record) const;
    // Session is in and out: kSysgenName keeps the row's own name and hands it back. A row keyed
    // by its address is keyed anew, as AddRecordItem would key it, when the address changes.
    void WriteRecordItem(int row, RecordSession &record);
    bool UpdateSelectedRecord(RecordSession &record);
    // Appends a row keyed by StripQuery(Url); by Url when that key is taken (and, should Url be
    // taken as well, by Url with a number that makes it unique). Returns the new row.
    int AddRecordItem(const RecordSession &record);
    // Appends many rows at once (start-up load), each keyed as AddRecordItem keys it.
    void AddRecordItems(const QList<RecordSession> &records);
    // Appends a row under an explicit key (temporary rows: "K1", "K2", ...), which it keeps.
    int AddRecordItemWithKey(const QString &key, const RecordSession &record);

    int rowOfKey(const QString &key) const;  // -1 when no row has it
    // The key of the row that a record of this address replaces: the row holding that very
    // address, whose file the record's file replaces, else StripQuery(url).
    QString keyReplacedBy(const QString &url) const;
    QString keyOfRow(int row) const;
    bool removeByKey(const QString &key);
    void clearRecords();

    int selectedRow() const;  // -1 when none
    void selectRow(int row);
    QItemSelectionModel *selectionModel() { return &m_selection; }

    // Sorts by the column and flips the direction on every call, whichever column it is.
    void SortPermanentList(int column);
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
    // The key AddRecordItem gives the record; keys held by ownRow count as free.
    QString uniqueKeyFor(const RecordSession &record, int ownRow = -1) const;
    int appendRow(const QString &key, const RecordSession &record, bool keyFollowsUrl);
    void reindexFrom(int row);

    QList<Row> m_rows;
    QHash<QString, int> m_rowOfKey;
    QItemSelectionModel m_selection;
    int m_sortColumn = 0;
    // Before the first sort the list counts as descending, so the start-up sort shows names ascending.
    bool m_ascending = false;
};

// Updates the row keyed `key`, or adds one (named "Session" + the next lngBookmarkId when the
// name is kSysgenName, counting glngNoOfPermanentSession up). Session is in and out.
void SetRecord(RecordList &list, const QString &key, RecordSession &record, qint32 &lngBookmarkId,
               qint32 &glngNoOfPermanentSession);
