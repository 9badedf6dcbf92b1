// SPDX-License-Identifier: MIT
#include "storage/FolderReader.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDir>
#include <QFileInfo>
#include <filesystem>
#endif

#ifdef Q_OS_UNIX

namespace {

// O_NOFOLLOW: a link is not followed; O_NONBLOCK: a pipe is not waited on.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

bool readOpenFile(int fd, QByteArray &bytes)
{
    if (fd < 0)
        return false;
    char chunk[16384];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) != 0) {
        if (n > 0)
            bytes.append(chunk, n);
        else if (errno != EINTR)
            break;  // a folder fails here
    }
    ::close(fd);
    return n == 0;
}

}  // namespace

struct FolderReader::Listing {
    DIR *dir = nullptr;
    ~Listing()
    {
        if (dir)
            ::closedir(dir);
    }
};

FolderReader::FolderReader(const QString &path) : m_listing(std::make_unique<Listing>()), m_path(path)
{
    m_listing->dir = ::opendir(QFile::encodeName(path).constData());
    if (!m_listing->dir)
        m_error = QString::fromLocal8Bit(std::strerror(errno));
}

FolderReader::~FolderReader() = default;

bool FolderReader::isOpen() const
{
    return m_listing->dir != nullptr;
}

bool FolderReader::next(Entry &entry)
{
    if (!m_listing->dir)
        return false;
    while (const dirent *found = ::readdir(m_listing->dir)) {
        if (std::strcmp(found->d_name, ".") == 0 || std::strcmp(found->d_name, "..") == 0)
            continue;
        entry.name = QFile::decodeName(found->d_name);
        entry.nameReadable = QFile::encodeName(entry.name) == found->d_name;
        // Most file systems tell the type in the listing; for the others, ask without following a link.
        unsigned char type = found->d_type;
        if (type == DT_UNKNOWN) {
            struct stat info;
            if (::fstatat(::dirfd(m_listing->dir), found->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
                type = DT_REG;
        }
        entry.plainFile = type == DT_REG;
        return true;
    }
    return false;
}

bool FolderReader::readFile(const QString &name, QByteArray &bytes) const
{
    if (!m_listing->dir)
        return false;
    return readOpenFile(::openat(::dirfd(m_listing->dir), QFile::encodeName(name).constData(), kReadFlags), bytes);
}

bool FolderReader::readFileAt(const QString &path, QByteArray &bytes)
{
    return readOpenFile(::open(QFile::encodeName(path).constData(), kReadFlags), bytes);
}

#else

struct FolderReader::Listing {
    std::filesystem::directory_iterator entries;
};

FolderReader::FolderReader(const QString &path) : m_listing(std::make_unique<Listing>()), m_path(path)
{
    std::error_code ec;
    m_listing->entries = std::filesystem::directory_iterator(QFileInfo(path).filesystemFilePath(), ec);
    if (ec)
        m_error = QString::fromLocal8Bit(ec.message());
}

FolderReader::~FolderReader() = default;

bool FolderReader::isOpen() const
{
    return m_error.isEmpty();
}

bool FolderReader::next(Entry &entry)
{
    std::error_code ec;
    if (m_listing->entries == std::filesystem::directory_iterator())
        return false;
    const std::filesystem::directory_entry &found = *m_listing->entries;
    entry.name = QString::fromStdU16String(found.path().filename().u16string());
    entry.plainFile = !found.is_symlink(ec) && found.is_regular_file(ec);
    m_listing->entries.increment(ec);
    if (ec)
        m_listing->entries = {};
    return true;
}

bool FolderReader::readFile(const QString &name, QByteArray &bytes) const
{
    return readFileAt(QDir(m_path).filePath(name), bytes);
}

bool FolderReader::readFileAt(const QString &path, QByteArray &bytes)
{
    if (QFileInfo(path).isSymLink())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

#endif
