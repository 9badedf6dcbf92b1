// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The maker's web site: the built-in default home page and the target of "Go to Website".
// It is a page shipped inside the program, so a fresh start shows something useful offline.
inline const QString kMakerWebsite = QStringLiteral("quillset://home/");
