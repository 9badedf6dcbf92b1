// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The quill the program shows as its window icon and in the About box; the desktop entry's icon
// is the same picture.
QIcon programIcon();
