// SPDX-License-Identifier: MIT
#pragma once

#include "shell/Player.h"

#include <QSettings>
#include <QString>

// The choices of the Playback and View menus that the window keeps between runs, in the
// settings file quillset.ini of the data folder, beside the records and never in a session file.
// Other parts of the program keep groups of their own in the same file.
class WindowSettings {
public:
    // What a first start begins with; Auto Record is never kept and always starts off.
    struct Modes {
        Player::FillMode fillMode = Player::FillMode::AutoClick;
        bool promptBeforeFill = true;
        bool autoHide = true;
        bool addressBoxFollowsPage = false;
    };

    explicit WindowSettings(const QString &dataDir);

    QString fileName() const { return m_settings.fileName(); }
    // False when the file is there but cannot be read: it is then never written, so nothing the
    // program cannot read in it is lost.
    bool isReadable() const { return m_readable; }
    // The kept modes; what the file does not hold (all of it at a first start) as at a first start.
    Modes modes() const;
    // False when the file cannot be written (or read, see above): the modes hold for this run only.
    bool save(const Modes &modes);

private:
    QSettings m_settings;
    bool m_readable = true;
};
