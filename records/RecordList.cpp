#include "records/RecordList.h"

#include <algorithm>

QString stripQuery(const QString &address)
{
    const QString lower = address.toLower();
    const qsizetype p = lower.indexOf(QLatin1Char('?'));
    return p < 0 ? lower : lower.left(p);
}

const QStringList &RecordList::columnHeadings()
{
    static const QStringList headings{
        QStringLiteral("Record Name"), QStringLiteral("Record Type"),
        QStringLiteral("Destination Address"), QStringLiteral("Form Action / Originating Address"),
        QStringLiteral("Post Data"), QStringLiteral("Header"), QStringLiteral("Target Frame")};
    return headings;
}

const QList<int> &RecordList::columnWidthsTwips()
{
    static const QList<int> widths{3500, 1200, 3500, 3500, 5000, 1000, 1000};
    return widths;
}

namespace {

const QString &fieldOfColumn(const RecordSession &r, int column)
{
    switch (column) {
    case 0: return r.name;
    case 1: return r.type;
    case 2: return r.url;
    case 3: return r.action;
    case 4: return r.postData;
    case 5: return r.header;
    default: return r.frame;
    }
}

} // namespace

RecordList::RecordList(QObject *parent) : QAbstractTableModel(parent), m_selection(this) {}

RecordSession RecordList::readRecordItem(int row) const
{
    return m_rows.at(row).record;
}

bool RecordList::readSelectedRecord(RecordSession &record) const
{
    const int row = selectedRow();
    if (row < 0)
        return false;
    record = m_rows.at(row).record;
    return true;
}

