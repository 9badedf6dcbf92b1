// SPDX-License-Identifier: MIT
#include "records/RecordList.h"

#include <QTest>

#include <algorithm>

namespace {

RecordSession form(const QString &name, const QString &url)
{
    return {RecordType::Form,
            name,
            url,
            url + QStringLiteral("/post"),
            QStringLiteral("a=1"),
            QStringLiteral("Referer: x\r\nAccept: */*"),
            QStringLiteral("main")};
}

QStringList names(const RecordList &list)
{
    QStringList out;
    for (int row = 0; row < list.count(); ++row)
        out << list.readRecordItem(row).name;
    return out;
}

// The rows whose address equals this one once both are lower-cased, by a scan of every row.
QList<int> scannedRowsOf(const RecordList &list, const QString &address)
{
    QList<int> rows;
    for (int row = 0; row < list.count(); ++row) {
        if (list.readRecordItem(row).url.toLower() == address.toLower())
            rows.append(row);
    }
    return rows;
}

enum class ListChange {
    None,
    BulkAdded,
    SortedByName,
    SortedTwice,
    RemovedBefore,
    RemovedOne,
    AddressEditedAway,
    AddressEditedIn,
    AddressEditedInCase,
    SetRecordAdds,
    ClearedAndAdded
};

void applyChange(RecordList &list, ListChange change)
{
    switch (change) {
    case ListChange::None: break;
    case ListChange::BulkAdded: list.addRecordItems({form("x", "http://H/a"), form("y", "http://h/e")}); break;
    case ListChange::SortedByName: list.sortByColumn(0); break;
    case ListChange::SortedTwice:
        list.sortByColumn(0);
        list.sortByColumn(0);
        break;
    case ListChange::RemovedBefore: QVERIFY(list.removeByKey("http://h/b")); break;
    case ListChange::RemovedOne: QVERIFY(list.removeByKey("HTTP://H/a")); break;
    case ListChange::AddressEditedAway: {
        RecordSession edited = form("m", "http://h/d");
        list.writeRecordItem(2, edited);
        break;
    }
    case ListChange::AddressEditedIn: {
        RecordSession edited = form("c", "http://H/A");
        list.writeRecordItem(3, edited);
        break;
    }
    case ListChange::AddressEditedInCase: {
        RecordSession edited = form("z", "HTTP://H/A");
        list.writeRecordItem(0, edited);
        break;
    }
    case ListChange::SetRecordAdds: {
        RecordSession added = form("n", "http://h/a");
        list.setRecord("http://h/new", added);
        break;
    }
    case ListChange::ClearedAndAdded:
        list.clearRecords();
        list.addRecordItem(form("n", "http://h/a"));
        break;
    }
}

}  // namespace

class tst_RecordList : public QObject {
    Q_OBJECT
private slots:
    void strippedKey_data();
    void strippedKey();
    void addKeysFallBackToUrl();
    void bulkAddKeysLikeSingleAdds();
    void setRecordAddsNamedRows();
    void setRecordOverwritesInPlace();
    void writeKeepsOwnNameForSysgen();
    void editedAddressMovesTheKey_data();
    void editedAddressMovesTheKey();
    void temporaryKeyStaysWhenAddressChanges();
    void keyReplacedByAnAddress_data();
    void keyReplacedByAnAddress();
    void selection();
    void removeByKeyKeepsLookUps();
    void sortFlipsOnEveryCall();
    void sortKeepsSelectedRecord();
    void sortOrdersAnyTextAsStringsDo_data();
    void sortOrdersAnyTextAsStringsDo();
    void rowsKeepAnyText();
    void addressLookUpFollowsTheList_data();
    void addressLookUpFollowsTheList();
    void addressLookUpAsTheEngineWritesIt_data();
    void addressLookUpAsTheEngineWritesIt();
};

void tst_RecordList::strippedKey_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");
    QTest::newRow("query cut, lower-cased") << "Dir/Page.ASP?x=1&y=2"
                                            << "dir/page.asp";
    QTest::newRow("first question mark") << "a?b?c"
                                         << "a";
    QTest::newRow("only a query") << "?x"
                                  << "";
    QTest::newRow("no query") << "HTTP://Host/A"
                              << "http://host/a";
}

