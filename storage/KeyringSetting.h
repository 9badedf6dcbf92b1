// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Whether the user keeps the records' passwords in the desktop keyring: off until they turn it
// on. Kept in the data folder's quillset.ini, in a group of its own.
bool keepsPasswordsInKeyring(const QString &dataDir);
// False when the choice could not be written.
bool setKeepsPasswordsInKeyring(const QString &dataDir, bool on);
