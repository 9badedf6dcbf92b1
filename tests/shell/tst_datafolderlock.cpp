// SPDX-License-Identifier: MIT
// One data folder, one user of its web profile: a window for its run, runs without a window one
// after another; locks that ended processes left behind are taken over.
#include "shell/DataFolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

private:
    // A lock file as a process that ended without releasing it left it.
    void leaveLock(const char *name, qint64 pid);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_DataFolderLock::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_DataFolderLock::leaveLock(const char *name, qint64 pid)
{
    // What this process writes into a lock file, under the other process's id.
    const QString scratch = QDir(m_dir->path()).filePath(QStringLiteral("scratch.lock"));
    QByteArray content;
    {
        QLockFile own(scratch);
        QVERIFY(own.tryLock(0));
        QFile written(scratch);
        QVERIFY(written.open(QIODevice::ReadOnly));
        content = written.readAll();
    }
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
    // A run does not wait for a window: it is told at once.
    QElapsedTimer clock;
    clock.start();
    DataFolderLock run(m_dir->path());
    QCOMPARE(run.lockForRun(5000), DataFolderLock::Result::HeldByWindow);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));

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

QTEST_GUILESS_MAIN(tst_DataFolderLock)
#include "tst_datafolderlock.moc"
