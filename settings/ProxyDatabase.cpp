// SPDX-License-Identifier: MIT
#include "settings/ProxyDatabase.h"

#include "records/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

namespace {

QString connectionName()
{
    static int serial = 0;
    return QStringLiteral("quillset-proxy-%1").arg(++serial);
}

QString failure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("ProxyDatabase", "The proxy database \"%1\" could not be used: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString handOut(QSqlDatabase &db, const QString &path, QString &error)
{
    QSqlQuery query(db);
    const auto fail = [&](const QSqlQuery &q) {
        error = failure(path, q.lastError().text());
        return QString();
    };
    // Take the write lock first, so two copies of the program never hand out the same row.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return fail(query);
    const auto rollBack = [&db] { QSqlQuery(db).exec(QStringLiteral("ROLLBACK")); };

    if (!query.prepare(QStringLiteral("SELECT rowid, ip, port FROM tblProxy WHERE used <> ? LIMIT 1"))) {
        rollBack();
        return fail(query);
    }
    query.addBindValue(QStringLiteral("Y"));
    if (!query.exec()) {
        rollBack();
        return fail(query);
    }
    if (!query.next()) {
        qCInfo(lcProxy) << "no proxy left to hand out in" << path;
        rollBack();
        return {};
    }
    const QVariant rowId = query.value(0);
    const QString result = query.value(1).toString() + QLatin1Char(':') + query.value(2).toString();
    query.finish();

    QSqlQuery mark(db);
    mark.prepare(QStringLiteral("UPDATE tblProxy SET used = ? WHERE rowid = ?"));
    mark.addBindValue(QStringLiteral("Y"));
    mark.addBindValue(rowId);
    if (!mark.exec()) {
        rollBack();
        return fail(mark);
    }
    // A proxy is handed out only once its mark is stored.
    if (!mark.exec(QStringLiteral("COMMIT"))) {
        rollBack();
        return fail(mark);
    }
    return result;
}

}  // namespace

QString getProxyFromDatabase(const QString &dataDir, const QString &fileName, QString &error)
{
    error.clear();
    const QString path = QDir(dataDir).filePath(fileName);
    if (!QFileInfo(path).isFile()) {
        error = failure(path, QCoreApplication::translate("ProxyDatabase", "the file does not exist."));
        qCInfo(lcProxy).noquote() << error;
        return {};
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        error = failure(path, QCoreApplication::translate("ProxyDatabase", "the SQLite driver is not installed."));
        qCWarning(lcProxy).noquote() << error;
        return {};
    }

    const QString name = connectionName();
    QString result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Read-write without create: a missing file is never made into an empty database.
        db.setDatabaseName(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                           + QStringLiteral("?mode=rw"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=250"));
        if (db.open())
            result = handOut(db, path, error);
        else
            error = failure(path, db.lastError().text());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        qCWarning(lcProxy).noquote() << error;
    return result;
}
