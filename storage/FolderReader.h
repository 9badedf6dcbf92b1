// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// Lists one folder in a single scan and reads its plain files whole, each opened by its name in
// the open folder. The start-up load reads every session file: walking the folder's path again
// for each file, and asking for each file's type and size, took a good part of its time.
class FolderReader {
public:
    struct Entry {
        QString name;
        bool plainFile = false;  // a regular file, not a link, folder, pipe or device
        // The name's bytes are text in the system's encoding: the name opens the file again.
        bool nameReadable = true;
    };

    explicit FolderReader(const QString &path);
    ~FolderReader();
    FolderReader(const FolderReader &) = delete;
    FolderReader &operator=(const FolderReader &) = delete;

    // False when the folder cannot be listed; errorString() says why.
    bool isOpen() const;
    QString errorString() const { return m_error; }
    // The next entry of the listing, "." and ".." left out; false after the last.
    bool next(Entry &entry);
    // The whole file of that name in the folder.
    bool readFile(const QString &name, QByteArray &bytes) const;

    // The whole file at the path. A link there is not followed and a pipe not waited on, so
    // neither is read; false, too, for a folder or a file that cannot be read.
    static bool readFileAt(const QString &path, QByteArray &bytes);

private:
    struct Listing;
    std::unique_ptr<Listing> m_listing;
    QString m_path;
    QString m_error;
};