void tst_RecordList::strippedKey()
{
    QFETCH(QString, address);
    QFETCH(QString, key);
    QCOMPARE(stripQuery(address), key);
}

void tst_RecordList::addKeysFallBackToUrl()
{
    RecordList list;
    list.addRecordItem(form("one", "http://Host/login.asp?x=1"));
    list.addRecordItem(form("two", "http://host/LOGIN.asp?x=2"));
    list.addRecordItem(form("three", "http://host/LOGIN.asp?x=2"));
    QCOMPARE(list.keyOfRow(0), QStringLiteral("http://host/login.asp"));
    QCOMPARE(list.keyOfRow(1), QStringLiteral("http://host/LOGIN.asp?x=2"));
    // A third row of the very same address still gets a key of its own.
    QVERIFY(list.keyOfRow(2) != list.keyOfRow(1));
    QCOMPARE(list.rowOfKey(list.keyOfRow(2)), 2);
    QCOMPARE(list.readRecordItem(1), form("two", "http://host/LOGIN.asp?x=2"));
}

void tst_RecordList::bulkAddKeysLikeSingleAdds()
{
    const QList<RecordSession> records{form("a", "http://h/p?1"), form("b", "http://H/P?2"), form("c", "http://h/Q"),
                                       form("d", "http://H/P?2")};
    RecordList one, bulk;
    for (const RecordSession &r : records)
        one.addRecordItem(r);
    bulk.addRecordItem(form("first", "http://h/q"));
    bulk.addRecordItems(records);
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(bulk.readRecordItem(i + 1), records.at(i));
        QCOMPARE(bulk.rowOfKey(bulk.keyOfRow(i + 1)), i + 1);
    }
    QCOMPARE(bulk.keyOfRow(3), QStringLiteral("http://h/Q"));  // "http://h/q" is the first row's
    QCOMPARE(one.keyOfRow(1), QStringLiteral("http://H/P?2"));
    QCOMPARE(bulk.keyOfRow(2), one.keyOfRow(1));
}

void tst_RecordList::setRecordAddsNamedRows()
{
    RecordList list;
    list.addRecordItem(form("Session1", "http://h/loaded"));

    RecordSession first{RecordType::Bookmark, kSysgenName, "http://h/A?x", "http://h/A?x", {}, {}, {}};
    list.setRecord(stripQuery(first.url), first);
    RecordSession second{RecordType::Bookmark, kSysgenName, "http://h/b", "http://h/b", {}, {}, {}};
    list.setRecord(stripQuery(second.url), second);
    RecordSession named = form("Mine", "http://h/c");
    list.setRecord(stripQuery(named.url), named);

    QCOMPARE(first.name, QStringLiteral("Session1"));
    QCOMPARE(second.name, QStringLiteral("Session2"));
    QCOMPARE(named.name, QStringLiteral("Mine"));
    QCOMPARE(list.count(), 4);
    QCOMPARE(names(list), (QStringList{"Session1", "Session1", "Session2", "Mine"}));
    QCOMPARE(list.rowOfKey("http://h/a"), 1);
}

void tst_RecordList::setRecordOverwritesInPlace()
{
    RecordList list;
    list.addRecordItem(form("Kept name", "http://h/login.asp"));
    list.addRecordItem(form("other", "http://h/other"));
    RecordSession moved = form("Session1", "http://H/Login.asp?x=1");
    list.setRecord(stripQuery(moved.url), moved);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.readRecordItem(0), moved);

    RecordSession bookmark{RecordType::Bookmark, kSysgenName, "http://h/LOGIN.asp", "http://h/LOGIN.asp", {}, {}, {}};
    list.setRecord(stripQuery(bookmark.url), bookmark);
    QCOMPARE(bookmark.name, QStringLiteral("Session1"));  // the row's own name comes back
    QCOMPARE(list.readRecordItem(0), bookmark);
    QCOMPARE(list.count(), 2);
    // No name was generated: the next unnamed row is the run's first.
    RecordSession unnamed{RecordType::Bookmark, kSysgenName, "http://h/new", "http://h/new", {}, {}, {}};
    list.setRecord(stripQuery(unnamed.url), unnamed);
    QCOMPARE(unnamed.name, QStringLiteral("Session1"));
}

