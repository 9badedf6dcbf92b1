#include "records/RecordList.h"

#include <QTest>

namespace {

RecordSession form(const QString &name, const QString &url)
{
    return {QStringLiteral("Form"), name, url, url + QStringLiteral("/post"), QStringLiteral("a=1"),
            QStringLiteral("Referer: x\r\nAccept: */*"), QStringLiteral("main")};
}

QStringList names(const RecordList &list)
{
    QStringList out;
    for (int row = 0; row < list.count(); ++row)
        out << list.ReadRecordItem(row).Session;
    return out;
}

} // namespace

class tst_RecordList : public QObject {
    Q_OBJECT
private slots:
    void stripQuery_data();
    void stripQuery();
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
};

void tst_RecordList::stripQuery_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("key");
    QTest::newRow("query cut, lower-cased") << "Dir/Page.ASP?x=1&y=2" << "dir/page.asp";
    QTest::newRow("first question mark") << "a?b?c" << "a";
    QTest::newRow("only a query") << "?x" << "";
    QTest::newRow("no query") << "HTTP://Host/A" << "http://host/a";
}

void tst_RecordList::stripQuery()
{
    QFETCH(QString, address);
    QFETCH(QString, key);
    QCOMPARE(StripQuery(address), key);
}

void tst_RecordList::addKeysFallBackToUrl()
{
    RecordList list;
    list.AddRecordItem(form("one", "http://Host/login.asp?x=1"));
    list.AddRecordItem(form("two", "http://host/LOGIN.asp?x=2"));
    list.AddRecordItem(form("three", "http://host/LOGIN.asp?x=2"));
    QCOMPARE(list.keyOfRow(0), QStringLiteral("http://host/login.asp"));
    QCOMPARE(list.keyOfRow(1), QStringLiteral("http://host/LOGIN.asp?x=2"));
    // A third row of the very same address still gets a key of its own.
    QVERIFY(list.keyOfRow(2) != list.keyOfRow(1));
    QCOMPARE(list.rowOfKey(list.keyOfRow(2)), 2);
    QCOMPARE(list.ReadRecordItem(1), form("two", "http://host/LOGIN.asp?x=2"));
}

void tst_RecordList::bulkAddKeysLikeSingleAdds()
{
    const QList<RecordSession> records{form("a", "http://h/p?1"), form("b", "http://H/P?2"), form("c", "http://h/Q"),
                                       form("d", "http://H/P?2")};
    RecordList one, bulk;
    for (const RecordSession &r : records)
        one.AddRecordItem(r);
    bulk.AddRecordItem(form("first", "http://h/q"));
    bulk.AddRecordItems(records);
    for (int i = 0; i < records.size(); ++i) {
        QCOMPARE(bulk.ReadRecordItem(i + 1), records.at(i));
        QCOMPARE(bulk.rowOfKey(bulk.keyOfRow(i + 1)), i + 1);
    }
    QCOMPARE(bulk.keyOfRow(3), QStringLiteral("http://h/Q"));  // "http://h/q" is the first row's
    QCOMPARE(one.keyOfRow(1), QStringLiteral("http://H/P?2"));
    QCOMPARE(bulk.keyOfRow(2), one.keyOfRow(1));
}

void tst_RecordList::setRecordAddsNamedRows()
{
    RecordList list;
    list.AddRecordItem(form("Session1", "http://h/loaded"));
    qint32 bookmarkId = 0;
    qint32 permanentCount = 1;

    RecordSession first{"Bookmark", kSysgenName, "http://h/A?x", "http://h/A?x", {}, {}, {}};
    SetRecord(list, StripQuery(first.Url), first, bookmarkId, permanentCount);
    RecordSession second{"Bookmark", kSysgenName, "http://h/b", "http://h/b", {}, {}, {}};
    SetRecord(list, StripQuery(second.Url), second, bookmarkId, permanentCount);
    RecordSession named = form("Mine", "http://h/c");
    SetRecord(list, StripQuery(named.Url), named, bookmarkId, permanentCount);

    QCOMPARE(first.Session, QStringLiteral("Session1"));
    QCOMPARE(second.Session, QStringLiteral("Session2"));
    QCOMPARE(named.Session, QStringLiteral("Mine"));
    QCOMPARE(bookmarkId, 2);
    QCOMPARE(permanentCount, 4);
    QCOMPARE(names(list), (QStringList{"Session1", "Session1", "Session2", "Mine"}));
    QCOMPARE(list.rowOfKey("http://h/a"), 1);
}

