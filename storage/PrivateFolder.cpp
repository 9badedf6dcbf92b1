// SPDX-License-Identifier: MIT
#include "storage/PrivateFolder.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

FileResult outcome(const QString &path, const std::error_code &ec)
{
    return {!ec, path, ec ? QString::fromLocal8Bit(ec.message()) : QString()};
}

}  // namespace

FileResult createPrivateFolder(const QString &path)
{
    const fs::path folder = QFileInfo(path).filesystemFilePath();
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return {true, path, {}};
    fs::create_directories(folder, ec);
    if (!ec)
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return outcome(path, ec);
}

FileResult restrictFolder(const QString &path)
{
    const fs::path folder = QFileInfo(path).filesystemFilePath();
    std::error_code ec;
    const fs::perms shared = fs::status(folder, ec).permissions() & (fs::perms::group_all | fs::perms::others_all);
    // Only a folder that needs it is changed: one of another user's that is already closed is fine.
    if (!ec && shared != fs::perms::none)
        fs::permissions(folder, shared, fs::perm_options::remove, ec);
    return outcome(path, ec);
}
