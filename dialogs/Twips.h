// SPDX-License-Identifier: MIT
#pragma once

#include <QPaintDevice>
#include <QRect>
#include <QtMath>

// Screen lengths are laid out in twips (1440 to the inch) and shown in pixels at the screen's
// logical DPI: 15 twips a pixel at 96 DPI.
inline int twipsToPixels(int twips, qreal logicalDpi)
{
    return qRound(twips * logicalDpi / 1440.0);
}

inline int twipsToPixels(int twips, const QPaintDevice &device)
{
    return twipsToPixels(twips, device.logicalDpiX());
}

inline QRect twipsRect(int left, int top, int width, int height, const QPaintDevice &device)
{
    return {twipsToPixels(left, device), twipsToPixels(top, device), twipsToPixels(width, device),
            twipsToPixels(height, device)};
}
