// SPDX-License-Identifier: MIT
// One data folder, one user of its web profile: a window for its run, runs without a window one
// after another; locks that ended processes left behind are taken over.
#include "browser/DataFolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

namespace {

// The id of a process that has ended: no process holds a lock under it.
qint64 endedProcessId()
{
    QProcess process;
    qint64 pid = 0;
    QObject::connect(&process, &QProcess::started, &process, [&] { pid = process.processId(); });
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-functions")});
    process.waitForFinished();
    return pid;
}

}  // namespace

class tst_DataFolderLock : public QObject {
    Q_OBJECT
private slots:
    void init();
    void windowHoldsTheFolder();
    void runsTakeTurns();
    void windowWaitsForNoRun();
    void locksOfEndedProcessesAreTakenOver_data();
    void locksOfEndedProcessesAreTakenOver();
    void lockFilesThatAreNotLocks_data();
    void lockFilesThatAreNotLocks();
#ifdef Q_OS_UNIX
    void dataFolderMadeForTheUserAlone();
#endif

private:
    // A lock file as a process that ended without releasing it left it.
    void leaveLock(const char *name, qint64 pid);
    // What this process writes into a lock file.
    QByteArray ownLockContent();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_DataFolderLock::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QByteArray tst_DataFolderLock::ownLockContent()
{
    const QString scratch = QDir(m_dir->path()).filePath(QStringLiteral("scratch.lock"));
    QLockFile own(scratch);
    if (!own.tryLock(0))
        return {};
    QFile written(scratch);
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

void tst_DataFolderLock::leaveLock(const char *name, qint64 pid)
{
    // What this process writes into a lock file, under the other process's id.
    QByteArray content = ownLockContent();
    QVERIFY(content.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    content.replace(0, content.indexOf('\n'), QByteArray::number(pid));
    QFile file(QDir(m_dir->path()).filePath(QLatin1String(name)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void tst_DataFolderLock::windowHoldsTheFolder()
{
    DataFolderLock window(m_dir->path());
    QCOMPARE(window.lockForWindow(), DataFolderLock::Result::Taken);

    DataFolderLock second(m_dir->path());
    QCOMPARE(second.lockForWindow(), DataFolderLock::Result::HeldByWindow);
    // A run does not wait for a window: given an hour, it is still told at once (a wait would
    // outlast the test's own time limit).
    DataFolderLock run(m_dir->path());
    QCOMPARE(run.lockForRun(60 * 60 * 1000), DataFolderLock::Result::HeldByWindow);

    window.unlock();
    QCOMPARE(second.lockForWindow(), DataFolderLock::Result::Taken);
}

void tst_DataFolderLock::runsTakeTurns()
{
    DataFolderLock first(m_dir->path());
    QCOMPARE(first.lockForRun(0), DataFolderLock::Result::Taken);
    DataFolderLock second(m_dir->path());
    QCOMPARE(second.lockForRun(300), DataFolderLock::Result::HeldByOther);
    first.unlock();
    QCOMPARE(second.lockForRun(300), DataFolderLock::Result::Taken);
}

void tst_DataFolderLock::windowWaitsForNoRun()
{
    DataFolderLock run(m_dir->path());
    QCOMPARE(run.lockForRun(0), DataFolderLock::Result::Taken);
    DataFolderLock window(m_dir->path());
    QCOMPARE(window.lockForWindow(), DataFolderLock::Result::HeldByOther);
    // The window that gave up holds nothing: the next run is not told of a window.
    DataFolderLock next(m_dir->path());
    QCOMPARE(next.lockForRun(0), DataFolderLock::Result::HeldByOther);
    run.unlock();
    QCOMPARE(window.lockForWindow(), DataFolderLock::Result::Taken);
}

void tst_DataFolderLock::locksOfEndedProcessesAreTakenOver_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("holderEnded");
    QTest::addColumn<DataFolderLock::Result>("result");
    QTest::newRow("a window, after a crash") << true << true << DataFolderLock::Result::Taken;
    QTest::newRow("a run, after a crash") << false << true << DataFolderLock::Result::Taken;
    QTest::newRow("a window, its holder alive") << true << false << DataFolderLock::Result::HeldByWindow;
    QTest::newRow("a run, its holder alive") << false << false << DataFolderLock::Result::HeldByWindow;
}

void tst_DataFolderLock::locksOfEndedProcessesAreTakenOver()
{
    QFETCH(bool, window);
    QFETCH(bool, holderEnded);
    QFETCH(DataFolderLock::Result, result);
    const qint64 holder = holderEnded ? endedProcessId() : QCoreApplication::applicationPid();
    QVERIFY(holder > 0);
    leaveLock("window.lock", holder);
    leaveLock("profile.lock", holder);
    DataFolderLock lock(m_dir->path());
    QCOMPARE(window ? lock.lockForWindow() : lock.lockForRun(0), result);
}

void tst_DataFolderLock::lockFilesThatAreNotLocks_data()
{
    QTest::addColumn<QString>("file");  // the lock file at fault
    QTest::addColumn<QString>("what");  // what stands there
    QTest::addColumn<bool>("window");   // a window locks the folder, else a run
    QTest::addColumn<DataFolderLock::Result>("result");
    using R = DataFolderLock::Result;
    for (const char *file : {"window.lock", "profile.lock"}) {
        for (const bool window : {true, false}) {
            const char *who = window ? "a window" : "a run";
            QTest::addRow("%s: garbage, %s takes it over", file, who) << file << "garbage" << window << R::Taken;
            QTest::addRow("%s: empty, %s takes it over", file, who) << file << "empty" << window << R::Taken;
            QTest::addRow("%s: garbage that a process holds, %s", file, who)
                << file << "held garbage" << window << R::NotALock;
            QTest::addRow("%s: a link to nowhere, %s", file, who) << file << "dangling link" << window << R::NotALock;
            // A link to a lock that no live process holds goes like the stale lock itself.
            QTest::addRow("%s: a link to a stale lock, %s", file, who) << file << "link to stale" << window << R::Taken;
            QTest::addRow("%s: a link to a live lock, %s", file, who) << file << "link to live" << window << R::NotALock;
            QTest::addRow("%s: a folder, %s", file, who) << file << "folder" << window << R::NotALock;
            QTest::addRow("%s: another computer's, %s", file, who) << file << "other computer" << window << R::OtherComputer;
        }
    }
}

// Whatever stands at a lock file's place, no one is told that a window is open when none is.
void tst_DataFolderLock::lockFilesThatAreNotLocks()
{
    QFETCH(QString, file);
    QFETCH(QString, what);
    QFETCH(bool, window);
    QFETCH(DataFolderLock::Result, result);
    const QDir dir(m_dir->path());
    const QString path = dir.filePath(file);
    QLockFile holder(path);
    if (what == QLatin1String("garbage") || what == QLatin1String("empty")) {
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(what == QLatin1String("garbage") ? "\x1b]0;not a lock\x07\n" : "");
    } else if (what == QLatin1String("held garbage")) {
        // Held as a lock is held, with what it says overwritten.
        QVERIFY(holder.tryLock(0));
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
        garbage.write("garbage\n");
    } else if (what == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
    } else if (what.startsWith(QLatin1String("link to"))) {
        const bool live = what == QLatin1String("link to live");
        leaveLock("elsewhere.lock", live ? QCoreApplication::applicationPid() : endedProcessId());
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere.lock")), path));
    } else if (what == QLatin1String("folder")) {
        QVERIFY(dir.mkdir(file));
    } else {
        QByteArray content = ownLockContent();
        QList<QByteArray> lines = content.split('\n');
        QVERIFY(lines.size() >= 3);
        lines[2] = "build-server";
        if (lines.size() > 3 && !lines[3].isEmpty())
            lines[3] = "an-id-of-another-computer";
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(lines.join('\n'));
    }
    const QFileInfo before(path);

    DataFolderLock lock(m_dir->path());
    QCOMPARE(window ? lock.lockForWindow() : lock.lockForRun(0), result);
    if (result == DataFolderLock::Result::Taken) {
        // Taken over: what stands there now is this process's lock, and a link's target is untouched.
        if (what.startsWith(QLatin1String("link to")))
            QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere.lock"))));
        QFile taken(path);
        if (window || file == QLatin1String("profile.lock")) {
            QVERIFY(taken.open(QIODevice::ReadOnly));
            QVERIFY(taken.readAll().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        } else {
            QVERIFY(!taken.exists());  // a run cleared the window's lock and took only the profile's
        }
        return;
    }
    const QString text = lock.problemText(result);
    QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
    if (result == DataFolderLock::Result::OtherComputer)
        QVERIFY2(text.contains(QStringLiteral("build-server")), qPrintable(text));
    // Refused: left as it was.
    const QFileInfo after(path);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.size(), before.size());
    // Nothing else is held: once it is cleared, the folder is free.
    holder.unlock();
    if (after.isDir())
        QVERIFY(QDir(path).removeRecursively());
    else
        QFile::remove(path);
    QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
    QCOMPARE(window ? lock.lockForWindow() : lock.lockForRun(0), DataFolderLock::Result::Taken);
}

#ifdef Q_OS_UNIX
// It holds the web profile, with cookies and sign-ins; a folder that is there already stays as it is.
void tst_DataFolderLock::dataFolderMadeForTheUserAlone()
{
    namespace fs = std::filesystem;
    const QString made = QDir(m_dir->path()).filePath(QStringLiteral("new/data"));
    DataFolderLock lock(made);
    QCOMPARE(fs::status(made.toStdString()).permissions() & fs::perms::mask, fs::perms::owner_all);
    QCOMPARE(lock.lockForRun(0), DataFolderLock::Result::Taken);

    const QString given = QDir(m_dir->path()).filePath(QStringLiteral("given"));
    QVERIFY(QDir().mkdir(given));
    fs::permissions(given.toStdString(), fs::perms(0755), fs::perm_options::replace);
    DataFolderLock existing(given);
    QCOMPARE(fs::status(given.toStdString()).permissions() & fs::perms::mask, fs::perms(0755));
}
#endif

QTEST_GUILESS_MAIN(tst_DataFolderLock)
#include "tst_datafolderlock.moc"
