// SPDX-License-Identifier: MIT
#pragma once

#include "storage/SessionFile.h"

#include <QString>

// Folders whose contents are the user's alone: the session folder (the records, passwords
// included), the data folder (the web profile, with its cookies and sign-ins).

// Creates the folder, and any missing folder above it, when it is missing; the folder itself for
// the user alone (mode 0700). A folder that exists is left as it is.
FileResult createPrivateFolder(const QString &path);
// Takes every right of group and others off a folder that exists (0755 becomes 0700); the user's
// own rights stay as they are. Not ok, with the reason, when it cannot (a folder of another user).
FileResult restrictFolder(const QString &path);