void tst_RecordList::writeKeepsOwnNameForSysgen()
{
    RecordList list;
    list.addRecordItem(form("Own", "http://h/a"));
    RecordSession update = form(kSysgenName, "http://h/changed");
    list.writeRecordItem(0, update);
    QCOMPARE(update.name, QStringLiteral("Own"));
    QCOMPARE(list.readRecordItem(0), form("Own", "http://h/changed"));

    RecordSession renamed = form("*SYSGEN*", "http://h/changed");  // the marker is case-sensitive
    list.writeRecordItem(0, renamed);
    QCOMPARE(list.readRecordItem(0).name, QStringLiteral("*SYSGEN*"));
}

void tst_RecordList::editedAddressMovesTheKey_data()
{
    QTest::addColumn<QString>("newUrl");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("afterMove");
    const QStringList onEdited{"moved", "other"};
    QTest::newRow("another page") << "http://h/New.asp?x=1"
                                  << "http://h/new.asp" << onEdited;
    QTest::newRow("only query and case") << "http://H/A?y=2"
                                         << "http://h/a" << onEdited;
    // Keyed like a second loaded file of that page; a move by the stripped key finds the other row.
    QTest::newRow("stripped key taken") << "http://h/B?2"
                                        << "http://h/B?2" << QStringList{"edited", "moved"};
    QTest::newRow("back to a free key") << "http://h/c"
                                        << "http://h/c" << onEdited;
}

// A mend: the key of a permanent row follows its edited address, so the next move or bookmark
// of that address replaces the row instead of adding a second one over the same file.
void tst_RecordList::editedAddressMovesTheKey()
{
    QFETCH(QString, newUrl);
    QFETCH(QString, key);
    QFETCH(QStringList, afterMove);
    RecordList list;
    list.addRecordItem(form("edited", "http://h/a"));
    list.addRecordItem(form("other", "http://h/b?1"));
    RecordSession edited = form("edited", newUrl);
    list.selectRow(0);
    list.writeRecordItem(0, edited);

    QCOMPARE(list.keyOfRow(0), key);
    QCOMPARE(list.rowOfKey(key), 0);
    if (key != QLatin1String("http://h/a"))
        QCOMPARE(list.rowOfKey("http://h/a"), -1);
    QCOMPARE(list.keyOfRow(1), QStringLiteral("http://h/b"));
    QCOMPARE(list.selectedRow(), 0);

    // A record of the edited address, moved in by its key, replaces a row and adds none.
    RecordSession moved = form("moved", newUrl);
    list.setRecord(stripQuery(moved.url), moved);
    QCOMPARE(list.count(), 2);
    QCOMPARE(names(list), afterMove);
}

void tst_RecordList::temporaryKeyStaysWhenAddressChanges()
{
    RecordList temporary;
    temporary.addRecordItemWithKey("K1", form("Session1", "http://h/x"));
    RecordSession edited = form("Session1", "http://h/y");
    temporary.writeRecordItem(0, edited);
    QCOMPARE(temporary.keyOfRow(0), QStringLiteral("K1"));
    QCOMPARE(temporary.rowOfKey("K1"), 0);
    QCOMPARE(temporary.rowOfKey("http://h/y"), -1);
}

void tst_RecordList::keyReplacedByAnAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("replaces");  // false: the record gets a row of its own
    QTest::newRow("row under the stripped key") << "http://h/a?1"
                                                << "http://h/a" << true;
    // That row shares the record's file, so it is the one replaced.
    QTest::newRow("row under its own address") << "http://h/A?2"
                                               << "http://h/A?2" << true;
    QTest::newRow("row under a numbered key") << "http://h/a"
                                              << "http://h/a#2" << true;
    // A mend: a record of another query, or another letter case, took over the row under the
    // stripped key, and the other address's file was removed with it.
    QTest::newRow("another query") << "http://h/a?3"
                                   << "http://h/a?3" << false;
    QTest::newRow("another letter case") << "http://H/a?1"
                                         << "http://H/a?1" << false;
    QTest::newRow("no row") << "http://h/New?x"
                            << "http://h/new" << false;
}

