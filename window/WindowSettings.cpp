// SPDX-License-Identifier: MIT
#include "window/WindowSettings.h"

#include "records/Logging.h"
#include "storage/ProgramSettings.h"

namespace {

const QString kFillMode = QStringLiteral("Modes/FillMode");
const QString kPromptBeforeFill = QStringLiteral("Modes/PromptBeforeFill");
const QString kAutoHide = QStringLiteral("Modes/AutoHide");
const QString kAddressBoxFollowsPage = QStringLiteral("Modes/AddressBoxFollowsPage");

// The fill modes as the file writes them, in the order of Player::FillMode.
const QStringList kFillModeNames{QStringLiteral("AutoClick"), QStringLiteral("ManualClick"), QStringLiteral("NoFill")};

}  // namespace

WindowSettings::Modes WindowSettings::modes() const
{
    Modes modes;
    const QString fillMode = m_settings.value(kFillMode).toString();
    if (const qsizetype index = kFillModeNames.indexOf(fillMode); index >= 0)
        modes.fillMode = Player::FillMode(index);
    else if (!fillMode.isEmpty())
        qCInfo(lcStorage) << "ignored an unknown fill mode in the settings file:" << fillMode;
    modes.promptBeforeFill = m_settings.value(kPromptBeforeFill, modes.promptBeforeFill).toBool();
    modes.autoHide = m_settings.value(kAutoHide, modes.autoHide).toBool();
    modes.addressBoxFollowsPage = m_settings.value(kAddressBoxFollowsPage, modes.addressBoxFollowsPage).toBool();
    return modes;
}

bool WindowSettings::save(const Modes &modes)
{
    return m_settings.write({{kFillMode, kFillModeNames.at(int(modes.fillMode))},
                             {kPromptBeforeFill, modes.promptBeforeFill},
                             {kAutoHide, modes.autoHide},
                             {kAddressBoxFollowsPage, modes.addressBoxFollowsPage}});
}