void tst_RecordList::setRecordOverwritesInPlace()
{
    RecordList list;
    list.AddRecordItem(form("Kept name", "http://h/login.asp"));
    list.AddRecordItem(form("other", "http://h/other"));
    qint32 bookmarkId = 0;
    qint32 permanentCount = 2;

    RecordSession moved = form("Session1", "http://H/Login.asp?x=1");
    SetRecord(list, StripQuery(moved.Url), moved, bookmarkId, permanentCount);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.ReadRecordItem(0), moved);

    RecordSession bookmark{"Bookmark", kSysgenName, "http://h/LOGIN.asp", "http://h/LOGIN.asp", {}, {}, {}};
    SetRecord(list, StripQuery(bookmark.Url), bookmark, bookmarkId, permanentCount);
    QCOMPARE(bookmark.Session, QStringLiteral("Session1"));  // the row's own name comes back
    QCOMPARE(list.ReadRecordItem(0), bookmark);
    QCOMPARE(list.count(), 2);
    QCOMPARE(permanentCount, 2);
    QCOMPARE(bookmarkId, 0);
}

void tst_RecordList::writeKeepsOwnNameForSysgen()
{
    RecordList list;
    list.AddRecordItem(form("Own", "http://h/a"));
    RecordSession update = form(kSysgenName, "http://h/changed");
    list.WriteRecordItem(0, update);
    QCOMPARE(update.Session, QStringLiteral("Own"));
    QCOMPARE(list.ReadRecordItem(0), form("Own", "http://h/changed"));

    RecordSession renamed = form("*SYSGEN*", "http://h/changed");  // the marker is case-sensitive
    list.WriteRecordItem(0, renamed);
    QCOMPARE(list.ReadRecordItem(0).Session, QStringLiteral("*SYSGEN*"));
}

void tst_RecordList::editedAddressMovesTheKey_data()
{
    QTest::addColumn<QString>("newUrl");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("afterMove");
    const QStringList onEdited{"moved", "other"};
    QTest::newRow("another page") << "http://h/New.asp?x=1" << "http://h/new.asp" << onEdited;
    QTest::newRow("only query and case") << "http://H/A?y=2" << "http://h/a" << onEdited;
    // Keyed like a second loaded file of that page; a move by the stripped key finds the other row.
    QTest::newRow("stripped key taken") << "http://h/B?2" << "http://h/B?2" << QStringList{"edited", "moved"};
    QTest::newRow("back to a free key") << "http://h/c" << "http://h/c" << onEdited;
}

// A mend: the key of a permanent row follows its edited address, so the next move or bookmark
// of that address replaces the row instead of adding a second one over the same file.
void tst_RecordList::editedAddressMovesTheKey()
{
    QFETCH(QString, newUrl);
    QFETCH(QString, key);
    QFETCH(QStringList, afterMove);
    RecordList list;
    list.AddRecordItem(form("edited", "http://h/a"));
    list.AddRecordItem(form("other", "http://h/b?1"));
    RecordSession edited = form("edited", newUrl);
    list.selectRow(0);
    QVERIFY(list.UpdateSelectedRecord(edited));

    QCOMPARE(list.keyOfRow(0), key);
    QCOMPARE(list.rowOfKey(key), 0);
    if (key != QLatin1String("http://h/a"))
        QCOMPARE(list.rowOfKey("http://h/a"), -1);
    QCOMPARE(list.keyOfRow(1), QStringLiteral("http://h/b"));
    QCOMPARE(list.selectedRow(), 0);

    // A record of the edited address, moved in by its key, replaces a row and adds none.
    qint32 bookmarkId = 0;
    qint32 permanentCount = 2;
    RecordSession moved = form("moved", newUrl);
    SetRecord(list, StripQuery(moved.Url), moved, bookmarkId, permanentCount);
    QCOMPARE(permanentCount, 2);
    QCOMPARE(names(list), afterMove);
}

void tst_RecordList::temporaryKeyStaysWhenAddressChanges()
{
    RecordList temporary;
    temporary.AddRecordItemWithKey("K1", form("Session1", "http://h/x"));
    RecordSession edited = form("Session1", "http://h/y");
    temporary.WriteRecordItem(0, edited);
    QCOMPARE(temporary.keyOfRow(0), QStringLiteral("K1"));
    QCOMPARE(temporary.rowOfKey("K1"), 0);
    QCOMPARE(temporary.rowOfKey("http://h/y"), -1);
}

