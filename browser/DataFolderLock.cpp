// SPDX-License-Identifier: MIT
#include "browser/DataFolderLock.h"

#include "records/Logging.h"
#include "storage/PrivateFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>

namespace {

// How often a waiting run looks whether a window started meanwhile.
constexpr int kWaitSliceMs = 200;
// More than a lock file of Quillset's ever holds.
constexpr qint64 kLockFileMaxSize = 4096;

QString lockPath(const QString &dataDir, const char *name)
{
    return QDir(dataDir).filePath(QLatin1String(name));
}

// What stands at a lock file's place while QLockFile finds it held.
struct LockFileState {
    enum Kind {
        Gone,           // released meanwhile
        Held,           // a lock of a Quillset process of this computer
        NoLock,         // a plain file that holds no lock: a crash while it was written, a damaged disk
        NotAFile,       // a link, a folder, a file that cannot be read
        OtherComputer,  // a lock written on another computer
    };
    Kind kind = Gone;
    QString computer;  // OtherComputer: its name
};

LockFileState inspectLockFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return {LockFileState::Gone, {}};
    QFile file(path);
    if (info.isSymLink() || !info.isFile() || !file.open(QIODevice::ReadOnly))
        return {LockFileState::NotAFile, {}};
    // As QLockFile writes it, a line each: the process id, the program, the computer's name and,
    // where the system has one, the computer's id, which decides when given.
    const QList<QByteArray> lines = file.read(kLockFileMaxSize).split('\n');
    bool isNumber = false;
    if (lines.value(0).toLongLong(&isNumber) <= 0 || !isNumber)
        return {LockFileState::NoLock, {}};
    const QString computer = QString::fromUtf8(lines.value(2));
    const QByteArray computerId = lines.value(3);
    const QByteArray ownId = QSysInfo::machineUniqueId();
    const bool here = !computerId.isEmpty() && !ownId.isEmpty()
                          ? computerId == ownId
                          : computer.isEmpty() || computer == QSysInfo::machineHostName();
    return here ? LockFileState{LockFileState::Held, {}} : LockFileState{LockFileState::OtherComputer, computer};
}

// Removes a lock file that holds no lock, unless a process holds it open and locked. The guard is
// the file QLockFile itself takes to remove a stale lock: two processes never remove each other's
// new lock.
bool removeFileWithoutLock(const QString &path)
{
    QLockFile guard(path + QLatin1String(".rmlock"));
    if (!guard.tryLock(0) || inspectLockFile(path).kind != LockFileState::NoLock)
        return false;
    QLockFile stale(path);
    if (!stale.removeStaleLockFile())
        return false;
    qCInfo(lcStorage) << "took over" << path << "which held no lock";
    return true;
}

}  // namespace

DataFolderLock::DataFolderLock(const QString &dataDir)
    : m_windowLockPath(lockPath(dataDir, "window.lock")), m_profileLockPath(lockPath(dataDir, "profile.lock")),
      m_windowLock(m_windowLockPath), m_profileLock(m_profileLockPath)
{
    // The web profile in it keeps cookies and sign-ins.
    const FileResult made = createPrivateFolder(dataDir);
    if (!made.ok)
        qCWarning(lcStorage).noquote() << "the data folder" << dataDir << "cannot be created:" << made.error;
    // Held for a whole run: only a lock whose process is gone is stale, whatever its age.
    m_windowLock.setStaleLockTime(0);
    m_profileLock.setStaleLockTime(0);
}

DataFolderLock::Result DataFolderLock::lockForWindow()
{
    const Result window = take(m_windowLock, m_windowLockPath, 0, Result::HeldByWindow);
    if (window != Result::Taken)
        return window;
    const Result profile = take(m_profileLock, m_profileLockPath, 0, Result::HeldByOther);
    if (profile != Result::Taken)
        m_windowLock.unlock();
    return profile;
}

DataFolderLock::Result DataFolderLock::lockForRun(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        const Result window = windowState();
        if (window != Result::Taken)
            return window;
        const int slice = int(std::min<qint64>(kWaitSliceMs, deadline.remainingTime()));
        // A window that starts meanwhile gives up on the folder while this holds the profile.
        const Result profile = take(m_profileLock, m_profileLockPath, slice, Result::HeldByOther);
        if (profile != Result::HeldByOther)
            return profile;
        if (deadline.hasExpired()) {
            const Result last = windowState();
            return last == Result::Taken ? Result::HeldByOther : last;
        }
    }
}

void DataFolderLock::unlock()
{
    m_profileLock.unlock();
    m_windowLock.unlock();
}

QString DataFolderLock::problemText(Result result) const
{
    const QString file = QDir::toNativeSeparators(m_problemPath);
    if (result == Result::OtherComputer)
        return QCoreApplication::translate("DataFolderLock",
                                           "The data folder is locked by Quillset on another computer, %1 (%2). If "
                                           "Quillset no longer runs there, delete %2, then try again.")
            .arg(m_otherComputer, file);
    return QCoreApplication::translate("DataFolderLock",
                                       "%1 is not a lock file of Quillset's (it is a link, a folder, or a file "
                                       "another program holds or Quillset cannot read): remove it, then try again.")
        .arg(file);
}

DataFolderLock::Result DataFolderLock::take(QLockFile &lock, const QString &path, int waitMs, Result held)
{
    if (lock.tryLock(waitMs))
        return Result::Taken;
    if (lock.error() != QLockFile::LockFailedError)
        return Result::Failed;
    LockFileState state = inspectLockFile(path);
    if (state.kind == LockFileState::NoLock && removeFileWithoutLock(path))
        state.kind = LockFileState::Gone;
    else if (state.kind == LockFileState::NoLock)
        state = inspectLockFile(path);  // a process may have been writing its lock just then
    switch (state.kind) {
    case LockFileState::Gone:
        if (lock.tryLock(0))
            return Result::Taken;
        return lock.error() == QLockFile::LockFailedError ? held : Result::Failed;
    case LockFileState::Held: return held;
    case LockFileState::OtherComputer:
        m_problemPath = path;
        m_otherComputer = state.computer;
        return Result::OtherComputer;
    case LockFileState::NoLock:
    case LockFileState::NotAFile: break;
    }
    m_problemPath = path;
    return Result::NotALock;
}

DataFolderLock::Result DataFolderLock::windowState()
{
    const QFileInfo file(m_windowLockPath);
    if (!file.exists() && !file.isSymLink())
        return Result::Taken;
    // A window's lock file that no live process holds is one a crashed window left: taking it clears it.
    QLockFile probe(m_windowLockPath);
    probe.setStaleLockTime(0);
    const Result state = take(probe, m_windowLockPath, 0, Result::HeldByWindow);
    probe.unlock();
    // A lock that cannot be made there at all tells of no window.
    return state == Result::Failed ? Result::Taken : state;
}
