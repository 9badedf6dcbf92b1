// SPDX-License-Identifier: MIT
#include "shell/DataFolderLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// How often a waiting run looks whether a window started meanwhile.
constexpr int kWaitSliceMs = 200;

QString lockPath(const QString &dataDir, const char *name)
{
    return QDir(dataDir).filePath(QLatin1String(name));
}

}  // namespace

DataFolderLock::DataFolderLock(const QString &dataDir)
    : m_windowLockPath(lockPath(dataDir, "window.lock")), m_windowLock(m_windowLockPath),
      m_profileLock(lockPath(dataDir, "profile.lock"))
{
    QDir().mkpath(dataDir);
    // Held for a whole run: only a lock whose process is gone is stale, whatever its age.
    m_windowLock.setStaleLockTime(0);
    m_profileLock.setStaleLockTime(0);
}

DataFolderLock::Result DataFolderLock::lockForWindow()
{
    if (!m_windowLock.tryLock(0))
        return m_windowLock.error() == QLockFile::LockFailedError ? Result::HeldByWindow : Result::Failed;
    if (!m_profileLock.tryLock(0)) {
        m_windowLock.unlock();
        return m_profileLock.error() == QLockFile::LockFailedError ? Result::HeldByOther : Result::Failed;
    }
    return Result::Taken;
}

DataFolderLock::Result DataFolderLock::lockForRun(int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (windowRuns())
            return Result::HeldByWindow;
        const int slice = int(std::min<qint64>(kWaitSliceMs, deadline.remainingTime()));
        // A window that starts meanwhile gives up on the folder while this holds the profile.
        if (m_profileLock.tryLock(slice))
            return Result::Taken;
        if (m_profileLock.error() != QLockFile::LockFailedError)
            return Result::Failed;
        if (deadline.hasExpired())
            return windowRuns() ? Result::HeldByWindow : Result::HeldByOther;
    }
}

void DataFolderLock::unlock()
{
    m_profileLock.unlock();
    m_windowLock.unlock();
}

// A window's lock file that no live process holds is one a crashed window left: taking it clears it.
bool DataFolderLock::windowRuns() const
{
    if (!QFileInfo::exists(m_windowLockPath))
        return false;
    QLockFile probe(m_windowLockPath);
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}
