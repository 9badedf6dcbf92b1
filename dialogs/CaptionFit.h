// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>

// The dialogs are laid out in twips for a small system font; many desktops use a larger one.
// When a caption does not fit its label, the dialog's font steps down until every caption is
// whole, so the places and sizes of the layout stay as they are.
inline void fitCaptions(QWidget &dialog, const QList<QLabel *> &labels)
{
    const auto allFit = [&labels] {
        for (const QLabel *label : labels)
            if (label->fontMetrics().horizontalAdvance(label->text().trimmed()) > label->width())
                return false;
        return true;
    };
    QFont font = dialog.font();
    while (!allFit() && font.pointSizeF() > 6.0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        dialog.setFont(font);
    }
}
