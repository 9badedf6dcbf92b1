// SPDX-License-Identifier: MIT
#include "storage/SessionFolder.h"

#include "records/Logging.h"
#include "storage/FolderReader.h"
#include "storage/PrivateFolder.h"

#include <QCoreApplication>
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

// The name of the file of a record of that address, unless another address or file took it.
QString givenName(const QString &url)
{
    return makeSessionFileName(url) + kExtension;
}

bool isSessionFileName(const QString &name)
{
    return name.endsWith(kExtension, Qt::CaseInsensitive);
}

// Whether anything is at the path, a link (even one that leads nowhere) included.
bool isInFolder(const QString &path)
{
    std::error_code ec;
    return fs::symlink_status(toFsPath(path), ec).type() != fs::file_type::not_found;
}

}  // namespace

FileResult SessionFolder::open(const QString &sessionPath)
{
    m_path = sessionPath;
    m_dir.setPath(sessionPath);
    // Session files hold post data in clear text, passwords included: a folder that an earlier
    // version or the user made readable by others is closed too.
    const FileResult made = createPrivateFolder(sessionPath);
    if (!made.ok)
        return made;
    const FileResult restricted = restrictFolder(sessionPath);
    if (!restricted.ok)
        qCWarning(lcStorage).noquote() << "the session folder" << sessionPath
                                       << "stays open to other users:" << restricted.error;
    return made;
}

SessionFolder::LoadResult SessionFolder::load(const std::function<void()> &pump)
{
    QList<RecordSession> records;
    QStringList fileNames;
    LoadResult result = loadNamed(
        [&](RecordSession &&record, const QString &fileName) {
        records.append(std::move(record));
        fileNames.append(fileName);
        },
        pump);
    result.records = std::move(records);
    result.fileNames = std::move(fileNames);
    return result;
}

SessionFolder::LoadResult SessionFolder::load(const std::function<void(RecordSession &&)> &take,
                                              const std::function<void()> &pump)
{
    return loadNamed([&take](RecordSession &&record, const QString &) { take(std::move(record)); }, pump);
}

SessionFolder::LoadResult SessionFolder::loadNamed(const NamedTake &take, const std::function<void()> &pump)
{
    LoadResult result;
    m_urlsOfNamedFiles.clear();
    m_otherFileOfUrl.clear();
    m_takenNames.clear();

    FolderReader folder(m_path);
    if (!folder.isOpen()) {
        qCWarning(lcStorage) << "cannot list the session folder" << m_path << folder.errorString();
        result.listed = false;
        result.error = folder.errorString();
        return result;
    }
    QElapsedTimer sincePump;
    sincePump.start();
    FolderReader::Entry entry;
    QByteArray bytes;
    while (folder.next(entry)) {
        if (isSessionFileName(entry.name)) {
            // A listed name stays taken even when its file is not loaded, so no save replaces it.
            takeName(entry.name);
            // Such a name cannot be given back to the system to open, replace or delete the file.
            if (!entry.nameReadable) {
                result.unreadableNames.append(entry.name);
                continue;
            }
            // The folder's files are the program's own: a link (to a file anywhere, or to a
            // pipe that would block the read) is not loaded, nor is anything but a plain file.
            bytes.resize(0);
            if (!entry.plainFile)
                qCInfo(lcStorage) << "skipped" << entry.name
                                  << "in the session folder: not a plain file (a link, a folder, a pipe)";
            else if (!folder.readFile(entry.name, bytes))
                qCWarning(lcStorage) << "skipped" << entry.name << "in the session folder: it cannot be read";
            else if (bytes.isEmpty())
                qCInfo(lcStorage) << "skipped" << entry.name << "in the session folder: it is empty";
            else
                loadFile(entry.name, decodeFileText(bytes), take, result);
        } else {
            qCDebug(lcStorage) << "skipped" << entry.name << "in the session folder: not a session file";
        }
        if (pump && sincePump.elapsed() >= kPumpIntervalMs) {
            pump();
            sincePump.restart();
        }
    }
    return result;
}

void SessionFolder::loadFile(const QString &name, const QString &content, const NamedTake &take, LoadResult &result)
{
    RecordSession record;
    if (parseSessionXml(content, record)) {
        result.hasHome = true;
        result.home = getTagValue(content, QStringLiteral("Home"));
        return;
    }
    // Of two files of one address (made by hand), the first listed is its file.
    const TextDigest address = TextDigest::of(record.url);
    if (!knownFileName(address, record.url))
        noteFile(address, record.url, name);
    else
        qCInfo(lcStorage) << name << "is a second file of an address: the first file listed stays the record's file";
    take(std::move(record), name);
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
        takeName(previousName);
        return {false, previousPath,
                QCoreApplication::translate("SessionFolder",
                                            "The record was saved as \"%1\", but its old file could not be removed: %2")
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
    return m_dir.filePath(name);
}

// The remembered file of the address, else the first free name from its stem. releasedName is a
// file that is about to change hands to this address (its record's address was edited); it is
// reused as it is spelled, so a change of letter case does not make a second file.
QString SessionFolder::fileNameFor(const QString &url, const QString &releasedName) const
{
    if (const std::optional<QString> known = knownFileName(TextDigest::of(url), url))
        return *known;
    const QString stem = makeSessionFileName(url);
    QString name = givenName(url);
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
    return m_takenNames.contains(TextDigest::of(name.toLower()));
}

void SessionFolder::takeName(const QString &name)
{
    m_takenNames.insert(TextDigest::of(name.toLower()));
}

std::optional<QString> SessionFolder::knownFileName(const TextDigest &address, const QString &url) const
{
    if (m_urlsOfNamedFiles.contains(address))
        return givenName(url);
    if (const auto other = m_otherFileOfUrl.constFind(address); other != m_otherFileOfUrl.constEnd())
        return *other;
    return std::nullopt;
}

void SessionFolder::noteFile(const TextDigest &address, const QString &url, const QString &name)
{
    if (name == givenName(url)) {
        m_otherFileOfUrl.remove(address);
        m_urlsOfNamedFiles.insert(address);
    } else {
        m_urlsOfNamedFiles.remove(address);
        m_otherFileOfUrl.insert(address, name);
    }
}

void SessionFolder::remember(const QString &url, const QString &name)
{
    noteFile(TextDigest::of(url), url, name);
    takeName(name);
}

void SessionFolder::forget(const QString &url)
{
    const TextDigest address = TextDigest::of(url);
    if (const std::optional<QString> name = knownFileName(address, url)) {
        m_takenNames.remove(TextDigest::of(name->toLower()));
        m_urlsOfNamedFiles.remove(address);
        m_otherFileOfUrl.remove(address);
    }
}
