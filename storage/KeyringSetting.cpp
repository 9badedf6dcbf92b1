// SPDX-License-Identifier: MIT
#include "storage/KeyringSetting.h"

#include <QDir>
#include <QSettings>

namespace {

const QString kGroup = QStringLiteral("Keyring");
const QString kKey = QStringLiteral("KeepPasswords");

QString settingsPathOf(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("quillset.ini"));
}

}  // namespace

bool keepsPasswordsInKeyring(const QString &dataDir)
{
    QSettings settings(settingsPathOf(dataDir), QSettings::IniFormat);
    settings.beginGroup(kGroup);
    return settings.value(kKey, false).toBool();
}

bool setKeepsPasswordsInKeyring(const QString &dataDir, bool on)
{
    QSettings settings(settingsPathOf(dataDir), QSettings::IniFormat);
    settings.beginGroup(kGroup);
    settings.setValue(kKey, on);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}