void RecordList::writeRecordItem(int row, RecordSession &record)
{
    Row &stored = m_rows[row];
    if (record.name == kSysgenName)
        record.name = stored.record.name;
    const bool addressChanged = stored.record.url != record.url;
    const QString oldUrl = stored.record.url;
    stored.record = record;
    if (addressChanged) {
        unindexAddress(row, oldUrl);
        indexAddress(row);
    }
    // A permanent row whose address was edited must be found by its new address, or the next
    // move of that address adds a second row over the same file.
    if (stored.keyFollowsUrl && addressChanged) {
        const QString key = uniqueKeyFor(record, row);
        if (key != stored.key) {
            m_rowOfKey.remove(stored.key);
            stored.key = key;
            m_rowOfKey.insert(key, row);
        }
    }
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

bool RecordList::updateSelectedRecord(RecordSession &record)
{
    const int row = selectedRow();
    if (row < 0)
        return false;
    writeRecordItem(row, record);
    return true;
}

QString RecordList::uniqueKeyFor(const RecordSession &record, int ownRow) const
{
    const auto taken = [this, ownRow](const QString &key) {
        const int row = rowOfKey(key);
        return row >= 0 && row != ownRow;
    };
    QString key = stripQuery(record.url);
    if (!taken(key))
        return key;
    key = record.url;
    // Two rows with the very same address: the program's own file naming never makes them, but a
    // hand-made folder can; a numbered key keeps both rows reachable.
    for (int n = 2; taken(key); ++n)
        key = record.url + QLatin1Char('#') + QString::number(n);
    return key;
}

int RecordList::addRecordItem(const RecordSession &record)
{
    return appendRow(uniqueKeyFor(record), record, true);
}

void RecordList::addRecordItems(const QList<RecordSession> &records)
{
    if (records.isEmpty())
        return;
    const int first = count();
    beginInsertRows({}, first, first + int(records.size()) - 1);
    m_rows.reserve(first + records.size());
    for (const RecordSession &record : records) {
        const QString key = uniqueKeyFor(record);
        m_rowOfKey.insert(key, count());
        m_rows.append({key, record, true});
        indexAddress(count() - 1);
    }
    endInsertRows();
}

int RecordList::addRecordItemWithKey(const QString &key, const RecordSession &record)
{
    return appendRow(key, record, false);
}

int RecordList::appendRow(const QString &key, const RecordSession &record, bool keyFollowsUrl)
{
    const int row = count();
    beginInsertRows({}, row, row);
    m_rows.append({key, record, keyFollowsUrl});
    m_rowOfKey.insert(key, row);
    indexAddress(row);
    endInsertRows();
    return row;
}

int RecordList::rowOfKey(const QString &key) const
{
    return m_rowOfKey.value(key, -1);
}

QList<int> RecordList::rowsOfAddress(const QString &address) const
{
    return m_rowsOfAddress.value(address.toLower());
}

void RecordList::indexAddress(int row)
{
    QList<int> &rows = m_rowsOfAddress[m_rows.at(row).record.url.toLower()];
    rows.insert(std::lower_bound(rows.begin(), rows.end(), row), row);
}

void RecordList::unindexAddress(int row, const QString &url)
{
    const auto found = m_rowsOfAddress.find(url.toLower());
    if (found == m_rowsOfAddress.end())
        return;
    found->removeOne(row);
    if (found->isEmpty())
        m_rowsOfAddress.erase(found);
}

void RecordList::moveAddressRows(const QList<int> &newRowOf)
{
    for (QList<int> &rows : m_rowsOfAddress) {
        for (int &row : rows)
            row = newRowOf.at(row);
        std::sort(rows.begin(), rows.end());
    }
}

QString RecordList::keyReplacedBy(const QString &url) const
{
    const QString stripped = stripQuery(url);
    const auto holds = [this, &url](const QString &key) {
        const int row = rowOfKey(key);
        return row >= 0 && m_rows.at(row).record.url == url;
    };
    if (holds(stripped))
        return stripped;
    // Not under the stripped key, a row of that very address is keyed as uniqueKeyFor keys it.
    QString key = url;
    for (int n = 2; rowOfKey(key) >= 0; ++n) {
        if (holds(key))
            return key;
        key = url + QLatin1Char('#') + QString::number(n);
    }
    return stripped;
}

QString RecordList::keyOfRow(int row) const
{
    return m_rows.at(row).key;
}

bool RecordList::removeByKey(const QString &key)
{
    const int row = rowOfKey(key);
    if (row < 0)
        return false;
    beginRemoveRows({}, row, row);
    m_rowOfKey.remove(key);
    unindexAddress(row, m_rows.at(row).record.url);
    m_rows.removeAt(row);
    reindexFrom(row);
    // The rows after it move up by one.
    for (QList<int> &rows : m_rowsOfAddress) {
        for (int &later : rows) {
            if (later > row)
                --later;
        }
    }
    endRemoveRows();
    return true;
}

void RecordList::clearRecords()
{
    beginResetModel();
    m_rows.clear();
    m_rowOfKey.clear();
    m_rowsOfAddress.clear();
    endResetModel();
}

void RecordList::reindexFrom(int row)
{
    for (int i = row; i < count(); ++i)
        m_rowOfKey[m_rows.at(i).key] = i;
}

int RecordList::selectedRow() const
{
    const QModelIndexList rows = m_selection.selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void RecordList::selectRow(int row)
{
    if (row < 0 || row >= count()) {
        m_selection.clearSelection();
        return;
    }
    const QModelIndex at = index(row, 0);
    m_selection.setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void RecordList::sortByColumn(int column)
{
    m_sortColumn = qBound(0, column, columnCount() - 1);
    m_ascending = !m_ascending;

    const QString selectedKey = selectedRow() >= 0 ? keyOfRow(selectedRow()) : QString();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const int col = m_sortColumn;
    const bool ascending = m_ascending;
    std::stable_sort(m_rows.begin(), m_rows.end(), [col, ascending](const Row &a, const Row &b) {
        const int c = fieldOfColumn(a.record, col).compare(fieldOfColumn(b.record, col), Qt::CaseInsensitive);
        return ascending ? c < 0 : c > 0;
    });
    // Keys are unique in the list, and until reindexed each still gives where its row stood.
    QList<int> newRowOf(count());
    for (int row = 0; row < count(); ++row)
        newRowOf[m_rowOfKey.value(m_rows.at(row).key)] = row;
    reindexFrom(0);
    moveAddressRows(newRowOf);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    if (!selectedKey.isEmpty())
        selectRow(rowOfKey(selectedKey));
}

int RecordList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int RecordList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columnHeadings().size());
}

QVariant RecordList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const QString &text = fieldOfColumn(m_rows.at(index.row()).record, index.column());
    switch (role) {
    case Qt::DisplayRole: {
        // A header spans lines; the cell shows it on one.
        QString shown = text;
        shown.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return shown;
    }
    case Qt::ToolTipRole:
        return text;
    default:
        return {};
    }
}

QVariant RecordList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnHeadings().value(section);
    return {};
}

void RecordList::setRecord(const QString &key, RecordSession &record)
{
    const int row = rowOfKey(key);
    if (row >= 0) {
        writeRecordItem(row, record);
        return;
    }
    if (record.name == kSysgenName)
        record.name = QStringLiteral("Session") + QString::number(++m_lastGeneratedName);
    addRecordItem(record);
}
