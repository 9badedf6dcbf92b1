// SPDX-License-Identifier: MIT
#include "storage/KeyringSetting.h"

#include "storage/ProgramSettings.h"

namespace {

const QString kKey = QStringLiteral("Keyring/KeepPasswords");

}  // namespace

bool keepsPasswordsInKeyring(const ProgramSettings &settings)
{
    return settings.value(kKey, false).toBool();
}

bool setKeepsPasswordsInKeyring(ProgramSettings &settings, bool on)
{
    return settings.write({{kKey, on}});
}