void tst_RecordList::keyReplacedByAnAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, key);
    QFETCH(bool, replaces);
    RecordList list;
    const QList<RecordSession> before{form("first", "http://h/a?1"), form("second", "http://h/A?2"),
                                      form("third", "http://h/a")};
    for (const RecordSession &r : before)
        list.addRecordItem(r);
    QCOMPARE(list.keyReplacedBy(url), key);

    RecordSession record = form("new", url);
    list.setRecord(key, record);
    QCOMPARE(list.count(), before.size() + (replaces ? 0 : 1));
    QCOMPARE(list.readRecordItem(list.rowOfKey(key)), record);
    for (const RecordSession &r : before) {
        if (r.url != url)
            QCOMPARE(list.readRecordItem(list.rowOfKey(list.keyReplacedBy(r.url))), r);
    }
}

void tst_RecordList::selection()
{
    RecordList list;
    list.addRecordItem(form("a", "http://h/a"));
    list.addRecordItem(form("b", "http://h/b"));

    QCOMPARE(list.selectedRow(), -1);

    list.selectRow(1);
    QCOMPARE(list.selectedRow(), 1);
    QCOMPARE(list.readRecordItem(list.selectedRow()), form("b", "http://h/b"));
    RecordSession update = form("new", "http://h/new");
    list.writeRecordItem(list.selectedRow(), update);
    QCOMPARE(names(list), (QStringList{"a", "new"}));
    QCOMPARE(list.selectedRow(), 1);

    list.selectRow(0);
    QCOMPARE(list.selectedRow(), 0);  // at most one selected row
    list.selectRow(-1);
    QCOMPARE(list.selectedRow(), -1);
}

void tst_RecordList::removeByKeyKeepsLookUps()
{
    RecordList list;
    for (const char *page : {"a", "b", "c", "d"})
        list.addRecordItem(form(page, QStringLiteral("http://h/") + page));
    QVERIFY(list.removeByKey("http://h/b"));
    QVERIFY(!list.removeByKey("http://h/b"));
    QCOMPARE(names(list), (QStringList{"a", "c", "d"}));
    QCOMPARE(list.rowOfKey("http://h/a"), 0);
    QCOMPARE(list.rowOfKey("http://h/c"), 1);
    QCOMPARE(list.rowOfKey("http://h/d"), 2);
    QCOMPARE(list.rowOfKey("http://h/b"), -1);

    RecordList temporary;
    temporary.addRecordItemWithKey("K1", form("Session1", "http://h/x"));
    temporary.addRecordItemWithKey("K2", form("Session2", "http://h/x"));
    QVERIFY(temporary.removeByKey("K1"));
    QCOMPARE(temporary.rowOfKey("K2"), 0);
}

void tst_RecordList::sortFlipsOnEveryCall()
{
    RecordList list;
    list.addRecordItem(form("b", "http://h/3"));
    list.addRecordItem(form("C", "http://h/1"));
    list.addRecordItem(form("a", "http://h/2"));

    list.sortByColumn(0);
    QCOMPARE(names(list), (QStringList{"a", "b", "C"}));
    QCOMPARE(list.sortOrder(), Qt::AscendingOrder);
    list.sortByColumn(0);
    QCOMPARE(names(list), (QStringList{"C", "b", "a"}));
    // Another column goes on alternating: ascending now, by address.
    list.sortByColumn(2);
    QCOMPARE(names(list), (QStringList{"C", "a", "b"}));
    QCOMPARE(list.sortColumn(), 2);
    list.sortByColumn(2);
    QCOMPARE(names(list), (QStringList{"b", "a", "C"}));
    QCOMPARE(list.rowOfKey("http://h/3"), 0);
    QCOMPARE(list.rowOfKey("http://h/1"), 2);
}

void tst_RecordList::sortKeepsSelectedRecord()
{
    RecordList list;
    list.addRecordItem(form("z", "http://h/z"));
    list.addRecordItem(form("m", "http://h/m"));
    list.addRecordItem(form("a", "http://h/a"));
    list.selectRow(0);
    list.sortByColumn(0);
    QCOMPARE(list.selectedRow(), 2);
    QCOMPARE(list.readRecordItem(list.selectedRow()).name, QStringLiteral("z"));
}

