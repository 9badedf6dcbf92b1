// SPDX-License-Identifier: MIT
#include "shell/WindowSettings.h"

#include "records/Logging.h"

#include <QDir>

namespace {

const QString kGroup = QStringLiteral("Modes");
const QString kFillMode = QStringLiteral("FillMode");
const QString kPromptBeforeFill = QStringLiteral("PromptBeforeFill");
const QString kAutoHide = QStringLiteral("AutoHide");
const QString kAddressBoxFollowsPage = QStringLiteral("AddressBoxFollowsPage");

// The fill modes as the file writes them, in the order of Player::FillMode.
const QStringList kFillModeNames{QStringLiteral("AutoClick"), QStringLiteral("ManualClick"), QStringLiteral("NoFill")};

}  // namespace

WindowSettings::WindowSettings(const QString &dataDir)
    : m_settings(QDir(dataDir).filePath(QStringLiteral("quillset.ini")), QSettings::IniFormat)
{
    m_readable = m_settings.status() == QSettings::NoError;
    if (!m_readable)
        qCWarning(lcStorage) << "the settings file" << m_settings.fileName() << "cannot be read; it is left as it is";
}

WindowSettings::Modes WindowSettings::modes() const
{
    Modes modes;
    if (!m_readable)
        return modes;
    const QString group = kGroup + QLatin1Char('/');
    const QString fillMode = m_settings.value(group + kFillMode).toString();
    if (const qsizetype index = kFillModeNames.indexOf(fillMode); index >= 0)
        modes.fillMode = Player::FillMode(index);
    else if (!fillMode.isEmpty())
        qCInfo(lcStorage) << "ignored an unknown fill mode in the settings file:" << fillMode;
    modes.promptBeforeFill = m_settings.value(group + kPromptBeforeFill, modes.promptBeforeFill).toBool();
    modes.autoHide = m_settings.value(group + kAutoHide, modes.autoHide).toBool();
    modes.addressBoxFollowsPage = m_settings.value(group + kAddressBoxFollowsPage, modes.addressBoxFollowsPage).toBool();
    return modes;
}

bool WindowSettings::save(const Modes &modes)
{
    if (!m_readable)
        return false;
    m_settings.beginGroup(kGroup);
    m_settings.setValue(kFillMode, kFillModeNames.at(int(modes.fillMode)));
    m_settings.setValue(kPromptBeforeFill, modes.promptBeforeFill);
    m_settings.setValue(kAutoHide, modes.autoHide);
    m_settings.setValue(kAddressBoxFollowsPage, modes.addressBoxFollowsPage);
    m_settings.endGroup();
    m_settings.sync();
    if (m_settings.status() == QSettings::NoError)
        return true;
    qCWarning(lcStorage) << "the settings file" << m_settings.fileName() << "cannot be written";
    return false;
}