void tst_RecordList::keyReplacedByAnAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::newRow("row under the stripped key") << "http://h/a?1" << "http://h/a";
    // A mend: that row shares the record's file, so it is the one replaced.
    QTest::newRow("row under its own address") << "http://h/A?2" << "http://h/A?2";
    QTest::newRow("row under a numbered key") << "http://h/a" << "http://h/a#2";
    QTest::newRow("another query") << "http://h/a?3" << "http://h/a";
    QTest::newRow("no row") << "http://h/New?x" << "http://h/new";
}

void tst_RecordList::keyReplacedByAnAddress()
{
    QFETCH(QString, url);
    QFETCH(QString, key);
    RecordList list;
    list.AddRecordItem(form("first", "http://h/a?1"));
    list.AddRecordItem(form("second", "http://h/A?2"));
    list.AddRecordItem(form("third", "http://h/a"));
    QCOMPARE(list.keyReplacedBy(url), key);
}

void tst_RecordList::selection()
{
    RecordList list;
    list.AddRecordItem(form("a", "http://h/a"));
    list.AddRecordItem(form("b", "http://h/b"));

    RecordSession out = form("untouched", "x");
    QVERIFY(!list.ReadSelectedRecord(out));
    QCOMPARE(out, form("untouched", "x"));
    RecordSession update = form("new", "http://h/new");
    QVERIFY(!list.UpdateSelectedRecord(update));
    QCOMPARE(names(list), (QStringList{"a", "b"}));

    list.selectRow(1);
    QCOMPARE(list.selectedRow(), 1);
    QVERIFY(list.ReadSelectedRecord(out));
    QCOMPARE(out, form("b", "http://h/b"));
    QVERIFY(list.UpdateSelectedRecord(update));
    QCOMPARE(names(list), (QStringList{"a", "new"}));

    list.selectRow(0);
    QCOMPARE(list.selectedRow(), 0);  // at most one selected row
    list.selectRow(-1);
    QCOMPARE(list.selectedRow(), -1);
}

void tst_RecordList::removeByKeyKeepsLookUps()
{
    RecordList list;
    for (const char *page : {"a", "b", "c", "d"})
        list.AddRecordItem(form(page, QStringLiteral("http://h/") + page));
    QVERIFY(list.removeByKey("http://h/b"));
    QVERIFY(!list.removeByKey("http://h/b"));
    QCOMPARE(names(list), (QStringList{"a", "c", "d"}));
    QCOMPARE(list.rowOfKey("http://h/a"), 0);
    QCOMPARE(list.rowOfKey("http://h/c"), 1);
    QCOMPARE(list.rowOfKey("http://h/d"), 2);
    QCOMPARE(list.rowOfKey("http://h/b"), -1);

    RecordList temporary;
    temporary.AddRecordItemWithKey("K1", form("Session1", "http://h/x"));
    temporary.AddRecordItemWithKey("K2", form("Session2", "http://h/x"));
    QVERIFY(temporary.removeByKey("K1"));
    QCOMPARE(temporary.rowOfKey("K2"), 0);
}

void tst_RecordList::sortFlipsOnEveryCall()
{
    RecordList list;
    list.AddRecordItem(form("b", "http://h/3"));
    list.AddRecordItem(form("C", "http://h/1"));
    list.AddRecordItem(form("a", "http://h/2"));

    list.SortPermanentList(0);
    QCOMPARE(names(list), (QStringList{"a", "b", "C"}));
    QCOMPARE(list.sortOrder(), Qt::AscendingOrder);
    list.SortPermanentList(0);
    QCOMPARE(names(list), (QStringList{"C", "b", "a"}));
    // Another column goes on alternating: ascending now, by address.
    list.SortPermanentList(2);
    QCOMPARE(names(list), (QStringList{"C", "a", "b"}));
    QCOMPARE(list.sortColumn(), 2);
    list.SortPermanentList(2);
    QCOMPARE(names(list), (QStringList{"b", "a", "C"}));
    QCOMPARE(list.rowOfKey("http://h/3"), 0);
    QCOMPARE(list.rowOfKey("http://h/1"), 2);
}

void tst_RecordList::sortKeepsSelectedRecord()
{
    RecordList list;
    list.AddRecordItem(form("z", "http://h/z"));
    list.AddRecordItem(form("m", "http://h/m"));
    list.AddRecordItem(form("a", "http://h/a"));
    list.selectRow(0);
    list.SortPermanentList(0);
    RecordSession selected;
    QVERIFY(list.ReadSelectedRecord(selected));
    QCOMPARE(selected.Session, QStringLiteral("z"));
    QCOMPARE(list.selectedRow(), 2);
}

QTEST_GUILESS_MAIN(tst_RecordList)
#include "tst_recordlist.moc"
