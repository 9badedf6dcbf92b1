// SPDX-License-Identifier: MIT
#include "records/RecordList.h"

#include "records/AddressHelpers.h"

#include <algorithm>

QString stripQuery(const QString &address)
{
    // Cut first: lower-casing makes no "?", and so moves none out of the part kept.
    return address.left(address.indexOf(QLatin1Char('?'))).toLower();
}

const QStringList &RecordList::columnHeadings()
{
    static const QStringList headings{
        tr("Record Name"), tr("Record Type"), tr("Destination Address"), tr("Form Action / Originating Address"),
        tr("Post Data"),   tr("Header"),      tr("Target Frame")};
    return headings;
}

const QList<int> &RecordList::columnWidthsTwips()
{
    static const QList<int> widths{3500, 1200, 3500, 3500, 5000, 1000, 1000};
    return widths;
}

namespace {

RecordRow::Part partOfColumn(int column)
{
    static const RecordRow::Part parts[] = {RecordRow::Name,     RecordRow::Type,   RecordRow::Url,  RecordRow::Action,
                                            RecordRow::PostData, RecordRow::Header, RecordRow::Frame};
    return parts[qBound(0, column, 6)];
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Orders two texts as QString::compare ignoring case does, straight from their UTF-8 while
// they are ASCII, which saves decoding both for every comparison of a sort.
int compareIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if ((a.at(i) | b.at(i)) & 0x80)
            return QString::fromUtf8(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive);
        const char x = asciiLower(a.at(i));
        const char y = asciiLower(b.at(i));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// Whether the engine may write the address otherwise: it percent-encodes these characters (a
// "|" left raw in a query among them), and a percent sign may start an encoding written otherwise.
bool mayBeWrittenOtherwise(QByteArrayView utf8)
{
    return std::any_of(utf8.begin(), utf8.end(), [](char c) {
        return (c & 0x80) || c <= ' ' || c == 0x7f || QByteArrayView("\"%<>\\^`{|}").contains(c);
    });
}

// What a page is looked up by: its address as the engine writes it, lower-cased. A record's page
// keeps the address as the file holds it.
QString addressKey(const QString &address)
{
    return mayBeWrittenOtherwise(address.toUtf8()) ? engineAddress(address).toLower() : address.toLower();
}

// The hash of an address's key, from its UTF-8; a plain ASCII address is lower-cased in place of
// decoding it.
size_t addressKeyHash(QByteArrayView utf8)
{
    if (mayBeWrittenOtherwise(utf8))
        return qHash(addressKey(QString::fromUtf8(utf8)).toUtf8());
    QByteArray lowered(utf8.size(), Qt::Uninitialized);
    std::transform(utf8.begin(), utf8.end(), lowered.begin(), asciiLower);
    return qHash(lowered);
}

}  // namespace

RecordList::IndexKey::IndexKey(QByteArrayView keyBytes) : bytes(keyBytes), hash(qHash(keyBytes, QHashSeed::globalSeed())) {}

RecordList::RecordList(QObject *parent) : QAbstractTableModel(parent), m_selection(this) {}

RecordSession RecordList::readRecordItem(int row) const
{
    return m_rows.at(row).record();
}

void RecordList::writeRecordItem(int row, RecordSession &record)
{
    const RecordRow &stored = m_rows.at(row);
    if (record.name == kSysgenName)
        record.name = stored.text(RecordRow::Name);
    QString key = stored.key();
    // A permanent row whose address was edited must be found by its new address, or the next
    // move of that address adds a second row over the same file.
    if (stored.keyFollowsUrl() && stored.text(RecordRow::Url) != record.url)
        key = uniqueKeyFor(record.url, row);
    replaceRow(row, RecordRow(key, record, stored.keyFollowsUrl()));
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

QString RecordList::uniqueKeyFor(const QString &url, int ownRow) const
{
    const auto taken = [this, ownRow](const QString &key) {
        const int row = rowOfKey(key);
        return row >= 0 && row != ownRow;
    };
    QString key = stripQuery(url);
    if (!taken(key))
        return key;
    key = url;
    // Two rows with the very same address: the program's own file naming never makes them, but a
    // hand-made folder can; a numbered key keeps both rows reachable.
    for (int n = 2; taken(key); ++n)
        key = url + QLatin1Char('#') + QString::number(n);
    return key;
}

int RecordList::addRecordItem(const RecordSession &record)
{
    return appendRow(RecordRow(uniqueKeyFor(record.url), record, true));
}

void RecordList::addRecordItems(const QList<RecordSession> &records)
{
    if (records.isEmpty())
        return;
    const int first = count();
    beginInsertRows({}, first, first + int(records.size()) - 1);
    for (const RecordSession &record : records) {
        m_rows.append(RecordRow(uniqueKeyFor(record.url), record, true));
        m_rowOfKey.insert(indexKeyOf(m_rows.constLast()), count() - 1);
    }
    forgetAddresses();
    endInsertRows();
}

int RecordList::addRecordItemWithKey(const QString &key, const RecordSession &record)
{
    return appendRow(RecordRow(key, record, false));
}

int RecordList::appendRow(RecordRow row)
{
    const int at = count();
    beginInsertRows({}, at, at);
    m_rows.append(std::move(row));
    m_rowOfKey.insert(indexKeyOf(m_rows.constLast()), at);
    forgetAddresses();
    endInsertRows();
    return at;
}

void RecordList::replaceRow(int row, RecordRow replacement)
{
    m_rowOfKey.remove(indexKeyOf(m_rows.at(row)));
    m_rows[row] = std::move(replacement);
    m_rowOfKey.insert(indexKeyOf(m_rows.at(row)), row);
    forgetAddresses();
}

int RecordList::rowOfKey(const QString &key) const
{
    const QByteArray bytes = key.toUtf8();
    return m_rowOfKey.value(IndexKey(bytes), -1);
}

QList<int> RecordList::rowsOfAddress(const QString &address) const
{
    if (m_addressIndex.isEmpty() && !m_rows.isEmpty()) {
        m_addressIndex.reserve(m_rows.size());
        for (int row = 0; row < count(); ++row)
            m_addressIndex.append({addressKeyHash(m_rows.at(row).bytes(RecordRow::Url)), row});
        std::sort(m_addressIndex.begin(), m_addressIndex.end());
    }
    const QString key = addressKey(address);
    const std::pair<size_t, int> first{qHash(key.toUtf8()), -1};
    QList<int> rows;
    for (auto at = std::lower_bound(m_addressIndex.cbegin(), m_addressIndex.cend(), first);
         at != m_addressIndex.cend() && at->first == first.first; ++at) {
        // Two addresses may share a hash: the row's own address decides.
        if (addressKey(m_rows.at(at->second).text(RecordRow::Url)) == key)
            rows.append(at->second);
    }
    return rows;
}

QString RecordList::keyReplacedBy(const QString &url) const
{
    const QString stripped = stripQuery(url);
    const auto holds = [this, &url](const QString &key) {
        const int row = rowOfKey(key);
        return row >= 0 && m_rows.at(row).text(RecordRow::Url) == url;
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
    return uniqueKeyFor(url);
}

QString RecordList::keyOfRow(int row) const
{
    return m_rows.at(row).key();
}

bool RecordList::removeByKey(const QString &key)
{
    const int row = rowOfKey(key);
    if (row < 0)
        return false;
    beginRemoveRows({}, row, row);
    m_rowOfKey.remove(indexKeyOf(m_rows.at(row)));
    m_rows.removeAt(row);
    reindexFrom(row);
    forgetAddresses();
    endRemoveRows();
    return true;
}

void RecordList::clearRecords()
{
    beginResetModel();
    m_rowOfKey.clear();
    m_rows.clear();
    forgetAddresses();
    endResetModel();
}

void RecordList::reindexFrom(int row)
{
    for (int i = row; i < count(); ++i)
        m_rowOfKey[indexKeyOf(m_rows.at(i))] = i;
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
    const RecordRow::Part part = partOfColumn(m_sortColumn);
    const bool ascending = m_ascending;
    std::stable_sort(m_rows.begin(), m_rows.end(), [part, ascending](const RecordRow &a, const RecordRow &b) {
        const int c = compareIgnoringCase(a.bytes(part), b.bytes(part));
        return ascending ? c < 0 : c > 0;
    });
    reindexFrom(0);
    forgetAddresses();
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
    if (!index.isValid() || index.row() >= count() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    QString text = m_rows.at(index.row()).text(partOfColumn(index.column()));
    // A header spans lines; the cell shows it on one.
    if (role == Qt::DisplayRole)
        text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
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
