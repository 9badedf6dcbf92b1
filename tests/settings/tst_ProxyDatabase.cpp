// SPDX-License-Identifier: MIT
#include "ProxyDatabaseFixture.h"
#include "settings/ProxyDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class tst_ProxyDatabase : public QObject {
    Q_OBJECT
private slots:
    void init();
    void handsOutEachUnusedRowOnce_data();
    void handsOutEachUnusedRowOnce();
    void unusableDatabase_data();
    void unusableDatabase();
    void missingFileIsNotCreated();
    void lockedDatabaseKeepsItsRows();

private:
    QString path() const { return QDir(m_dir->path()).filePath(kProxyDatabaseName); }
    QString next(QString &error) const { return getProxyFromDatabase(m_dir->path(), kProxyDatabaseName, error); }
    QStringList usedMarks() const;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ProxyDatabase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QStringList tst_ProxyDatabase::usedMarks() const
{
    QStringList marks;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path());
        db.open();
        QSqlQuery q(QStringLiteral("SELECT used FROM tblProxy ORDER BY rowid"), db);
        while (q.next())
            marks << (q.value(0).isNull() ? QStringLiteral("<null>") : q.value(0).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return marks;
}

void tst_ProxyDatabase::handsOutEachUnusedRowOnce_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("handedOut");  // one entry per press, then one more that finds nothing
    QTest::addColumn<QStringList>("marks");
    QTest::newRow("A, then C, then nothing")
        << QStringList{"('a.example', '3128', 'N')", "('b.example', '3129', 'Y')", "('c.example', '3130', 'N')"}
        << QStringList{"a.example:3128", "c.example:3130"} << QStringList{"Y", "Y", "Y"};
    QTest::newRow("a null mark is never handed out") << QStringList{"('a.example', '1', NULL)", "('b.example', '2', '')"}
                                                     << QStringList{"b.example:2"} << QStringList{"<null>", "Y"};
    QTest::newRow("a lower-case y still counts as unused")
        << QStringList{"('a.example', '1', 'y')"} << QStringList{"a.example:1"} << QStringList{"Y"};
    QTest::newRow("numbers and missing values as text") << QStringList{"(NULL, 8080, 'N')", "('10.0.0.1:3128', NULL, 'N')"}
                                                        << QStringList{":8080", "10.0.0.1:3128:"} << QStringList{"Y", "Y"};
    QTest::newRow("quotes in values are plain text")
        << QStringList{"('it''s', '1', 'N'' OR ''1''=''1')"} << QStringList{"it's:1"} << QStringList{"Y"};
}

void tst_ProxyDatabase::handsOutEachUnusedRowOnce()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, handedOut);
    QStringList sql{kProxyTable};
    for (const QString &row : rows)
        sql << QStringLiteral("INSERT INTO tblProxy (ip, port, used) VALUES ") + row;
    QVERIFY(makeProxyDatabase(path(), sql));
    const QStringList connections = QSqlDatabase::connectionNames();

    QString error;
    for (const QString &expected : handedOut) {
        QCOMPARE(next(error), expected);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    QCOMPARE(next(error), QString());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QTEST(usedMarks(), "marks");
    QCOMPARE(QSqlDatabase::connectionNames(), connections);
}

void tst_ProxyDatabase::unusableDatabase_data()
{
    QTest::addColumn<QStringList>("sql");  // empty: a file that is not a database
    QTest::newRow("no table") << QStringList{"CREATE TABLE other (ip TEXT)"};
    QTest::newRow("no used column") << QStringList{"CREATE TABLE tblProxy (ip TEXT, port TEXT)",
                                                   "INSERT INTO tblProxy VALUES ('a', '1')"};
    QTest::newRow("no port column") << QStringList{"CREATE TABLE tblProxy (ip TEXT, used TEXT)",
                                                   "INSERT INTO tblProxy VALUES ('a', 'N')"};
    QTest::newRow("not a database") << QStringList{};
}

void tst_ProxyDatabase::unusableDatabase()
{
    QFETCH(QStringList, sql);
    if (sql.isEmpty()) {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is no database, just some text that is long enough to have a header\n");
    } else {
        QVERIFY(makeProxyDatabase(path(), sql));
    }
    QString error;
    QCOMPARE(next(error), QString());
    QVERIFY(error.contains(QDir::toNativeSeparators(path())));
}

void tst_ProxyDatabase::missingFileIsNotCreated()
{
    QString error;
    QCOMPARE(next(error), QString());
    QVERIFY(error.contains(QDir::toNativeSeparators(path())));
    QVERIFY(!QFile::exists(path()));
}

void tst_ProxyDatabase::lockedDatabaseKeepsItsRows()
{
    QVERIFY(makeProxyDatabase(path(), {kProxyTable, "INSERT INTO tblProxy (ip, port, used) VALUES ('a', '1', 'N')"}));
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder.setDatabaseName(path());
        QVERIFY(holder.open());
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE")));

        QString error;
        QCOMPARE(next(error), QString());
        QVERIFY(error.contains(QDir::toNativeSeparators(path())));
        QVERIFY(QSqlQuery(holder).exec(QStringLiteral("ROLLBACK")));
        holder.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    // Nothing was handed out, so nothing was marked: the row is still there for the next press.
    QString error;
    QCOMPARE(next(error), QStringLiteral("a:1"));
}

QTEST_GUILESS_MAIN(tst_ProxyDatabase)
#include "tst_ProxyDatabase.moc"
