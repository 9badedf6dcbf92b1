// SPDX-License-Identifier: MIT
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// With QUILLSET_SCREENSHOTS set to a folder, saves what the widget shows there as NAME.png, so a
// run under a real display (Xvfb) can be looked at. Does nothing otherwise.
inline void saveScreenshot(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("QUILLSET_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}
