// SPDX-License-Identifier: MIT
#pragma once

#include "session/Player.h"

class ProgramSettings;

// The choices of the Playback and View menus that the window keeps between runs, in a group of
// the program's settings file.
class WindowSettings {
public:
    // What a first start begins with; Auto Record is never kept and always starts off.
    struct Modes {
        Player::FillMode fillMode = Player::FillMode::AutoClick;
        bool promptBeforeFill = true;
        bool autoHide = true;
        bool addressBoxFollowsPage = false;
    };

    explicit WindowSettings(ProgramSettings &settings) : m_settings(settings) {}

    // The kept modes; what the file does not hold (all of it at a first start) as at a first start.
    Modes modes() const;
    // False when the file cannot be written or read: the modes hold for this run only.
    bool save(const Modes &modes);

private:
    ProgramSettings &m_settings;
};
