// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Makes writes past a size fail for this process, as a full disk would, also for root (who
// ignores permission bits). Unix only; elsewhere active() is false and the test skips.
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_active = false;
};
#else
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long) {}
    bool active() const { return false; }
};
#endif
