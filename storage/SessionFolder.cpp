#include "storage/SessionFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

const QString kExtension = QStringLiteral(".xml");
constexpr qint64 kPumpIntervalMs = 20;

fs::path toFsPath(const QString &path)
{
    return QFileInfo(path).filesystemFilePath();
}

QString reasonOf(const std::error_code &ec)
{
    return QString::fromLocal8Bit(ec.message());
}

bool isSessionFileName(const QString &name)
{
    return name.right(4).toLower() == kExtension;
}

// Whether anything is at the path, a link (even one that leads nowhere) included.
bool isInFolder(const QString &path)
{
    std::error_code ec;
    return fs::symlink_status(toFsPath(path), ec).type() != fs::file_type::not_found;
}

} // namespace

FileResult SessionFolder::open(const QString &sessionPath)
{
    m_path = sessionPath;
    const fs::path folder = toFsPath(sessionPath);
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return {true, sessionPath, {}};
    fs::create_directories(folder, ec);
    // Session files hold post data in clear text, passwords included.
    if (!ec)
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    if (ec)
        return {false, sessionPath, reasonOf(ec)};
    return {true, sessionPath, {}};
}

SessionFolder::LoadResult SessionFolder::load(const std::function<void()> &pump)
{
    LoadResult result;
    m_fileOfUrl.clear();
    m_urlOfFile.clear();

    std::error_code ec;
    fs::directory_iterator entries(toFsPath(m_path), ec);
    if (ec) {
        result.listed = false;
        result.error = reasonOf(ec);
        return result;
    }
    QElapsedTimer sincePump;
    sincePump.start();
    for (const fs::directory_iterator end; entries != end; entries.increment(ec)) {
        const fs::directory_entry &entry = *entries;
        const QString name = QString::fromStdString(entry.path().filename().string());
        if (isSessionFileName(name)) {
            // A listed name stays taken even when its file is not loaded, so no save replaces it.
            m_urlOfFile.insert(name.toLower(), QString());
            // The folder's files are the program's own: a link (to a file anywhere, or to a
            // pipe that would block the read) is not loaded, nor is anything but a plain file.
            std::error_code typeError;
            QString content;
            if (!entry.is_symlink(typeError) && entry.is_regular_file(typeError)
                && readTextFile(pathOf(name), content)) {
                RecordSession record;
                parseSessionXml(content, record);
                if (record.type == QLatin1String("Home")) {
                    result.hasHome = true;
                    result.home = getTagValue(content, QStringLiteral("Home"));
                } else {
                    if (!m_fileOfUrl.contains(record.url))
                        remember(record.url, name);
                    result.records.append(std::move(record));
                }
            }
        }
        if (pump && sincePump.elapsed() >= kPumpIntervalMs) {
            pump();
            sincePump.restart();
        }
    }
    return result;
}

FileResult SessionFolder::save(const RecordSession &record, const QString &previousUrl)
{
    const bool moving = !previousUrl.isEmpty() && previousUrl != record.url;
    const QString previousName = moving ? fileNameFor(previousUrl) : QString();
    const QString name = fileNameFor(record.url, previousName);
    const FileResult written = writeTextFile(pathOf(name), buildSessionXml(record));
    if (!written.ok)
        return written;
    if (moving)
        forget(previousUrl);
    remember(record.url, name);
    if (!moving || previousName == name)
        return written;

    const QString previousPath = pathOf(previousName);
    QFile previous(previousPath);
    if (!previous.remove() && isInFolder(previousPath)) {
        // The old file would bring the record back under its old address at the next start.
        m_urlOfFile.insert(previousName.toLower(), QString());
        return {false, previousPath,
                QStringLiteral("The record was saved as \"%1\", but its old file could not be removed: %2")
                    .arg(name, previous.errorString())};
    }
    return written;
}

FileResult SessionFolder::remove(const QString &url)
{
    const QString path = filePathFor(url);
    QFile file(path);
    if (!file.remove() && isInFolder(path))
        return {false, path, file.errorString()};
    forget(url);
    return {true, path, {}};
}

FileResult SessionFolder::saveHome(const QString &address)
{
    return writeTextFile(settingsFilePath(), buildHomeXml(address));
}

QString SessionFolder::filePathFor(const QString &url) const
{
    return pathOf(fileNameFor(url));
}

QString SessionFolder::settingsFilePath() const
{
    return pathOf(kSettingsFileStem + kExtension);
}

QString SessionFolder::pathOf(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

// The remembered file of the address, else the first free name from its stem. releasedName is a
// file that is about to change hands to this address (its record's address was edited); it is
// reused as it is spelled, so a change of letter case does not make a second file.
QString SessionFolder::fileNameFor(const QString &url, const QString &releasedName) const
{
    if (const auto known = m_fileOfUrl.constFind(url); known != m_fileOfUrl.constEnd())
        return *known;
    const QString stem = makeSessionFileName(url);
    QString name = stem + kExtension;
    for (int n = 2;; ++n) {
        // Names are compared without letter case: on some file systems that is one file.
        if (!releasedName.isEmpty() && name.compare(releasedName, Qt::CaseInsensitive) == 0)
            return releasedName;
        if (!isNameTaken(name))
            return name;
        name = stem + QLatin1Char('_') + QString::number(n) + kExtension;
    }
}

bool SessionFolder::isNameTaken(const QString &name) const
{
    return m_urlOfFile.contains(name.toLower());
}

void SessionFolder::remember(const QString &url, const QString &name)
{
    m_fileOfUrl.insert(url, name);
    m_urlOfFile.insert(name.toLower(), url);
}

void SessionFolder::forget(const QString &url)
{
    const QString name = m_fileOfUrl.take(url);
    if (!name.isEmpty())
        m_urlOfFile.remove(name.toLower());
}
