// SPDX-License-Identifier: MIT
#include "storage/ProgramSettings.h"

#include "records/Logging.h"

#include <QDir>

ProgramSettings::ProgramSettings(const QString &dataDir)
    : m_settings(QDir(dataDir).filePath(QStringLiteral("quillset.ini")), QSettings::IniFormat)
{
    m_readable = m_settings.status() == QSettings::NoError;
    if (!m_readable)
        qCWarning(lcStorage) << "the settings file" << m_settings.fileName() << "cannot be read; it is left as it is";
}

QVariant ProgramSettings::value(const QString &key, const QVariant &fallback) const
{
    return m_readable ? m_settings.value(key, fallback) : fallback;
}

bool ProgramSettings::write(const QVariantMap &values)
{
    if (!m_readable) {
        qCInfo(lcStorage) << "not kept in the unreadable settings file:" << values.keys();
        return false;
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_settings.setValue(it.key(), it.value());
    m_settings.sync();
    if (m_settings.status() == QSettings::NoError)
        return true;
    qCWarning(lcStorage) << "the settings file" << m_settings.fileName() << "cannot be written";
    return false;
}