void tst_RecordList::sortOrdersAnyTextAsStringsDo_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("ASCII") << QStringList{"b", "B", "a", "A", "ab", "aB", "", "_", "[", "Z", "z1", "10", "9"};
    QTest::newRow("accents and other scripts") << QStringList{QString::fromUtf8("é"),
                                                              "e",
                                                              "f",
                                                              QString::fromUtf8("É"),
                                                              QString::fromUtf8("ä"),
                                                              "a",
                                                              QString::fromUtf8("Ä"),
                                                              QString::fromUtf8("漢"),
                                                              QString::fromUtf8("😀"),
                                                              "z",
                                                              QString::fromUtf8("straße"),
                                                              "STRASSE",
                                                              QString::fromUtf8("ǅ"),
                                                              QString::fromUtf8("ǆ")};
    QTest::newRow("ASCII prefixes before other text")
        << QStringList{QString::fromUtf8("abé"), "abe", "ab", QString::fromUtf8("ABÉ"), "abf", QString::fromUtf8("abÿ")};
}

// Sorting compares the rows' bytes, and must order them as comparing the texts would.
void tst_RecordList::sortOrdersAnyTextAsStringsDo()
{
    QFETCH(QStringList, texts);
    RecordList list;
    for (int i = 0; i < texts.size(); ++i)
        list.addRecordItem(form(texts.at(i), QStringLiteral("http://h/%1").arg(i)));
    QStringList expected = texts;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    list.sortByColumn(0);
    QCOMPARE(names(list), expected);
    list.sortByColumn(0);
    const QStringList descending = names(list);
    for (int i = 1; i < descending.size(); ++i)
        QVERIFY(descending.at(i - 1).compare(descending.at(i), Qt::CaseInsensitive) >= 0);
}

void tst_RecordList::rowsKeepAnyText()
{
    const RecordSession record{RecordType::fromName(QString::fromUtf8("Fórm")),
                               QString::fromUtf8("漢字 😀 \uFEFF"),
                               "http://h/?q=\u00e9",
                               "",
                               QStringLiteral("a=1\0b"),
                               "Line 1\r\nLine 2",
                               QString(300000, QLatin1Char('f'))};
    RecordList list;
    list.addRecordItemWithKey(QString::fromUtf8("K\u00e91"), record);
    QCOMPARE(list.readRecordItem(0), record);
    QCOMPARE(list.keyOfRow(0), QString::fromUtf8("K\u00e91"));
    QCOMPARE(list.rowOfKey(QString::fromUtf8("K\u00e91")), 0);
    QCOMPARE(list.data(list.index(0, 5), Qt::DisplayRole).toString(), QStringLiteral("Line 1 Line 2"));
    QCOMPARE(list.data(list.index(0, 5), Qt::ToolTipRole).toString(), record.header);
    QCOMPARE(list.data(list.index(0, 0), Qt::DisplayRole).toString(), record.name);
    QCOMPARE(list.data(list.index(0, 1), Qt::DisplayRole).toString(), record.type.name());

    // Keys that begin the address and keys that do not, an empty one among them.
    const QStringList urls{"http://h/page?x",   "HTTP://H/Page?x", "?only a query",
                           "http://h/\u00e9?q", "http://h/\u00c9", "HTTP://H/Other?x"};
    for (const QString &url : urls)
        list.addRecordItem(form("r", url));
    for (int row = 1; row <= urls.size(); ++row) {
        const QString url = urls.at(row - 1);
        QCOMPARE(list.readRecordItem(row), form("r", url));
        QCOMPARE(list.rowOfKey(list.keyOfRow(row)), row);
        QCOMPARE(list.keyReplacedBy(url), list.keyOfRow(row));
    }
    QCOMPARE(list.keyOfRow(1), QStringLiteral("http://h/page"));
    QCOMPARE(list.keyOfRow(2), QStringLiteral("HTTP://H/Page?x"));
    QCOMPARE(list.keyOfRow(3), QString());
    QCOMPARE(list.keyOfRow(4), QString::fromUtf8("http://h/\u00e9"));
    QCOMPARE(list.keyOfRow(5), QString::fromUtf8("http://h/\u00c9"));
    QCOMPARE(list.keyOfRow(6), QStringLiteral("http://h/other"));
}

