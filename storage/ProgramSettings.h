// SPDX-License-Identifier: MIT
#pragma once

#include <QSettings>
#include <QString>
#include <QVariantMap>

// The program's settings file quillset.ini in the data folder, beside the records and never in a
// session file; each part of the program keeps a group of its own in it. Read once, at start-up.
class ProgramSettings {
public:
    explicit ProgramSettings(const QString &dataDir);

    QString fileName() const { return m_settings.fileName(); }
    // False when the file is there but cannot be read: it is then never written, as Qt would write
    // it back without the lines it could not parse. The choices then hold for this run only.
    bool isReadable() const { return m_readable; }
    // The value kept under key ("Group/Name"); fallback where the file holds none or is unreadable.
    QVariant value(const QString &key, const QVariant &fallback = {}) const;
    // Keeps the values (by key) in one write; false when they could not be kept.
    bool write(const QVariantMap &values);

private:
    QSettings m_settings;
    bool m_readable = true;
};
