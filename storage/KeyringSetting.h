// SPDX-License-Identifier: MIT
#pragma once

class ProgramSettings;

// Whether the user keeps the records' passwords in the desktop keyring: off until they turn it
// on. Kept in a group of the program's settings file.
bool keepsPasswordsInKeyring(const ProgramSettings &settings);
// False when the choice could not be kept.
bool setKeepsPasswordsInKeyring(ProgramSettings &settings, bool on);
