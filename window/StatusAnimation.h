// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// One tick of the status bar animation: trailing dots grow by two up to 21, then start again at one.
QString animateStatusText(const QString &text);