void tst_RecordList::addressLookUpFollowsTheList_data()
{
    QTest::addColumn<ListChange>("change");
    QTest::addColumn<QList<int>>("rows");  // the rows of http://h/a in any letter case, in list order
    QTest::newRow("added") << ListChange::None << QList<int>{0, 2, 4};
    QTest::newRow("added at once") << ListChange::BulkAdded << QList<int>{0, 2, 4, 5};
    QTest::newRow("sorted by name") << ListChange::SortedByName << QList<int>{0, 3, 4};
    QTest::newRow("sorted back") << ListChange::SortedTwice << QList<int>{0, 1, 4};
    QTest::newRow("a row before them removed") << ListChange::RemovedBefore << QList<int>{0, 1, 3};
    QTest::newRow("one of them removed") << ListChange::RemovedOne << QList<int>{0, 3};
    QTest::newRow("address edited to another") << ListChange::AddressEditedAway << QList<int>{0, 4};
    QTest::newRow("address edited to this one") << ListChange::AddressEditedIn << QList<int>{0, 2, 3, 4};
    QTest::newRow("address edited in letter case") << ListChange::AddressEditedInCase << QList<int>{0, 2, 4};
    QTest::newRow("added by setRecord") << ListChange::SetRecordAdds << QList<int>{0, 2, 4, 5};
    QTest::newRow("cleared, then added") << ListChange::ClearedAndAdded << QList<int>{0};
}

// The look-up by address answers what a scan of the whole list answers, whatever changed the list.
void tst_RecordList::addressLookUpFollowsTheList()
{
    QFETCH(ListChange, change);
    QFETCH(QList<int>, rows);
    RecordList list;
    list.addRecordItem(form("z", "http://h/A"));
    list.addRecordItem(form("b", "http://h/b"));
    list.addRecordItem(form("m", "HTTP://H/a"));
    list.addRecordItem(form("c", "http://h/c"));
    list.addRecordItem(form("a", "http://h/a"));
    applyChange(list, change);

    QCOMPARE(list.rowsOfAddress("hTTp://h/A"), rows);
    QStringList addresses{"http://h/zz", "http://h/a?"};
    for (int row = 0; row < list.count(); ++row)
        addresses << list.readRecordItem(row).url;
    for (const QString &address : addresses)
        QCOMPARE(list.rowsOfAddress(address), scannedRowsOf(list, address));
}

void tst_RecordList::addressLookUpAsTheEngineWritesIt_data()
{
    QTest::addColumn<QString>("recorded");  // the record's page, as its file holds it
    QTest::addColumn<QString>("loaded");    // the address the page is looked up by
    QTest::addColumn<bool>("found");
    QTest::newRow("a raw | in the query, loaded encoded") << "http://h/a?x=a|b"
                                                          << "http://h/a?x=a%7Cb" << true;
    QTest::newRow("recorded encoded, looked up raw") << "http://h/a?x=a%7cb"
                                                     << "http://h/a?x=a|b" << true;
    QTest::newRow("raw { } and ^") << "http://h/a?x={c}^d"
                                   << "http://h/a?x=%7Bc%7D%5Ed" << true;
    QTest::newRow("letter case too") << "HTTP://H/A?x=a|b"
                                     << "http://h/a?x=a%7Cb" << true;
    QTest::newRow("a letter beyond ASCII") << QString::fromUtf8("http://h/caf\u00e9") << "http://h/caf%C3%A9" << true;
    QTest::newRow("another value") << "http://h/a?x=a|b"
                                   << "http://h/a?x=a%7Cc" << false;
    QTest::newRow("another page") << "http://h/a?x=a|b"
                                  << "http://h/b?x=a%7Cb" << false;
}

// A page is found by its address as the engine writes it, whichever way the record's file holds it.
void tst_RecordList::addressLookUpAsTheEngineWritesIt()
{
    QFETCH(QString, recorded);
    QFETCH(QString, loaded);
    QFETCH(bool, found);
    RecordList list;
    list.addRecordItem(form("other", "http://h/other"));
    list.addRecordItem(form("r", recorded));
    QCOMPARE(list.rowsOfAddress(loaded), found ? QList<int>{1} : QList<int>{});
    QCOMPARE(list.readRecordItem(1).url, recorded);  // kept as the file holds it
}

QTEST_GUILESS_MAIN(tst_RecordList)
#include "tst_recordlist.moc"
